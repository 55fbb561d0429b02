/*
 * Serves the host's parameter interface from the device model. Program parameters read and write
 * the edit buffer, the program number maps to a group and a program, and controller parameters
 * live in hostParameterValues and go out as MIDI. A host write that matches the stored value sends
 * nothing, which is how values coming from the instrument avoid being echoed back. Changes from
 * the instrument arrive through the change-listener callback and reach the host inside gestures.
 * Program-parameter gestures stay open until the timer sees 200 ms without a further change.
 */
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/parameters/HostParameterLayout.h"
#include "engine/parameters/ParameterCode.h"
#include "engine/parameters/ValueTexts.h"

namespace
{
constexpr juce::uint32 gestureHoldMilliseconds = 200;
constexpr int gestureCheckMilliseconds = 10;
constexpr int lastProgramHostIndex = HostParameterLayout::firstControllerIndex - 1;   // 58

// A program parameter from the instrument is stored (limited to its range)
// before the host hears of it: the host's change then matches the edit buffer,
// so nothing is sent back to the instrument. The editor shows it.
void storeInstrumentValue (MidiCntrState& model, int code, int value)
{
    const auto& table = model.parameterTable;

    // Only program parameters that the host layout exposes are stored.
    if (code >= ParameterCode::programNumber || HostParameterLayout::getHostIndexOfCode (table, code) < 0)
        return;

    const auto limited = juce::jlimit (table.getMinimum (code), (int) table.getMaximum (code), value);

    // An unchanged byte posts nothing.
    if (limited == model.programGroup->getEditBufferByte (code))
        return;

    model.programGroup->setEditBufferByte (code, limited);
    model.postStateCode (StateCode::parameterChanged (code, limited));
}
}

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

int VoxletAudioProcessor::getNumParameters()
{
    return HostParameterLayout::numParameters;
}

const juce::String VoxletAudioProcessor::getParameterName (int index)
{
    return HostParameterLayout::getName (deviceModel.parameterTable, index);
}

int VoxletAudioProcessor::currentProgramNumber() const
{
    // Example: group 2, program 5 gives 85.
    return deviceModel.currentGroup.load() * 40 + deviceModel.currentProgram.load();
}

float VoxletAudioProcessor::getParameter (int index)
{
    const auto& table = deviceModel.parameterTable;
    const auto code = HostParameterLayout::getParameterCode (table, index);

    if (code < 0)
        return 0.0f;

    if (code < ParameterCode::programNumber)
        return HostParameterLayout::toNormalised (table, code, deviceModel.programGroup->getEditBufferByte (code));

    if (code == ParameterCode::programNumber)
        return HostParameterLayout::toNormalised (table, code, currentProgramNumber());

    // Controller parameters read the last value that the host or the instrument set.
    return HostParameterLayout::toNormalised (table, code, hostParameterValues[(size_t) code].load());
}

const juce::String VoxletAudioProcessor::getParameterText (int index)
{
    const auto& table = deviceModel.parameterTable;
    const auto code = HostParameterLayout::getParameterCode (table, index);

    if (code < 0)
        return {};

    if (code < ParameterCode::programNumber)
        return formatParameterValue (table.getDisplayKind (code), deviceModel.programGroup->getEditBufferByte (code));

    if (code == ParameterCode::programNumber)
        return HostParameterLayout::programNumberText (currentProgramNumber());

    return juce::String (hostParameterValues[(size_t) code].load());
}

void VoxletAudioProcessor::setParameter (int index, float newValue)
{
    const auto& table = deviceModel.parameterTable;
    const auto code = HostParameterLayout::getParameterCode (table, index);

    if (code < 0)
        return;

    const auto value = HostParameterLayout::fromNormalised (table, code, newValue);

    // Program parameters and the program number are compared with the live value, so a host echo
    // of an instrument change sends nothing.
    if (index <= lastProgramHostIndex)
    {
        const auto current = code < ParameterCode::programNumber ? deviceModel.programGroup->getEditBufferByte (code)
                                                                 : currentProgramNumber();
        if (value != current)
            applyHostParameter (code, value);

        return;
    }

    // exchange stores and compares in one step, so only a real change goes out as MIDI.
    if (hostParameterValues[(size_t) code].exchange (value) != value)
        sendControllerParameter (code, value);
}

void VoxletAudioProcessor::openGesture (int hostIndex)
{
    // The open flag keeps begin and end paired, so a repeated open or close never reaches the host
    // twice.
    if (! juce::isPositiveAndBelow (hostIndex, HostParameterLayout::numParameters) || gestureOpen[(size_t) hostIndex] != 0)
        return;

    gestureOpen[(size_t) hostIndex] = 1;
    beginParameterChangeGesture (hostIndex);
}

void VoxletAudioProcessor::closeGesture (int hostIndex)
{
    if (! juce::isPositiveAndBelow (hostIndex, HostParameterLayout::numParameters) || gestureOpen[(size_t) hostIndex] == 0)
        return;

    gestureOpen[(size_t) hostIndex] = 0;
    endParameterChangeGesture (hostIndex);
}

void VoxletAudioProcessor::reportToHost (int hostIndex, float normalised)
{
    setParameterNotifyingHost (hostIndex, normalised);
}

// Only the listeners hear of it: the parameter itself is not set again, so
// nothing goes back to the instrument, and no gesture opens. The program number
// is not among them: it reaches the host as the program-change option decides.
void VoxletAudioProcessor::refreshHostParameters()
{
    const auto& table = deviceModel.parameterTable;

    // Covers only the program-parameter indices and skips the program number.
    for (int h = 0; h <= lastProgramHostIndex; ++h)
        if (HostParameterLayout::getParameterCode (table, h) < ParameterCode::programNumber)
            sendParamChangeMessageToListeners (h, getParameter (h));
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

//==============================================================================
// Host automation towards the edit buffer and the instrument.

void VoxletAudioProcessor::applyHostParameter (int code, int value)
{
    auto& model = deviceModel;

    if (code < ParameterCode::programNumber)
    {
        model.programGroup->setEditBufferByte (code, value);
        // Uses the same latency delay as the clock that processBlock sends.
        model.sendParameterNrpn (code, value, model.currentLatencyDelay(), model.sampleRate.load());
        model.postStateCode (StateCode::parameterChanged (code, value));
        return;
    }

    // Only groups 0-9 are stored. For example, 85 sets group 2 and program 5, while 400 or more
    // leaves both unchanged.
    if (value / 40 <= 9)
    {
        model.currentGroup = value / 40;
        model.currentProgram = value % 40;
    }

    // The program is selected on the instrument only when program-change automation is on.
    if (model.programChangeAutomation.load())
        model.selectProgram (currentProgramNumber(), true, false);
}

void VoxletAudioProcessor::sendControllerParameter (int code, int value)
{
    auto* ports = deviceModel.midiPorts.get();

    if (ports == nullptr)
        return;

    const auto channel = deviceModel.midiChannel.load();

    if (code == ParameterCode::pitchBend)
    {
        ports->sendPitchBend (channel, value);
    }
    else if (code == ParameterCode::channelPressure)
    {
        ports->sendChannelPressure (channel, value);
    }
    else if (code >= ParameterCode::firstAftertouch)
    {
        ports->sendPolyPressure (channel, code - ParameterCode::firstAftertouch, value);
    }
    else
    {
        deviceModel.sendHostController (code - ParameterCode::firstController, value);
    }
}

//==============================================================================
// Values from the instrument and the editor towards the host.

// On the message thread at once; from other threads the device model's change
// message brings it here.
void VoxletAudioProcessor::refreshHostParametersAfterReplacement()
{
    // Off the message thread nothing happens here. The change message calls again later on the
    // message thread.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    if (deviceModel.takeEditBufferReplaced())
        refreshHostParameters();
}

void VoxletAudioProcessor::changeListenerCallback (juce::ChangeBroadcaster*)
{
    refreshHostParametersAfterReplacement();

    for (const auto& change : deviceModel.takeHostParameterChanges())
    {
        // Codes outside 0-999 are skipped.
        if (change.code < 0 || change.code >= 1000)
            continue;

        // Stored before it is reported, so the host's resulting setParameter finds the value
        // already current.
        storeInstrumentValue (deviceModel, change.code, change.value);
        deviceValueChanged (change.code, change.value);
    }
}

void VoxletAudioProcessor::deviceValueChanged (int parameterCode, int value)
{
    const auto& table = deviceModel.parameterTable;

    if (parameterCode < 0)
        return;

    if (parameterCode < ParameterCode::programNumber)
    {
        // Out-of-range values from the instrument reach neither the host nor the edit buffer.
        const auto limited = juce::jmax (table.getMinimum (parameterCode), juce::jmin ((int) table.getMaximum (parameterCode), value));
        // The timer closes program-parameter gestures later, so a stream of changes forms one
        // gesture.
        reportProgramParameter (parameterCode, HostParameterLayout::toNormalised (table, parameterCode, limited));
        return;
    }

    const auto hostIndex = HostParameterLayout::getHostIndexOfCode (table, parameterCode);

    if (hostIndex < 0)
        return;

    // Stored before reporting, so setParameter's exchange sees no change and sends nothing back.
    if (parameterCode > ParameterCode::programNumber)
        hostParameterValues[(size_t) parameterCode] = value;

    // Other codes open and close a gesture around a single report.
    openGesture (hostIndex);
    reportToHost (hostIndex, HostParameterLayout::toNormalised (table, parameterCode, value));
    closeGesture (hostIndex);
}

void VoxletAudioProcessor::reportProgramParameter (int code, float normalised)
{
    const auto hostIndex = HostParameterLayout::getHostIndexOfCode (deviceModel.parameterTable, code);

    if (hostIndex < 0)
        return;

    openGesture (hostIndex);
    reportToHost (hostIndex, normalised);
    // Marked so that timerCallback closes this gesture.
    pendingGestureEnds[(size_t) hostIndex] = true;

    // The framework's timer keeps its old countdown when restarted with the same
    // interval, so the hold is measured from the last change here.
    lastGestureChangeMs = juce::Time::getMillisecondCounter();

    // The timer starts only once. Further changes just move lastGestureChangeMs forward.
    if (! isTimerRunning())
        startTimer (gestureCheckMilliseconds);
}

// Closes the pending gestures once no change came for the hold time.
void VoxletAudioProcessor::timerCallback()
{
    // The unsigned subtraction stays correct across counter wrap-around.
    if (juce::Time::getMillisecondCounter() - lastGestureChangeMs < gestureHoldMilliseconds)
        return;

    stopTimer();

    // Closes every pending gesture at once, whichever parameter changed last.
    for (int h = 0; h < HostParameterLayout::numParameters; ++h)
    {
        if (! pendingGestureEnds[(size_t) h])
            continue;

        pendingGestureEnds[(size_t) h] = false;
        closeGesture (h);
    }
}
