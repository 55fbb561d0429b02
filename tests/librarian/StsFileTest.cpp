/*
 * Drives the library list through the fixture: 15 rows of 34 pixels, with the list 302 wide inside
 * a 334-wide component, pressed at x 315 for the scroll bar. Tests check the events the listener
 * gets, category filtering, adding and deleting, scrolling by wheel, press and drag, selection
 * with reveal, and painting. rebuildRows(0) shows all records and rebuildRows(1) only the filter
 * category, as the adding cases note.
 */
#include <gtest/gtest.h>
#include "StsFileTestSupport.h"
#include "support/MessageLoop.h"

using namespace LibraryTestRecords;
using namespace StsFileTestSupport;

TEST (StsFile, RebuildingSendsTheCountsAndSelectingSendsTheRecord)
{
    ListFixture f;
    f.fill (5, { 0, 3 });

    f.list.rebuildRows (0);
    EXPECT_EQ (f.listener.events, (std::vector<Event> { { 202, 100 } }));

    f.list.setFilterCategory (3);
    f.list.rebuildRows (1);
    // Records 1 to 5 alternate categories 0 and 3, so category 3 holds records 2 and 4, at indexes
    // 1 and 3: two rows.
    ASSERT_EQ (f.list.getRowCount(), 2);
    f.listener.events.clear();

    f.list.selectRow (1);
    f.list.selectRow (2);
    f.list.selectRow (-1);
    // Rows 2 and -1 are out of range: they send no event, and the selection stays on record 3.
    EXPECT_EQ (f.listener.events, (std::vector<Event> { { 201, 3 } }));   // row 1 shows record 3
    EXPECT_EQ (f.list.getSelectedRecord(), 3);
}

TEST (StsFile, AFilterOnAnEmptyCategoryShowsNothingButCountsEverything)
{
    ListFixture f;
    f.fill (4, { 0, 3 });
    f.list.setFilterCategory (7);
    f.list.rebuildRows (1);

    // The filter hides every row, yet the counts still cover all four records, two in category 0
    // and two in category 3.
    EXPECT_EQ (f.list.getRowCount(), 0);
    EXPECT_EQ (f.list.getCategoryCounts()[0], 2);
    EXPECT_EQ (f.list.getCategoryCounts()[3], 2);
}

TEST (StsFile, AddingSelectsTheNewRowOnlyWhereTheFilterShowsIt)
{
    struct Case { int mode, filterCategory, programCategory; int expectedSelectedRecord; };
    const Case cases[] =
    {
        { 0, 0, 5, 2 },    // all records: the new last row
        { 1, 5, 5, 2 },    // its own category
        { 1, 4, 5, -1 },   // another category: added, nothing selected
    };

    for (auto& c : cases)
    {
        ListFixture f;
        f.fill (2, { 5 });
        f.list.setFilterCategory (c.filterCategory);
        f.list.rebuildRows (c.mode);
        f.listener.events.clear();

        // The record is always appended at index 2 with its name padded to 16. It is selected and
        // reported with code 201 only when the current rows include it.
        f.list.addProgram ("Fresh", block (record (50, "x", c.programCategory)));

        EXPECT_EQ (f.list.getRecordCount(), 3);
        EXPECT_EQ (f.list.getRecordName (2), "Fresh           ");
        EXPECT_EQ (f.list.getSelectedRecord(), c.expectedSelectedRecord) << c.mode << " " << c.filterCategory;
        const auto reported = ! f.listener.events.empty() && f.listener.events.back().code == 201;
        EXPECT_EQ (reported, c.expectedSelectedRecord >= 0);
    }
}

TEST (StsFile, AddingAProgramTheLibraryHoldsSelectsThatRecordsRow)
{
    ListFixture f;
    f.fill (4);
    const auto held = f.list.getLibraryRecord (1);

    // The library already holds this record, so nothing is appended; the row of the held copy is
    // selected and reported instead.
    f.list.addProgram ("Record", held);

    EXPECT_EQ (f.list.getRecordCount(), 4);
    EXPECT_EQ (f.list.getSelectedRecord(), 1);
    EXPECT_EQ (f.listener.events.back(), (Event { 201, 1 }));
}

TEST (StsFile, DeletingNeedsASelection)
{
    ListFixture f;
    f.fill (3);

    // With nothing selected, deleting does nothing.
    f.list.deleteSelected();
    EXPECT_EQ (f.list.getRecordCount(), 3);

    f.list.selectRow (1);
    f.list.deleteSelected();
    EXPECT_EQ (f.list.getRecordCount(), 2);
    EXPECT_BYTES (f.list.getLibraryRecord (1), block (record (3, "Record")));
    // Record 3 moves up into index 1, and the selection is cleared.
    EXPECT_EQ (f.list.getSelectedRecord(), -1);
}

TEST (StsFile, TheWheelMovesFifteenRowsInViewOverSixteenByOneRowAtMost)
{
    ListFixture f;
    f.fill (16);

    std::vector<int> firstRows;
    for (float delta : { -1.0f, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f, 1.0f })
    {
        // With 16 rows and 15 in view the first row can only be 0 or 1: a negative delta moves
        // down one row, a positive one moves up, and extra steps stop at the ends.
        f.list.mouseWheelMove (fileListMouseAt (f.list, 10, 10), wheel (delta));
        firstRows.push_back (f.list.getFirstVisibleRow());
    }

    for (auto row : firstRows)
        EXPECT_TRUE (row == 0 || row == 1) << row;
    EXPECT_EQ (firstRows[0], 1);
    EXPECT_EQ (firstRows.back(), 0);
}

TEST (StsFile, AfterARebuildARepeatedRequestOnlyStoresThePosition)
{
    ListFixture f;
    f.fill (40);

    f.list.setScrollPosition (1);
    ASSERT_EQ (f.list.getFirstVisibleRow(), 1);
    f.list.rebuildRows (0);
    // The rebuild puts row 0 on top, but the stored position stays 1.
    ASSERT_EQ (f.list.getFirstVisibleRow(), 0);

    f.list.mouseWheelMove (fileListMouseAt (f.list, 10, 10), wheel (-1.0f));   // asks for 1 again
    // Asking for the stored position again only stores it; the view moves on the next step,
    // straight to 2.
    EXPECT_EQ (f.list.getScrollPosition(), 1);
    EXPECT_EQ (f.list.getFirstVisibleRow(), 0);

    f.list.mouseWheelMove (fileListMouseAt (f.list, 10, 10), wheel (-1.0f));
    EXPECT_EQ (f.list.getFirstVisibleRow(), 2);
}

TEST (StsFile, APressSelectsTheRowUnderItAndAPressOnAnEmptyListNothing)
{
    ListFixture f;
    // On an empty list a press selects nothing and sends nothing.
    f.list.mouseDown (fileListMouseAt (f.list, 50, 10));
    EXPECT_EQ (f.list.getSelectedRow(), -1);
    EXPECT_TRUE (f.listener.events.empty());

    f.fill (20);
    f.list.setScrollPosition (3);
    f.list.mouseDown (fileListMouseAt (f.list, 50, 2 * 34 + 5));
    // Worked: with row 3 on top, y 73 / 34 = 2 visible rows down, so row 3 + 2 = 5.
    EXPECT_EQ (f.list.getSelectedRow(), 5);
    EXPECT_EQ (f.listener.events.back(), (Event { 201, 5 }));

    f.list.mouseDown (fileListMouseAt (f.list, 50, 700));   // below the rows: the last one it can reach
    // 700 / 34 = 20, and 3 + 20 = 23 is clamped to the last row, 19.
    EXPECT_EQ (f.list.getSelectedRow(), 19);
}

TEST (StsFile, UpAndDownRevealTheSelectedRow)
{
    ListFixture f;
    f.fill (30);

    for (int row = 0; row <= 16; ++row)
        f.list.selectRowAndReveal (row);
    // Reaching row 16 with 15 rows in view scrolls only enough to show it at the bottom: first row
    // 16 − 14 = 2.
    EXPECT_EQ (f.list.getFirstVisibleRow(), 2);

    for (int row = 15; row >= 0; --row)
        f.list.selectRowAndReveal (row);
    EXPECT_EQ (f.list.getFirstVisibleRow(), 0);

    f.list.selectRowAndReveal (30);
    // An index past the last row leaves the selection on row 0.
    EXPECT_EQ (f.list.getSelectedRow(), 0);
}

TEST (StsFile, NoHeightOrFewRowsEverGivesANegativeFirstRowOrADivisionByZero)
{
    ListFixture f;
    f.fill (3);

    f.list.setScrollPosition (5);
    // With 3 rows and room for 15 there is nothing to scroll, so a request for 5 gives first row
    // 0.
    EXPECT_EQ (f.list.getFirstVisibleRow(), 0);
    f.list.selectRowAndReveal (2);
    EXPECT_EQ (f.list.getFirstVisibleRow(), 0);

    // With zero row height and zero component height, every mouse, scroll and paint path runs; the
    // checks are only that the first row stays non-negative and that nothing fails.
    f.list.setRowHeight (0);
    f.list.setSize (334, 0);
    f.list.mouseDown (fileListMouseAt (f.list, 50, 10));
    f.list.mouseDown (fileListMouseAt (f.list, 320, 10));
    f.list.mouseDrag (fileListMouseAt (f.list, 320, 50));
    f.list.mouseDrag (fileListMouseAt (f.list, 50, -5));
    f.list.mouseWheelMove (fileListMouseAt (f.list, 10, 10), wheel (-1.0f));
    f.list.selectRowAndReveal (1);
    f.list.setScrollPosition (2);
    f.list.mouseUp (fileListMouseAt (f.list, 10, 10));
    EXPECT_GE (f.list.getFirstVisibleRow(), 0);
    juce::Image image (juce::Image::ARGB, 334, 10, true);
    juce::Graphics g (image);
    f.list.paintEntireComponent (g, true);
}

TEST (StsFile, DraggingTheThumbToTheBottomShowsTheLastRows)
{
    ListFixture f;
    f.fill (100);

    f.list.mouseDown (fileListMouseAt (f.list, 315, 10));   // the thumb sits at the top
    f.list.mouseDrag (fileListMouseAt (f.list, 315, 600));
    // 100 rows with 15 in view allow first rows 0 to 85, and dragging the thumb past the 510-pixel
    // height gives 85.
    EXPECT_EQ (f.list.getFirstVisibleRow(), 85);
    f.list.mouseUp (fileListMouseAt (f.list, 315, 600));
}

TEST (StsFile, APressBelowTheThumbScrollsAndRepeatsUntilRelease)
{
    ListFixture f;
    f.fill (100);

    f.list.mouseDown (fileListMouseAt (f.list, 315, 400));
    // A press below the thumb moves one row at once, then keeps stepping while held.
    EXPECT_EQ (f.list.getFirstVisibleRow(), 1);
    MessageLoop::runUntil ([&] { return f.list.getFirstVisibleRow() >= 2; }, 2000);
    f.list.mouseUp (fileListMouseAt (f.list, 315, 400));
    const auto afterRelease = f.list.getFirstVisibleRow();
    EXPECT_GE (afterRelease, 2);
    MessageLoop::runFor (450);
    // After release, no further step comes within 450 ms.
    EXPECT_EQ (f.list.getFirstVisibleRow(), afterRelease);
}

TEST (StsFile, APressAboveTheThumbScrollsUpAndOnAScrollBarThatIsNotShownNothing)
{
    ListFixture f;
    f.fill (100);
    f.list.setScrollPosition (50);
    f.list.mouseDown (fileListMouseAt (f.list, 315, 5));
    f.list.mouseUp (fileListMouseAt (f.list, 315, 5));
    // A press above the thumb moves up one row, from 50 to 49.
    EXPECT_EQ (f.list.getFirstVisibleRow(), 49);

    ListFixture few;
    few.fill (10);
    // With 10 rows there is no scroll bar, so a press in its strip neither scrolls nor selects a
    // row.
    few.list.mouseDown (fileListMouseAt (few.list, 315, 400));
    few.list.mouseUp (fileListMouseAt (few.list, 315, 400));
    EXPECT_EQ (few.list.getFirstVisibleRow(), 0);
    EXPECT_EQ (few.list.getSelectedRow(), -1);
}

TEST (StsFile, ADoubleClickIsReported)
{
    ListFixture f;
    // The double click is reported even on an empty list.
    f.list.mouseDoubleClick (fileListMouseAt (f.list, 50, 10, 2));
    EXPECT_EQ (f.listener.doubleClicks, 1);
}

TEST (StsFile, PaintingAFilledListWithAScrollBarIsSafe)
{
    ListFixture f;
    f.fill (40, { 0, 3, 19, 25 });
    f.list.selectRow (2);
    f.list.setScrollPosition (10);

    auto image = f.list.createComponentSnapshot (f.list.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (333, 505), juce::Colour (0xFF373535));
    EXPECT_EQ (image.getPixelAt (150, 7), juce::Colour (0xFF3B3B43));         // row 11 on top, not selected

    f.list.setScrollPosition (0);
    image = f.list.createComponentSnapshot (f.list.getLocalBounds());
    EXPECT_EQ (image.getPixelAt (150, 2 * 34 + 7), juce::Colour (0xFF7B7F95)); // row 3, selected
    EXPECT_EQ (image.getPixelAt (150, 34 + 7), juce::Colour (0xFF3B3B43));
}
