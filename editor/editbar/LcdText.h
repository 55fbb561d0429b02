#pragma once

#include <juce_core/juce_core.h>

// What the program display shows and where a press on it lands.
namespace LcdText
{
    // The codes a press on the write dialog's display gives.
    enum LcdCode { noCode = 0, locationCode = 1, nameCode = 2, categoryCode = 3 };

    // "U: 1  1  1" for group 0, program 0; "F:5  5  8" for group 9, program 39.
    // Empty for a place outside groups 0-9 and programs 0-39.
    juce::String formatProgramLocation (int group, int program);

    // The code of a press at (x, y) in display pixels on the write dialog's display.
    int clickCode (int x, int y);
}
