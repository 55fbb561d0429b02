/*
 * Keeps the filtered list of record indices for the rows, along with the selection and scroll
 * state that ProgramListView reads for drawing and mouse handling.
 */
#include "librarian/store/LibraryRows.h"
#include "librarian/store/RecordStore.h"
#include <algorithm>

void LibraryRows::rebuild (const RecordStore& store, int mode)
{
    filterMode = mode;
    firstVisibleRow = 0;
    scrollPosition = 0;
    clearSelection();
    rows.clear();

    // Records are pushed in rising order, which the binary search in rowOfRecord relies on.
    for (int n = 0, count = store.size(); n < count; ++n)
        if (mode != 1 || store.category (n) == filterCategory)
            rows.push_back (n);
}

int LibraryRows::recordOfRow (int row) const
{
    return row >= 0 && row < rowCount() ? rows[(size_t) row] : -1;
}

int LibraryRows::rowOfRecord (int record) const
{
    const auto found = std::lower_bound (rows.begin(), rows.end(), record);
    return found != rows.end() && *found == record ? (int) (found - rows.begin()) : -1;
}

int LibraryRows::rowsInView() const
{
    // A list 200 pixels high with rows of 34 fits 5 rows; a partly shown row does not count.
    return rowHeight > 0 ? std::max (0, listHeight / rowHeight) : 0;
}

int LibraryRows::lastFirstRow() const
{
    // With 12 rows and 5 in view, the first visible row goes no further than 7.
    return std::max (0, rowCount() - rowsInView());
}

bool LibraryRows::select (int row)
{
    if (row < 0 || row >= rowCount())
        return false;

    selectedRow = row;
    selectedRecord = rows[(size_t) row];
    return true;
}

void LibraryRows::clearSelection()
{
    selectedRow = -1;
    selectedRecord = -1;
}

bool LibraryRows::selectAndReveal (int row)
{
    if (! select (row))
        return false;

    const auto v = rowsInView();

    if (row < firstVisibleRow)
        firstVisibleRow = std::clamp (row < v - 1 ? 0 : row, 0, lastFirstRow());

    // A row below the view moves the view down by one row, as one step of the Down key needs.
    if (row > firstVisibleRow + v - 1)
        firstVisibleRow = std::clamp (row < v - 1 ? 0 : firstVisibleRow + 1, 0, lastFirstRow());

    return true;
}

bool LibraryRows::setScrollPosition (int position)
{
    scrollPosition = position;

    // A request equal to the last one moves nothing and reports no change.
    if (position == lastScrollRequest)
        return false;

    lastScrollRequest = position;
    scrollPosition = std::clamp (scrollPosition, 0, lastFirstRow());
    firstVisibleRow = std::max (0, std::min ({ scrollPosition, rowCount() - 1, lastFirstRow() }));
    return true;
}

void LibraryRows::nudgeView (int direction)
{
    firstVisibleRow = std::clamp (firstVisibleRow + direction, 0, lastFirstRow());
}

float LibraryRows::rowsPerPixel() const
{
    const auto track = listHeight - thumbHeight;
    // 12 rows, 5 in view and a track of 200 - 43 = 157 pixels give 7/157 rows per pixel, so
    // thumbTop at scroll position 7 is 157, the track's end.
    return track > 0 ? (float) (rowCount() - rowsInView()) / (float) track : 0.0f;
}

int LibraryRows::thumbTop() const
{
    const auto perPixel = rowsPerPixel();
    return perPixel > 0.0f ? (int) ((float) scrollPosition / perPixel) : 0;
}

int LibraryRows::scrollRequestForThumbDrag (int y) const
{
    const auto track = rowHeight * rowsInView() - thumbHeight;

    if (track <= 0)
        return scrollPosition;

    const auto perPixel = (float) (rowCount() - rowsInView()) / (float) track;
    const auto a = std::max (0, y - thumbHeight + 20);
    return (int) ((float) (a > track ? track + 1 : a) * perPixel);
}
