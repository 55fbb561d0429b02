#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A panel laid out in fixed pixels that the window may be too small for: it is
// laid out in its area divided by a scale and drawn through that scale, so all
// of it stays inside the area. At scale 1 it is placed on the area as it is.
namespace PanelFit
{
    // The largest scale, at most 1, at which `needed` fits into `area`.
    float scaleToFit (juce::Point<int> needed, juce::Rectangle<int> area);

    // The size the panel lays itself out in: the area's size divided by the scale.
    juce::Point<int> layoutSize (juce::Rectangle<int> area, float scale);

    // Shows `panel` over `area` of its parent, drawn at `scale`.
    void place (juce::Component& panel, juce::Rectangle<int> area, float scale);
}
