#include "engine/device/MidiCntrState.h"

namespace
{
constexpr int inputItem = 0;
constexpr int outputItem = 1;
constexpr int minimumPortNameLength = 3;
const char* const noPort = "NONE";
const char* const defaultPortSettings[] = { "NONE", "NONE", "NONE", "0" };

juce::Array<juce::MidiDeviceInfo> availableDevices (bool isInput)
{
    return isInput ? MidiDevices::availableInputs() : MidiDevices::availableOutputs();
}

// 1-based position of the first device of exactly that name; 0 when none is,
// and for names too short to be a saved port.
int findPort (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& name)
{
    if (name.length() < minimumPortNameLength)
        return 0;

    for (int i = 0; i < devices.size(); ++i)
        if (devices.getReference (i).name == name)
            return i + 1;

    return 0;
}

// Refreshes the list and opens the chosen device by its identifier, so a device
// that moved between the two scans is still the one opened.
void refreshAndOpen (MidiCntrState& device, bool isInput, const juce::MidiDeviceInfo& chosen)
{
    device.midiPorts->refreshDeviceList (isInput);
    device.openMidiPort (isInput, device.midiPorts->indexOfIdentifier (isInput, chosen.identifier));
}

void openSavedPort (MidiCntrState& device, bool isInput)
{
    const auto devices = availableDevices (isInput);
    const auto position = findPort (devices, device.portSettings[isInput ? inputItem : outputItem]);

    if (position >= 1)
        refreshAndOpen (device, isInput, devices.getReference (position - 1));
}

void selectPort (MidiCntrState& device, bool isInput, int n)
{
    const auto item = isInput ? inputItem : outputItem;
    const auto devices = availableDevices (isInput);

    while (device.portSettings.size() < (int) std::size (defaultPortSettings))
        device.portSettings.add (defaultPortSettings[device.portSettings.size()]);

    if (n == 0)
        device.portSettings.set (item, noPort);
    else if (n >= 1 && n <= devices.size())
        device.portSettings.set (item, devices.getReference (n - 1).name);

    auto& ports = *device.midiPorts;
    ports.closePort (isInput, isInput ? ports.inputIndex : ports.outputIndex);

    if (n >= 1 && n <= devices.size())
        refreshAndOpen (device, isInput, devices.getReference (n - 1));
}
}

//==============================================================================
void MidiCntrState::openMidiPort (bool isInput, int index)
{
    if (midiPorts == nullptr)
        return;

    if (isInput)
    {
        midiPorts->refreshInputNames();
        midiPorts->openInput (index, this);
        return;
    }

    midiPorts->refreshOutputNames();
    midiPorts->openOutput (index);

    // Another output: the instrument behind it has no NRPN number selected by us.
    resetRunningNrpn();
}

void MidiCntrState::openSavedPorts()
{
    if (midiPorts == nullptr)
        midiPorts = std::make_unique<MIDI_PORTS_Control>();

    loadOrSavePortSettings (0);
    closePorts();
    openSavedPort (*this, true);
    openSavedPort (*this, false);
}

// The input is stopped and deleted first, so nothing arrives while the rest of
// the device model goes away.
void MidiCntrState::closePorts()
{
    if (midiPorts == nullptr)
        return;

    midiPorts->closePort (true, midiPorts->inputIndex);
    midiPorts->closePort (false, midiPorts->outputIndex);
}

int MidiCntrState::findInputPort (const juce::String& name) const
{
    return findPort (MidiDevices::availableInputs(), name);
}

int MidiCntrState::findOutputPort (const juce::String& name) const
{
    return findPort (MidiDevices::availableOutputs(), name);
}

void MidiCntrState::selectInputPort (int n)
{
    if (midiPorts != nullptr)
        selectPort (*this, true, n);
}

void MidiCntrState::selectOutputPort (int n)
{
    if (midiPorts != nullptr)
        selectPort (*this, false, n);
}

//==============================================================================
void MidiCntrState::sendNoteOn (int channel, int note, int velocity)
{
    if (midiPorts != nullptr)
        midiPorts->sendNoteOn (channel, note, velocity);
}

void MidiCntrState::sendNoteOff (int channel, int note)
{
    if (midiPorts != nullptr)
        midiPorts->sendNoteOff (channel, note);
}
