#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

class VoxletAudioProcessor;
class StsCont;
class SevenSeg;
class Envel;

// The instrument's front panel at a scale: a cached picture of the panel art
// with one parameter control per editable program parameter and the location
// display on top. It shows values the engine reports, moves envelope-graph
// edits into its controls and keeps the edit bar's two graphs in step.
class EditSurface : public juce::Component,
                    public juce::ChangeListener
{
public:
    EditSurface (VoxletAudioProcessor* owner, float scale);
    ~EditSurface() override;

    // Renders the panel picture for scale s (once per scale) and places every child.
    void renderAtScale (float s);

    void updateParameterControl (int index, int value);
    void refreshAllControls();
    void applyEnvelopeEdit (Envel* graph);
    void updateEnvelopeGraph (int index, int value);

    void setShadeColour (juce::Colour colour);
    void setScale (float s)                              { scale = s; }
    float getScale() const noexcept                      { return scale; }
    juce::Colour getShadeColour() const noexcept         { return shadeColour; }

    SevenSeg* getLocationDisplay() const noexcept        { return locationDisplay.get(); }
    const juce::OwnedArray<StsCont>& getControls() const { return controls; }
    const juce::Image& getPanelPicture() const noexcept  { return panelPicture; }

    // Unscaled top-left corners of the switch-type controls that the art frames.
    std::vector<juce::Point<int>> framedSwitchPositions() const;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    static constexpr int firstShownSection = 1, lastShownSection = 14, lastControlSection = 15;

private:
    void renderPanelPicture (float s);
    void composeShownPicture();
    bool isShownParameter (int index) const;

    VoxletAudioProcessor* owner;
    std::unique_ptr<SevenSeg> locationDisplay;
    juce::Colour shadeColour { 0xbb030403 };
    float scale;
    float pictureScale = 0.0f;
    juce::Image panelPicture { juce::Image::ARGB, 10, 10, true };
    juce::Image shownPicture;       // the panel picture with its outline and shading, at the component's size
    juce::OwnedArray<StsCont> controls;
    juce::Image buttonPictureA, buttonPictureB, buttonPictureC;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditSurface)
};
