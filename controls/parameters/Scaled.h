#pragma once

#include <juce_graphics/juce_graphics.h>

// Scaled drawing: an unscaled coordinate x takes trunc(s x) at scale s.
namespace Scaled
{
    inline int px (float s, float x) noexcept          { return (int) (s * x); }
    inline int px (double s, double x) noexcept        { return (int) (s * x); }

    inline juce::Rectangle<int> rect (float s, float x, float y, float w, float h) noexcept
    {
        return { px (s, x), px (s, y), px (s, w), px (s, h) };
    }
}
