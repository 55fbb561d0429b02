/*
 * Holds the MIDI latency settings: a mode, a rate index and a list of delays. setLatencyValues
 * sets all three together, and the getters read back the mode and the delays.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The latency panel inside the MIDI settings: the clock delay per sample rate.
class MIDI_Sync : public juce::Component,
                  public juce::ChangeListener,
                  public juce::ChangeBroadcaster
{
public:
    MIDI_Sync();

    void setLatencyValues (int latencyMode, int rateCode, const juce::Array<int>& delays);

    int getLatencyMode() const noexcept               { return latencyMode; }
    const juce::Array<int>& getDelays() const noexcept { return delays; }

    // Change messages from any broadcaster are accepted and ignored.
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

private:
    int latencyMode = 0, rateIndex = 0;
    juce::Array<int> delays;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Sync)
};
