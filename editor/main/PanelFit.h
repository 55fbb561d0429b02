#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A panel laid out in fixed pixels that the window may be too small for: it is
// laid out in its area divided by a scale and drawn through that scale, so all
// of it stays inside the area. At scale 1 it is placed on the area as it is.
// A panel that names its smallest text is never drawn so small that this
// text no longer reads.
namespace PanelFit
{
    // The largest scale, at most 1, at which `needed` fits into `area`; never
    // below the scale at which text of `smallestTextHeight` still reads.
    float scaleToFit (juce::Point<int> needed, juce::Rectangle<int> area, float smallestTextHeight = 0.0f);

    // The smallest scale at which text of this height reads: 7 / height, at most 1.
    float legibleScale (float smallestTextHeight);

    // The size the panel lays itself out in: the area's size divided by the scale.
    juce::Point<int> layoutSize (juce::Rectangle<int> area, float scale);

    // Shows `panel` over `area` of its parent, drawn at `scale`. The panel's
    // resized() sees the new scale already.
    void place (juce::Component& panel, juce::Rectangle<int> area, float scale);

    // The scale a component is drawn at on screen: its own and its parents' transforms.
    float drawnScale (const juce::Component& c);

    // The font height for text of design height h in a component drawn at
    // scale s: h, or more where h would read smaller than the smallest legible text.
    float legibleFontHeight (float h, float s);
}
