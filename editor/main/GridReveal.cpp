/*
 * Selects a program grid row, then scrolls so that row lies within the visible rows.
 */
#include "editor/main/GridReveal.h"
#include "controls/grid/StsGrid.h"

namespace GridReveal
{
    int firstRowShowing (int selected, int rows, int visibleRows)
    {
        // Example: selected 8, 10 rows, 5 visible gives 5, so rows 5 to 9 show.
        return juce::jmax (0, juce::jmin (juce::jmin (selected, rows - 1), rows - visibleRows));
    }

    void selectAndReveal (StsGrid& grid, int selected)
    {
        grid.setSelectedRow (selected);

        if (selected >= 0)
            grid.setFirstVisibleRow (firstRowShowing (selected, grid.getNumRows(), grid.getNumVisibleRows()));
    }
}
