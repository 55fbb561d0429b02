/*
 * Declares the front-panel component, which owns its program-number display and keeps the
 * processor pointer and scale it was built with; getLocationDisplay lends the display without
 * giving up ownership.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;
class SevenSeg;
class Envel;

// The front panel at one scale: every parameter control, the program-number
// display and the panel picture.
class EditSurface : public juce::Component,
                    public juce::ChangeListener
{
public:
    EditSurface (VoxletAudioProcessor* owner, float scale);
    // Defined where SevenSeg is a complete type, which the unique_ptr needs in order to delete it.
    ~EditSurface() override;

    void renderAtScale (float s);
    void updateParameterControl (int index, int value);
    void refreshAllControls();
    void applyEnvelopeEdit (Envel* graph);
    void updateEnvelopeGraph (int index, int value);

    SevenSeg* getLocationDisplay() const noexcept { return locationDisplay.get(); }
    float getScale() const noexcept               { return scale; }

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

private:
    VoxletAudioProcessor* owner;
    float scale;
    std::unique_ptr<SevenSeg> locationDisplay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditSurface)
};
