#pragma once

#include <juce_graphics/juce_graphics.h>
#include <algorithm>

// Scaled drawing: an unscaled coordinate x takes trunc(s x) at scale s.
namespace Scaled
{
    inline int px (float s, float x) noexcept          { return (int) (s * x); }
    inline int px (double s, double x) noexcept        { return (int) (s * x); }

    inline juce::Rectangle<int> rect (float s, float x, float y, float w, float h) noexcept
    {
        return { px (s, x), px (s, y), px (s, w), px (s, h) };
    }

    // The smallest text height, in pixels, that still reads on screen.
    constexpr float smallestLegibleText = 7.0f;

    // Text of design height h at scale s: h x s where that reads, else the
    // smallest legible height (never more than h itself).
    inline float legibleTextHeight (float h, float s) noexcept
    {
        return std::max (h * s, std::min (h, smallestLegibleText));
    }
}
