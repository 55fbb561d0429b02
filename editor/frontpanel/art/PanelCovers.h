#pragma once

#include <juce_graphics/juce_graphics.h>
#include <vector>

// What the front panel shows besides its texts, as areas at a scale that a
// text keeps clear of: the parameter controls drawn over the art (a knob's
// face and the backing of its widest value, a switch), the location display,
// the programmer's buttons, the frames around the switches and the waveform
// symbols.
namespace PanelCovers
{
    // buttonsDrop: how far, unscaled, the programmer buttons' tops come down.
    std::vector<juce::Rectangle<float>> areasAt (float scale, int buttonsDrop);

    // The same without the knobs.
    std::vector<juce::Rectangle<float>> picturesAt (float scale, int buttonsDrop);

    // The knobs' pictures as the image set draws them at a scale, without
    // their values, for the numbers of their scales to lie beside.
    class KnobPictures
    {
    public:
        explicit KnobPictures (float scale);

        // Whether an ink lies on a pixel that a knob's picture covers by a
        // quarter or more.
        bool cover (juce::Rectangle<float> ink) const;

        // The centre of the knob nearest to a point.
        juce::Point<float> nearestCentre (juce::Point<float> p) const;

    private:
        std::vector<juce::Rectangle<int>> knobs;
        juce::Image picture;
    };
}
