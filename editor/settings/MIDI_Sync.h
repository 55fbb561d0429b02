#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <array>

#include "controls/displays/RateSlider.h"
#include "controls/labels/StsLabel.h"

// The name of a sample-rate code 0-5 ("44100 Hz" ... "192000 Hz"); empty otherwise.
juce::String sampleRateName (int code);

// The latency sub-panel of the MIDI settings: the delay of the MIDI clock sent
// to the instrument, one entry per sample rate, edited for the host's current
// rate. Each edit sends a change message; the owner then reads the mode and
// the delays and stores them.
class MIDI_Sync : public juce::Component,
                  public juce::ChangeListener,
                  public juce::ChangeBroadcaster
{
public:
    static constexpr int numDelays = 7;
    using Delays = std::array<int, numDelays>;

    MIDI_Sync();

    // Keeps the mode and a copy of the delays (missing entries 0); shows the
    // rate's name and its delay, without a change message.
    void setLatencyValues (int mode, int rateCode, const juce::Array<int>& delayValues);

    int getLatencyMode() const noexcept         { return latencyMode; }
    int getRateIndex() const noexcept           { return rateIndex; }
    juce::Array<int> getDelays() const;

    RateSlider& getSlider() noexcept            { return delaySlider; }
    const StsLabel& getRateLabel() const        { return rateLabel; }

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    StsLabel rateLabel;
    RateSlider delaySlider;
    juce::Label delayCaption;
    int latencyMode = 0;
    int rateIndex = 0;
    Delays delays {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Sync)
};
