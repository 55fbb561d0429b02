#pragma once

#include <juce_core/juce_core.h>

// Pairs of scenes that show the same picture by design. Any other two scenes
// that render the same picture fail the snapshot run.
namespace AlikeScenes
{
    struct Pair { const char* first; const char* second; };

    constexpr Pair pairs[] =
    {
        // Two LEDs, the first lit (the second lit): a two-LED selector at 0 (1)
        // and a three-way selector at 1 (2) wear the same face.
        { "parameter_two_led_0", "parameter_three_way_1" },
        { "parameter_two_led_1", "parameter_three_way_2" },
        // The smallest window shows the front panel only: the status line lies below it.
        { "editor_454x298_offline", "editor_454x298_online" },
        // The banks panel and the write dialog cover the edit area, whose scale does not show.
        { "editor_1000x644_banks", "editor_1000x644_scale_05_banks" },
        { "editor_1000x644_write", "editor_1000x644_scale_05_write" },
        // Zoomed out, the panel scrolls no further than the mixer's place.
        { "frontpanel_scale_05_F3_mixer", "frontpanel_scale_05_F4_filter" },
        { "frontpanel_scale_038_F3_mixer", "frontpanel_scale_038_F4_filter" },
    };

    inline bool areAlike (const juce::String& a, const juce::String& b)
    {
        for (const auto& pair : pairs)
            if ((a == pair.first && b == pair.second) || (a == pair.second && b == pair.first))
                return true;

        return false;
    }
}
