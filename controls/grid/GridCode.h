#pragma once

// The event code the program grid leaves before calling its listeners.
namespace GridCode
{
    constexpr int rowSelected = 91;       // a press on a row, or StsGrid::selectRow
    constexpr int categoryClicked = 88;   // right press in the category column
    constexpr int rowRightClicked = 90;   // right press anywhere else in the row area
}
