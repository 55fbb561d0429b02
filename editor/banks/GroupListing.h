#pragma once

#include "controls/grid/StsGrid.h"

// What the banks panel and the write dialog share: the captions of their ten
// group buttons and the set-up of their program grids.
namespace GroupListing
{
    // "GROUP U 1" to "GROUP U 5" for groups 0-4, "GROUP F 1" to "GROUP F 5" for 5-9.
    juce::String groupButtonCaption (int group);

    // Column widths 50, 140, 100 and 0, the grid's defaults again, a 32-px scroll bar.
    void setUpProgramGrid (StsGrid& grid);
}
