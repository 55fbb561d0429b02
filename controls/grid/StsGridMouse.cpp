/*
 * Turns presses into a thumb grab or a row selection, and a right press into a second report
 * naming the category column or the row. Drags move the thumb, or scroll one row at a time once
 * past the edges. Each wheel event steps one row.
 */
#include "controls/grid/StsGrid.h"
#include "controls/grid/GridThumb.h"

// Column edges are strict, so with widths 60, 100 and 80 an x of 60 falls in no column and returns
// the count, 3.
int StsGrid::columnAt (int x) const
{
    int left = 0;

    for (int i = 0; i < columnCount; ++i)
    {
        const auto width = columnWidths[i];

        if (left < x && x < left + width)
            return i;

        left += width;
    }

    return columnCount;
}

void StsGrid::mouseDown (const juce::MouseEvent& e)
{
    rowDrag = false;
    thumbDrag = false;

    if (isShowing())
        grabKeyboardFocus();

    const auto x = e.x;
    const auto barLeft = getWidth() - scrollBarWidth;

    if (x > barLeft)
    {
        thumbDrag = true;
        // Clamped to 0-31, so a press on the track away from the thumb grabs its nearer end. The
        // view only moves on a drag.
        thumbGrabOffset = juce::jlimit (0, thumbHeight, e.y - getThumbTop());
        return;
    }

    if (x <= 0 || x == barLeft)
        return;

    rowDrag = true;

    if (rows > 0)
    {
        const auto row = juce::jlimit (0, rows - 1, e.y / rowHeight + firstVisibleRow);
        // Listeners run inside selectRow may delete the grid, and the safe pointer shows when to
        // stop.
        const juce::Component::SafePointer<StsGrid> self (this);
        selectRow (row);

        if (self == nullptr)
            return;
    }

    if (! e.mods.isPopupMenu())   // right button (or ctrl-click on a Mac)
        return;

    gridCode = columnAt (x) == 2 ? GridCode::categoryClicked : GridCode::rowRightClicked;
    callListeners();
}

void StsGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbDrag)
    {
        const auto top = e.y - thumbGrabOffset;
        scrollTo (GridThumb::positionForTop (top, maxScrollPosition(), thumbTravel()));
        return;
    }

    if (! rowDrag)
        return;

    // Dragging a row past the grid's edge scrolls one row per drag event.
    if (e.y > getHeight())
        scrollTo (firstVisibleRow + 1);
    else if (e.y < 0)
        scrollTo (firstVisibleRow - 1);
}

void StsGrid::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (e.y < 0 || wheel.deltaY == 0.0f)
        return;

    scrollTo (scrollPosition + (wheel.deltaY < 0.0f ? 1 : -1));
}
