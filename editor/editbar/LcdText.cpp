/*
 * Turns a group and program into the display's location text, and maps a press on the write
 * dialog's display to the code of the field it lands on.
 */
#include "editor/editbar/LcdText.h"

namespace LcdText
{
juce::String formatProgramLocation (int group, int program)
{
    if (! juce::isPositiveAndBelow (group, 10) || ! juce::isPositiveAndBelow (program, 40))
        return {};

    // Each group is split into banks of 8: program 13 gives bank 13 / 8 + 1 = 2 and slot 13 % 8 +
    // 1 = 6, which is "  2  6".
    const auto place = "  " + juce::String (program / 8 + 1) + "  " + juce::String (program % 8 + 1);

    // Groups 0-4 show as U: 1-5 and groups 5-9 as F:1-5.
    if (group < 5)
        return "U: " + juce::String (group + 1) + place;

    return "F:" + juce::String (group - 4) + place;
}

int clickCode (int x, int y)
{
    if (28 < y && y < 40 && 12 < x && x < 182)
        return nameCode;

    if (y <= 7 || y > 20)
        return noCode;

    // Category is tested before location. On rows 8-19 the location wins only for x 13-20; on row
    // 20 it covers x 13-115.
    if (y < 20 && 20 < x && x < 128)
        return categoryCode;

    if (12 < x && x < 116)
        return locationCode;

    return noCode;
}
}
