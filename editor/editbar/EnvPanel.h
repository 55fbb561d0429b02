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
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    // The scale the graphs are drawn at: 1 at the design width, smaller where
    // the panel is narrower; and where each caption is drawn, at what height.
    float graphScale() const;
    juce::Rectangle<int> captionArea (const Envel& graph) const;
    float captionTextHeight() const;

    static constexpr int designWidth = 500;
    static constexpr int graphWidth = 202, graphHeight = 76, graphY = 18;
    static constexpr int filterGraphX = 40, amplifierGraphX = 280;

    // Edit-buffer bytes of attack, decay, sustain and release.
    static constexpr int filterStageBytes[4] { 43, 45, 47, 49 };
    static constexpr int amplifierStageBytes[4] { 44, 46, 48, 50 };

    VoxletAudioProcessor* owner;
    Envel amplifierGraph;
    Envel filterGraph;

private:
    void placeGraph (Envel& graph, juce::Point<float> topLeft, float scale);

    static constexpr int compactMargin = 4, compactGap = 8;
    static constexpr int compactGraphCentre = 44;     // level with the display's middle
    static constexpr int compactCaptionHeight = 12;
    static constexpr float compactCaptionTextHeight = 9.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvPanel)
};
