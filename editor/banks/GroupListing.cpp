/*
 * Formats a group's button caption from its index and gives a program grid its columns, defaults
 * and scroll-bar width.
 */
#include "editor/banks/GroupListing.h"

namespace GroupListing
{
juce::String groupButtonCaption (int group)
{
    return (group < 5 ? "GROUP U " : "GROUP F ") + juce::String (group % 5 + 1);
}

void setUpProgramGrid (StsGrid& grid)
{
    grid.setColumnWidths ({ 50, 140, 100, 0 });
    grid.setDefaults();
    grid.setScrollBarWidth (32);
}
}
