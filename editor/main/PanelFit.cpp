/*
 * Works out how far a fixed-pixel panel must shrink to fit its area, and places it so. scaleToFit
 * takes the smaller of the width and height ratios, capped at 1 and never below legibleScale.
 * place then lays the panel out at layoutSize (the area divided by that scale) and draws it
 * through a transform that scales it back down onto the area.
 */
#include "editor/main/PanelFit.h"
#include "controls/parameters/Scaled.h"

namespace PanelFit
{
float scaleToFit (juce::Point<int> needed, juce::Rectangle<int> area, float smallestTextHeight)
{
    // A panel that needs no room, or an empty area, is left unscaled.
    if (needed.x <= 0 || needed.y <= 0 || area.isEmpty())
        return 1.0f;

    // Example: needing 800x600 in a 400x600 area gives min(1, 0.5, 1.0) = 0.5.
    const auto fit = juce::jmin (1.0f, (float) area.getWidth() / (float) needed.x, (float) area.getHeight() / (float) needed.y);
    return juce::jmax (fit, legibleScale (smallestTextHeight));
}

float legibleScale (float smallestTextHeight)
{
    // Without a named text height there is no lower bound, so scaleToFit keeps its fit.
    if (smallestTextHeight <= 0.0f)
        return 0.0f;

    return juce::jmin (1.0f, Scaled::smallestLegibleText / smallestTextHeight);
}

// Rounded down, with a little slack so that a size fitted exactly is not lost to rounding.
juce::Point<int> layoutSize (juce::Rectangle<int> area, float scale)
{
    // Outside (0, 1) the panel is not scaled, so its layout size is the area's own.
    if (scale >= 1.0f || scale <= 0.0f)
        return { area.getWidth(), area.getHeight() };

    // At scale 0.5, an area of 400x300 gives 800x600; the 0.001 keeps a quotient like 799.9997
    // from flooring to 799.
    return { (int) std::floor ((float) area.getWidth() / scale + 0.001f),
             (int) std::floor ((float) area.getHeight() / scale + 0.001f) };
}

void place (juce::Component& panel, juce::Rectangle<int> area, float scale)
{
    if (scale >= 1.0f || scale <= 0.0f)
    {
        // The transform is set before the bounds so the resized() that setBounds triggers already
        // sees it.
        panel.setTransform ({});
        panel.setBounds (area);
        return;
    }

    const auto size = layoutSize (area, scale);
    // The bounds start at 0,0 and the translation moves the scaled panel onto the area's top left
    // corner.
    panel.setTransform (juce::AffineTransform::scale (scale).translated ((float) area.getX(), (float) area.getY()));
    panel.setBounds (0, 0, size.x, size.y);
}

float drawnScale (const juce::Component& c)
{
    return juce::Component::getApproximateScaleFactorForComponent (&c);
}

float legibleFontHeight (float h, float s)
{
    // A zero scale would divide by zero, so h is returned unchanged.
    if (s <= 0.0f)
        return h;

    // The legible height at s is divided by s so that, once drawn at s, the text comes out at that
    // height.
    return juce::jmax (h, Scaled::legibleTextHeight (h, s) / s);
}
}
