/*
 * Chooses the editor's opening size from a saved size and the display size, and finds the user
 * area of the display that holds a given screen rectangle.
 */
#include "editor/main/EditorSizeRule.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace EditorSizeRule
{
    namespace
    {
        int side (int saved, int display, int minimum, int maximum, int smallDisplayDefault)
        {
            // A saved side at or below the minimum, or not smaller than the display, is replaced.
            // For example, a saved width of 0 on a 1920-wide display is below the 2426 maximum, so
            // it becomes 1000.
            if (saved <= minimum || saved >= display)
                saved = display > maximum ? maximum : smallDisplayDefault;

            return juce::jlimit (minimum, maximum, saved);
        }
    }

    juce::Point<int> openingSize (int savedWidth, int savedHeight, int displayWidth, int displayHeight)
    {
        // Two sides of at least 100 each count as a real saved size and are only clamped to the
        // limits.
        if (savedWidth >= 100 && savedHeight >= 100)
            return { juce::jlimit (minWidth, maxWidth, savedWidth), juce::jlimit (minHeight, maxHeight, savedHeight) };

        return { side (savedWidth, displayWidth, minWidth, maxWidth, 1000),
                 side (savedHeight, displayHeight, minHeight, maxHeight, 700) };
    }

    juce::Rectangle<int> displayUserArea (juce::Rectangle<int> screenArea)
    {
        const auto& displays = juce::Desktop::getInstance().getDisplays();
        const auto* display = displays.getDisplayForRect (screenArea);

        if (display == nullptr)
            display = displays.getPrimaryDisplay();

        // With no display known, a 1920 x 1080 area at the origin is used.
        if (display == nullptr)
            return { 0, 0, 1920, 1080 };

        return display->userArea;
    }
}
