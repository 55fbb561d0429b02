#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "editor/settings/MIDI_SetupListener.h"

class MidiCntrState;
class MIDI_Sync;
class StsLabel;

// The MIDI settings dialog: ports, clock, latency and the global settings.
class MIDI_Setup : public juce::Component,
                   public juce::Timer,
                   public juce::ChangeListener
{
public:
    explicit MIDI_Setup (MidiCntrState* deviceModel);
    ~MIDI_Setup() override;

    void addListener (MIDI_SetupListener* listener);
    void setPortNames (const juce::StringArray& inputNames, const juce::StringArray& outputNames);
    void sendSetupCode (int code, int value);

    // Set by the owner after construction and after each port choice.
    void setSelectedPorts (int inputIndex, int outputIndex);
    void setPortOpenFlags (bool inputOpen, bool outputOpen);
    void setClockSwitch (bool on);
    void repaintPortArea();

    StsLabel& getStatusLabel() const noexcept  { return *statusLabel; }
    MIDI_Sync& getLatencyPanel() const noexcept { return *latencyPanel; }
    int getSelectedInput() const noexcept      { return selectedInput; }
    int getSelectedOutput() const noexcept     { return selectedOutput; }

    void timerCallback() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

private:
    MidiCntrState* device;
    juce::Array<MIDI_SetupListener*> listeners;
    std::unique_ptr<StsLabel> statusLabel;
    std::unique_ptr<MIDI_Sync> latencyPanel;
    int selectedInput = 0, selectedOutput = 0;
    bool inputOpen = false, outputOpen = false, clockOn = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
