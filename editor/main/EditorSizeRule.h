#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor window's size limits and the size it opens at.
namespace EditorSizeRule
{
    constexpr int minWidth = 454, maxWidth = 2426;
    constexpr int minHeight = 298, maxHeight = 644;

    // The saved size when both sides are at least 100; otherwise each side that is
    // at or below its minimum, or not smaller than the display, becomes its
    // maximum on a larger display, else its default. Always within the limits.
    juce::Point<int> openingSize (int savedWidth, int savedHeight, int displayWidth, int displayHeight);

    // The usable area of the display holding `screenArea`; the primary display's
    // when none holds it; a 1920 x 1080 area when there is no display at all.
    juce::Rectangle<int> displayUserArea (juce::Rectangle<int> screenArea);
}
