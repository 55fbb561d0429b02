#pragma once

#include <juce_graphics/juce_graphics.h>

// Draws part of a picture into a destination rectangle. Draws nothing for an
// empty picture; a source rectangle that runs past the picture is cut to the
// picture and the destination is cut in proportion, so no pixel outside the
// picture is ever read and the visible part keeps its scale.
namespace PictureRegion
{
    void draw (juce::Graphics& g, const juce::Image& picture,
               juce::Rectangle<int> source, juce::Rectangle<int> destination);
}
