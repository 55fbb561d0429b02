/*
 * Tests two pure LcdText helpers: the location text for a group and program, and the code that a
 * point on the write dialog's display maps to.
 */
#include <gtest/gtest.h>

#include "editor/editbar/LcdText.h"

TEST (LcdText, LocationsOfUserAndFactoryGroups)
{
    // Groups 0–4 print with "U:", 5–9 with "F:" counting from 1 again, and programs run 0–39. The
    // digits are group, program / 8 + 1 and program % 8 + 1, so group 2, program 13 reads 3 2 6;
    // anything out of range gives empty text.
    const struct { int group, program; const char* text; } cases[]
    {
        { 0, 0,  "U: 1  1  1" },
        { 2, 13, "U: 3  2  6" },
        { 4, 39, "U: 5  5  8" },
        { 5, 0,  "F:1  1  1" },
        { 9, 39, "F:5  5  8" },
        { -1, 0, "" },
        { 10, 0, "" },
        { 0, 40, "" },
        { 0, -1, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (LcdText::formatProgramLocation (c.group, c.program), juce::String (c.text)) << c.group << "/" << c.program;
}

TEST (LcdText, ClickZonesOfTheWriteDialogsDisplay)
{
    using namespace LcdText;

    // Pins each zone's edges. On y 8–19, location spans x 13–20 and category 21–127. On y 20,
    // location spans 13–115. Name spans x 13–181 on y 29–39. Rows y 0–7, 21–28 and 40 give no
    // code.
    const struct { int x, y, code; } cases[]
    {
        { 13, 8, locationCode }, { 20, 19, locationCode }, { 21, 8, categoryCode }, { 127, 19, categoryCode },
        { 128, 10, noCode }, { 12, 10, noCode },
        { 13, 20, locationCode }, { 115, 20, locationCode }, { 116, 20, noCode }, { 60, 20, locationCode },
        { 60, 7, noCode }, { 60, 0, noCode }, { 60, 21, noCode }, { 60, 28, noCode },
        { 13, 29, nameCode }, { 181, 39, nameCode }, { 182, 30, noCode }, { 12, 30, noCode }, { 60, 40, noCode },
    };

    for (const auto& c : cases)
        EXPECT_EQ (clickCode (c.x, c.y), c.code) << c.x << ", " << c.y;
}
