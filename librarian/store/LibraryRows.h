#pragma once

#include <vector>

class RecordStore;

// The rows of the library list: which records the category filter lets
// through, the selection and what part of the rows is in view.
class LibraryRows
{
public:
    // Mode 0 shows every record, mode 1 those of filterCategory. Clears the
    // selection and scrolls to the top.
    void rebuild (const RecordStore& store, int mode);

    int rowCount() const { return (int) rows.size(); }
    int recordOfRow (int row) const;   // -1 outside the rows
    int rowOfRecord (int record) const;

    // Rows that fit in the list's height (0 while a height is 0).
    int rowsInView() const;
    bool allRowsFit() const { return rowsInView() >= rowCount(); }
    // The largest first visible row: never negative.
    int lastFirstRow() const;

    // Selects a row that exists; false (nothing changed) for any other.
    bool select (int row);
    void clearSelection();
    // Selects and brings the row into view, as the Up and Down keys do.
    bool selectAndReveal (int row);

    // The scroll bar's request; returns whether the view moved.
    bool setScrollPosition (int position);
    // A drag beyond the list's edges moves the view by one row.
    void nudgeView (int direction);

    // The thumb's track and where the thumb is drawn.
    float rowsPerPixel() const;
    int thumbTop() const;
    // The scroll position a thumb dragged to y asks for.
    int scrollRequestForThumbDrag (int y) const;

    int filterMode = 0;
    int filterCategory = 0;
    int rowHeight = 34;
    int listHeight = 0;
    int thumbHeight = 43;
    int selectedRow = -1;
    int selectedRecord = -1;
    int firstVisibleRow = 0;
    int scrollPosition = 0;
    int lastScrollRequest = 0;

private:
    std::vector<int> rows;
};
