#pragma once

class StsGrid;

// Selecting a row of a program grid and scrolling it into view.
namespace GridReveal
{
    // The first visible row that shows `selected`: min(selected, rows - 1), but
    // not past rows minus the visible rows, and never negative.
    int firstRowShowing (int selected, int rows, int visibleRows);

    // Shows the row selected and, when it is a row (not negative), scrolls it
    // into view. Reports nothing: only the user picks a program.
    void selectAndReveal (StsGrid& grid, int selected);
}
