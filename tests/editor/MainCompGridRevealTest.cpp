/*
 * Tests GridReveal::firstRowShowing. It returns the selected row, capped at rows minus visibleRows
 * (40 − 8 = 32) and never below 0.
 */
#include <gtest/gtest.h>

#include "editor/main/GridReveal.h"

TEST (GridReveal, FirstVisibleRowShowsTheSelection)
{
    struct Case { int selected, rows, visibleRows, first; };
    const Case cases[] =
    {
        { 0, 40, 8, 0 },
        { 5, 40, 8, 5 },
        { 35, 40, 8, 32 },     // not past the last page
        { 39, 40, 8, 32 },
        { 60, 40, 8, 32 },
        { 3, 5, 8, 0 },        // fewer rows than fit: never negative
        { 0, 0, 8, 0 },
        { 7, 8, 8, 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (GridReveal::firstRowShowing (c.selected, c.rows, c.visibleRows), c.first)
            << c.selected << " of " << c.rows << ", " << c.visibleRows << " visible";
}
