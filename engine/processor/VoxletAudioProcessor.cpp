/*
 * Builds and tears down the processor, answers the host's fixed capability questions and handles
 * its program calls. Every program call first checks that the index lies in 0-39 and ignores it,
 * or returns an empty name, otherwise. Selecting or renaming a program goes through deviceModel
 * and its program group, calls loadHostProgram, and ends with
 * refreshHostParametersAfterReplacement so the host sees the new values.
 */
#include "engine/processor/VoxletAudioProcessor.h"
#include "editor/VoxletAudioProcessorEditor.h"

VoxletAudioProcessor::VoxletAudioProcessor()
{
    // Paired with the removeChangeListener call at the end of the destructor.
    deviceModel.addChangeListener (this);
    // Reserves room in the clock buffer before any block is processed.
    clockBuffer.ensureSize (2048);
    setLatencySamples (0);
}

VoxletAudioProcessor::~VoxletAudioProcessor()
{
    // The timer is stopped first, so no timerCallback can run while gestures are closed and the
    // listener is removed.
    stopTimer();

    // closeGesture is called for every one of the 1200 host indexes, whatever its gestureOpen
    // entry holds.
    for (int h = 0; h < (int) gestureOpen.size(); ++h)
        closeGesture (h);

    deviceModel.removeChangeListener (this);
}

const juce::String VoxletAudioProcessor::getName() const   { return "Dorizar 5 Voxlet"; }
double VoxletAudioProcessor::getTailLengthSeconds() const   { return 0.0; }
bool VoxletAudioProcessor::acceptsMidi() const               { return true; }
bool VoxletAudioProcessor::producesMidi() const              { return true; }
bool VoxletAudioProcessor::hasEditor() const                 { return true; }

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

const juce::String VoxletAudioProcessor::getInputChannelName (int channelIndex) const    { return juce::String (channelIndex + 1); }
const juce::String VoxletAudioProcessor::getOutputChannelName (int channelIndex) const   { return juce::String (channelIndex + 1); }
bool VoxletAudioProcessor::isInputChannelStereoPair (int) const                          { return true; }
bool VoxletAudioProcessor::isOutputChannelStereoPair (int) const                         { return true; }

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

juce::AudioProcessorEditor* VoxletAudioProcessor::createEditor()
{
    return new VoxletAudioProcessorEditor (*this);
}

//==============================================================================
int VoxletAudioProcessor::getNumPrograms()   { return numHostPrograms; }

int VoxletAudioProcessor::getCurrentProgram()
{
    return deviceModel.getHostProgramIndex();
}

void VoxletAudioProcessor::setCurrentProgram (int index)
{
    // Accepts only 0-39, so -1 and 40 are both ignored.
    if (! juce::isPositiveAndBelow (index, numHostPrograms))
        return;

    // The index is stored before loadHostProgram runs and before HostProgramChanged is posted.
    deviceModel.setHostProgramIndex (index);
    deviceModel.loadHostProgram();
    deviceModel.postStateCode (StateCode::HostProgramChanged);
    refreshHostParametersAfterReplacement();
}

const juce::String VoxletAudioProcessor::getProgramName (int index)
{
    if (! juce::isPositiveAndBelow (index, numHostPrograms))
        return {};

    return deviceModel.programGroup->getProgramName (index);
}

void VoxletAudioProcessor::changeProgramName (int index, const juce::String& newName)
{
    if (! juce::isPositiveAndBelow (index, numHostPrograms))
        return;

    // A rename posts no state code, unlike setCurrentProgram, but still reloads the host program
    // and refreshes the host parameters.
    deviceModel.programGroup->setProgramName (index, newName);
    deviceModel.loadHostProgram();
    refreshHostParametersAfterReplacement();
}
