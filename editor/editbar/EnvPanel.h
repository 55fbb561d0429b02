#pragma once

#include "editor/editbar/Envel.h"

class VoxletAudioProcessor;

// The panel of the two envelope graphs under their captions: the filter
// envelope on the left, the amplifier envelope on the right.
class EnvPanel : public juce::Component,
                 public juce::ChangeListener
{
public:
    explicit EnvPanel (VoxletAudioProcessor* owner);
    ~EnvPanel() override;

    // Both graphs take their stages from the edit buffer.
    void refreshFromProgram();

    Envel* getFilterGraph() noexcept     { return &filterGraph; }
    Envel* getAmplifierGraph() noexcept  { return &amplifierGraph; }

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    // Edit-buffer bytes of attack, decay, sustain and release.
    static constexpr int filterStageBytes[4] { 43, 45, 47, 49 };
    static constexpr int amplifierStageBytes[4] { 44, 46, 48, 50 };

    VoxletAudioProcessor* owner;
    Envel amplifierGraph;
    Envel filterGraph;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvPanel)
};
