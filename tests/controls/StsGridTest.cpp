/*
 * Tests the program-list grid against a processor whose user groups are filled with generated
 * program records: each is named after its group and slot and has category 1 unless the map
 * overrides it. The fixture sets up the grid the way its owners do: column widths, defaults, a 400
 * x 368 size and group 0 listed. It then attaches two recorders that append to one shared event
 * log. Each test drives the grid through fill, select, scroll, wheel, press and drag calls, then
 * checks row texts, the selection, the scroll position, the logged events or rendered pixels.
 */
#include "controls/grid/StsGrid.h"
#include "controls/images/Pictures.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "ScrollGridTestSupport.h"

#include <gtest/gtest.h>
#include <map>

using namespace ScrollGridTest;

namespace
{
// One listener call as recorded: which recorder saw it and the grid's code, program and group read
// at that moment.
struct Event
{
    int listener, code, program, group;
    // Compares all four fields so EXPECT_EQ can compare whole event vectors, with the operator
    // below printing any mismatch.
    bool operator== (const Event& o) const
    {
        return listener == o.listener && code == o.code && program == o.program && group == o.group;
    }
};

std::ostream& operator<< (std::ostream& os, const Event& e)
{
    return os << "{listener " << e.listener << ", code " << e.code << ", program " << e.program
              << ", group " << e.group << "}";
}

// Reads the grid's state inside the callback, so later changes to the grid cannot alter an entry
// already logged.
struct GridRecorder : GridListener
{
    GridRecorder (std::vector<Event>& logToUse, int idToUse) : log (logToUse), id (idToUse) {}

    void gridEvent (StsGrid* grid) override
    {
        log.push_back ({ id, grid->getGridCode(), grid->getProgram(), grid->getGroup() });
    }

    // Both recorders append to this one vector, so the log also shows the order in which listeners
    // were called.
    std::vector<Event>& log;
    int id;
};

// Known user programs: slot s of group g is named "G<g> P<s>", category 1 (Keys),
// except the ones listed here.
const std::map<std::pair<int, int>, int> categories
{
    { { 0, 3 }, 7 }, { { 2, 10 }, 7 }, { { 4, 39 }, 7 },   // three "Sync" programs
    { { 3, 6 }, 23 }, { { 3, 7 }, 255 },                  // categories with no name
};

// Builds one zeroed record of ProgramRecord::size bytes holding the name and category; for
// example, group 3, slot 6 gives "G3 P6" padded to 16 bytes, with category 23 from the map.
ByteArray makeProgram (int group, int slot)
{
    ByteArray record (ProgramRecord::size, 0);
    // paddedRight makes the string at least 16 characters long, so the copy loop below never reads
    // past the name's end.
    const auto name = ("G" + juce::String (group) + " P" + juce::String (slot)).paddedRight (' ', 16);

    for (int i = 0; i < 16; ++i)
        record[(size_t) (ProgramRecord::nameOffset + i)] = (juce::uint8) name[i];

    const auto found = categories.find ({ group, slot });
    // Slots absent from the map get category 1.
    record[ProgramRecord::categoryOffset] = (juce::uint8) (found != categories.end() ? found->second : 1);
    return record;
}

// Owned as the banks panel and the write dialog own theirs: widths, then the
// defaults, 400 x 368 (8 rows of 46 visible, scroll bar 18 wide).
class StsGridTest : public ::testing::Test
{
protected:
    // Group data is set before the grid is built, so the first fill already sees every generated
    // program.
    StsGridTest()
    {
        for (int g = 0; g < ProgramRecord::numUserGroups; ++g)
        {
            ByteArray data;

            for (int s = 0; s < ProgramRecord::programsPerGroup; ++s)
            {
                const auto p = makeProgram (g, s);
                data.insert (data.end(), p.begin(), p.end());
            }

            // Each group receives its programsPerGroup records as one concatenated block, slot 0
            // first.
            processor.deviceModel.getGroup (g)->setProgramData (data);
        }

        grid = std::make_unique<StsGrid> (&processor);
        grid->setColumnWidths ({ 50, 140, 100, 0 });
        grid->setDefaults();
        grid->setSize (400, 368);
        // Listeners are added only after this fill, so every test starts with an empty log.
        grid->fillProgramGrid (0, 0);
        grid->addListener (&first);
        grid->addListener (&second);
    }

    // Keeps only the second recorder's entries, giving one entry per grid event instead of two.
    std::vector<Event> codes() const
    {
        std::vector<Event> result;

        for (const auto& e : log)
            if (e.listener == 2)
                result.push_back (e);

        return result;
    }

    // Members are destroyed in reverse order, so the grid, which was given a pointer to this
    // processor, goes first.
    VoxletAudioProcessor processor;
    // Held by unique_ptr so a listener can delete the grid through reset in the middle of an
    // event.
    std::unique_ptr<StsGrid> grid;
    std::vector<Event> log;
    // Declared after log, so log is constructed before the recorders that bind a reference to it.
    GridRecorder first { log, 1 }, second { log, 2 };
};
}

namespace
{
// Returns at the first pixel brighter than 0.5; against a black background this detects drawn
// text. The area must lie inside the image.
bool hasBrightPixel (const juce::Image& image, juce::Rectangle<int> area)
{
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.5f)
                return true;

    return false;
}
}

TEST_F (StsGridTest, StartsWithGroupZeroAndNoSelection)
{
    // Built without widths, size or a fill call: the constructor alone is expected to list group
    // 0, with row n holding slot n.
    StsGrid fresh (&processor);
    EXPECT_EQ (fresh.getNumRows(), 40);
    EXPECT_EQ (fresh.getSelectedRow(), -1);
    EXPECT_EQ (fresh.getFirstVisibleRow(), 0);
    EXPECT_EQ (fresh.getRowHeight(), 46);
    EXPECT_EQ (fresh.getScrollBarWidth(), 18);
    EXPECT_EQ (fresh.getListMode(), 0);
    EXPECT_EQ (fresh.getListValue(), 0);
    EXPECT_EQ (fresh.getRowSlot (5), 5);
    EXPECT_EQ (fresh.getRowGroup (5), 0);
}

TEST_F (StsGridTest, FillListsAGroupOrTheUserProgramsOfACategory)
{
    // Mode 0 lists one group by slot; mode 1 lists the user programs of one category across
    // groups; modes 2 and -1 give empty lists.
    struct Case { int mode, value; std::vector<std::pair<int, int>> firstRows; int rows; };

    const Case cases[] =
    {
        { 0, 3,  { { 3, 0 }, { 3, 1 } }, 40 },
        { 0, 7,  { { 7, 0 } }, 40 },                            // a factory group
        { 1, 7,  { { 0, 3 }, { 2, 10 }, { 4, 39 } }, 3 },       // group then slot order
        { 1, 23, { { 3, 6 } }, 1 },
        { 1, 15, {}, 0 },                                       // a category nobody carries
        { 2, 0,  {}, 0 },
        { -1, 0, {}, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("mode " + std::to_string (c.mode) + ", value " + std::to_string (c.value));
        grid->fillProgramGrid (c.mode, c.value);
        EXPECT_EQ (grid->getNumRows(), c.rows);
        EXPECT_EQ (grid->getListMode(), c.mode);
        EXPECT_EQ (grid->getListValue(), c.value);

        for (size_t i = 0; i < c.firstRows.size(); ++i)
        {
            EXPECT_EQ (grid->getRowGroup ((int) i), c.firstRows[i].first);
            EXPECT_EQ (grid->getRowSlot ((int) i), c.firstRows[i].second);
        }

        // Asks for the row one past the end, which for an empty list is row 0; it must report slot
        // -1.
        EXPECT_EQ (grid->getRowSlot (c.rows), -1);
    }
}

TEST_F (StsGridTest, RowsShowLocationNameAndCategoryOfTheirProgram)
{
    struct Case { int mode, value, row; const char* location; const char* name; const char* category; };

    // The expected locations fit group + 1, slot / 8 + 1 and slot % 8 + 1; for example, slot 39 of
    // group 4 gives 5, 5 and 8.
    const Case cases[] =
    {
        { 0, 0, 0,  "U: 1  1  1", "G0 P0",  "Keys" },
        { 0, 4, 39, "U: 5  5  8", "G4 P39", "Sync" },
        { 1, 7, 1,  "U: 3  2  3", "G2 P10", "Sync" },   // the program's slot, not the row's place
        { 1, 7, 2,  "U: 5  5  8", "G4 P39", "Sync" },
        { 0, 3, 6,  "U: 4  1  7", "G3 P6",  "*/*" },    // category 23
        { 0, 3, 7,  "U: 4  1  8", "G3 P7",  "*/*" },    // category 255
    };

    for (const auto& c : cases)
    {
        grid->fillProgramGrid (c.mode, c.value);
        const auto texts = grid->getRowTexts (c.row);
        EXPECT_EQ (texts.location, c.location);
        EXPECT_EQ (texts.name, c.name);
        EXPECT_EQ (texts.category, c.category);
    }

    // Group 5 is shown with "F:" and numbered from 1 again.
    grid->fillProgramGrid (0, 5);
    EXPECT_TRUE (grid->getRowTexts (0).location.startsWith ("F:1  1  1"));
}

TEST_F (StsGridTest, NamesShowUnprintableBytesAsBlanksAndAreNotCutAtZero)
{
    auto record = makeProgram (1, 2);
    // Bytes 0, 200, 10, 127 and 31 each become a blank and the name continues after the zero. The
    // trailing spaces and zeros are dropped, giving "AB CD E  F G".
    const juce::uint8 name[16] = { 'A', 'B', 0, 'C', 'D', 200, 'E', 10, 127, 'F', 31, 'G', ' ', ' ', 0, 0 };
    std::copy (std::begin (name), std::end (name), record.begin() + ProgramRecord::nameOffset);
    processor.deviceModel.getGroup (1)->setProgram (2, record);

    grid->fillProgramGrid (0, 1);
    EXPECT_EQ (grid->getRowTexts (2).name, "AB CD E  F G");
}

TEST_F (StsGridTest, SlotsMissingFromAShortGroupShowAnEmptyNameAndCategoryZero)
{
    auto data = processor.deviceModel.getGroup (2)->getProgramData();
    // The length 10 * size + categoryOffset keeps slots 0 to 9 whole and slot 10's name bytes, but
    // not its category byte.
    data.resize (10 * ProgramRecord::size + ProgramRecord::categoryOffset);   // slot 10 cut before its category
    processor.deviceModel.getGroup (2)->setProgramData (data);
    grid->fillProgramGrid (0, 2);

    EXPECT_EQ (grid->getRowTexts (9).name, "G2 P9");
    EXPECT_EQ (grid->getRowTexts (10).name, "G2 P10");
    EXPECT_EQ (grid->getRowTexts (10).category, "- Not Assigned -");
    // Slot 20 lies entirely past the data, so it has neither a name nor a category.
    EXPECT_EQ (grid->getRowTexts (20).name, "");
    EXPECT_EQ (grid->getRowTexts (20).category, "- Not Assigned -");


    // Slot 10 shows its name; slot 11, missing, shows its place and category only.
    grid->scrollTo (10);
    const auto image = render (*grid, juce::Colours::black);
    // Counts bright pixels in one 46-pixel place over x 0 to 379, left of the scroll bar; after
    // scrollTo(10), place 0 shows slot 10 and place 1 shows slot 11.
    const auto brightIn = [&image] (int place)
    {
        int n = 0;
        for (int y = place * 46; y < (place + 1) * 46; ++y)
            for (int x = 0; x < 380; ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
        return n;
    };

    // The margin of 20 pixels stands for the name text that only slot 10 has.
    EXPECT_GT (brightIn (0), brightIn (1) + 20);
}

TEST_F (StsGridTest, LeftPressSelectsTheRowUnderThePointer)
{
    struct Case { int firstVisible, x, y, selected; };

    // The row is the first visible row plus y / 46; for example, first visible row 5 and y 100
    // give 5 + 2 = 7, and first visible row 32 and y 367 give 32 + 7 = 39. Only x 1 to 381
    // selects.
    const Case cases[] =
    {
        { 0,   1,   0,  0 },
        { 0,   0,  10, -1 },    // x 0 is outside the row area
        { 0, 200,  45,  0 },
        { 0, 200,  46,  1 },
        { 0, 381,  46,  1 },    // last pixel of the row area
        { 0, 382,  46, -1 },    // x = W - scroll-bar width: nothing
        { 0, 383,  46, -1 },    // the scroll bar: no selection
        { 0, 200, 367,  7 },
        { 5,  10, 100,  7 },    // row 2 of the view, scrolled by 5
        { 32, 10, 367, 39 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("x " + std::to_string (c.x) + ", y " + std::to_string (c.y));
        // Refilling resets the selection and scroll before each case, so the cases do not depend
        // on one another.
        grid->fillProgramGrid (0, 2);
        grid->scrollTo (c.firstVisible);
        // Cleared after scrolling, so only events raised by the press are checked.
        log.clear();

        press (*grid, c.x, c.y);

        EXPECT_EQ (grid->getSelectedRow(), c.selected);

        if (c.selected < 0)
            EXPECT_TRUE (log.empty());
        else
            EXPECT_EQ (codes(), (std::vector<Event> { { 2, 91, c.selected, 2 } }));
    }
}

TEST_F (StsGridTest, RightPressSelectsThenReportsCategoryOrRowClick)
{
    struct Case { int x, secondCode; };

    // Columns 50 and 140 (count 2): only x past the name column, or on a column boundary, is the category.
    const Case cases[] =
    {
        { 1, 90 }, { 49, 90 }, { 50, 88 }, { 51, 90 }, { 189, 90 }, { 190, 88 }, { 191, 88 }, { 300, 88 }, { 381, 88 },
    };

    for (const auto& c : cases)
    {
        grid->fillProgramGrid (0, 3);
        log.clear();

        press (*grid, c.x, 100, rightButton());

        // At y 100 the press hits row 2, slot 2 of group 3. The selection event comes first, then
        // the second code that the column under x chooses.
        EXPECT_EQ (codes(), (std::vector<Event> { { 2, 91, 2, 3 }, { 2, c.secondCode, 2, 3 } })) << "x " << c.x;
    }
}

TEST_F (StsGridTest, ListenersAreCalledLastAddedFirstAndOnlyOnce)
{
    // Adding a listener again must not make it called twice.
    grid->addListener (&first);   // already there
    grid->selectRow (4);

    // Recorder 2, added last, is called first; row 4 of group 0 is program 4.
    EXPECT_EQ (log, (std::vector<Event> { { 2, 91, 4, 0 }, { 1, 91, 4, 0 } }));
}

TEST_F (StsGridTest, ListenerThatDeletesTheGridEndsTheEvent)
{
    // Deletes the grid on its first call, through the fixture's owning pointer.
    struct Closer : GridListener
    {
        std::unique_ptr<StsGrid>* owner = nullptr;
        int calls = 0;
        void gridEvent (StsGrid*) override { ++calls; owner->reset(); }
    } closer;

    closer.owner = &grid;
    // Added last, so it is called before both recorders.
    grid->addListener (&closer);

    // Kept because grid becomes null during the press, while the press helper still needs the
    // component.
    auto* raw = grid.get();
    press (*raw, 300, 100, rightButton());

    EXPECT_EQ (grid, nullptr);
    EXPECT_EQ (closer.calls, 1) << "no 88 after the grid is gone";
    // Neither recorder is called once the grid is gone, so the log stays empty.
    EXPECT_TRUE (log.empty());
}

TEST_F (StsGridTest, EmptyListSelectsNothingButStillReportsARightClick)
{
    grid->fillProgramGrid (0, 2);
    grid->selectRow (3);
    // Category 15 has no programs, so the list becomes empty.
    grid->fillProgramGrid (1, 15);
    log.clear();

    press (*grid, 100, 20);
    EXPECT_TRUE (log.empty());
    EXPECT_EQ (grid->getSelectedRow(), -1);

    press (*grid, 300, 20, rightButton());
    press (*grid, 100, 20, rightButton());
    // With nothing to select no selection event is raised, yet the right clicks still report codes
    // 88 and 90. They carry program 3 and group 2, left from the selection made before the refill.
    EXPECT_EQ (codes(), (std::vector<Event> { { 2, 88, 3, 2 }, { 2, 90, 3, 2 } }));

    const auto image = render (*grid, juce::Colours::black);
    EXPECT_FALSE (hasBrightPixel (image, image.getBounds())) << "no texts in an empty list";
}

TEST_F (StsGridTest, PressBelowTheLastRowOfAShortListSelectsTheLastRow)
{
    // Category 7 lists three rows; y 300 falls in place 6, below the last of them.
    grid->fillProgramGrid (1, 7);
    press (*grid, 100, 300);
    EXPECT_EQ (grid->getSelectedRow(), 2);
    // Row 2 is slot 39 of group 4.
    EXPECT_EQ (codes(), (std::vector<Event> { { 2, 91, 39, 4 } }));
}

TEST_F (StsGridTest, SelectRowIgnoresRowsOutsideTheListAndDoesNotScroll)
{
    for (int row : { -1, 40, 1000 })
        grid->selectRow (row);

    EXPECT_TRUE (log.empty());
    EXPECT_EQ (grid->getSelectedRow(), -1);

    // Attached only after the ignored calls, so the count covers just the valid selection.
    auto& repaints = RepaintCounter::attachTo (*grid);
    grid->selectRow (20);
    EXPECT_EQ (grid->getSelectedRow(), 20);
    // Row 20 lies outside the visible places 0 to 7, yet the view must not move.
    EXPECT_EQ (grid->getFirstVisibleRow(), 0);
    EXPECT_GT (repaints.count, 0);
}

TEST_F (StsGridTest, ScrollToClampsKeepsTheViewInStepAndRepaints)
{
    struct Case { int request, expected; };
    // The largest position is 40 rows minus 8 places, which is 32. Requesting 33 right after 32
    // leaves the position unchanged and must not repaint.
    const Case cases[] = { { 10, 10 }, { -5, 0 }, { 32, 32 }, { 33, 32 }, { 1000, 32 }, { 31, 31 } };
    auto& repaints = RepaintCounter::attachTo (*grid);

    for (const auto& c : cases)
    {
        const auto before = grid->getScrollPosition();
        repaints.count = 0;
        grid->scrollTo (c.request);

        EXPECT_EQ (grid->getScrollPosition(), c.expected) << "request " << c.request;
        EXPECT_EQ (grid->getFirstVisibleRow(), c.expected) << "request " << c.request;
        EXPECT_EQ (repaints.count > 0, c.expected != before) << "request " << c.request;
    }
}

// With no whole row place the view still starts on a row of the list.
TEST_F (StsGridTest, AGridShorterThanOneRowStartsOnARowOfTheList)
{
    // With a height under 46 there are no whole places, so the view can start at the last row but
    // no further. That is row 39 for a group, row 2 for the three-row category and row 0 for an
    // empty list.
    struct Case { int mode, value, height, request, expected; };
    const Case cases[] =
    {
        { 0, 0, 30, 100, 39 },
        { 0, 0, 0,  39,  39 },
        { 0, 0, 45, 12,  12 },
        { 1, 7, 30, 100, 2 },     // 3 rows
        { 1, 15, 30, 5,  0 },     // no rows
    };

    for (const auto& c : cases)
    {
        grid->setSize (400, c.height);
        grid->fillProgramGrid (c.mode, c.value);
        grid->scrollTo (c.request);
        EXPECT_EQ (grid->getFirstVisibleRow(), c.expected) << "height " << c.height << ", request " << c.request;

        // Refilled first so that setFirstVisibleRow starts from the same top position that
        // scrollTo did.
        grid->fillProgramGrid (c.mode, c.value);
        grid->setFirstVisibleRow (c.request);
        EXPECT_EQ (grid->getFirstVisibleRow(), c.expected) << "height " << c.height << ", request " << c.request;
    }
}

TEST_F (StsGridTest, WheelScrollsOneRowWithinTheList)
{
    struct Case { int mode, value, height, start; float delta; int y, expected; };

    // A negative delta moves one row down the list and a positive one moves one row up. Any
    // nonzero size counts, such as -0.1. Height 276 gives 6 places, enough for all 3 rows.
    const Case cases[] =
    {
        { 1, 7,  276, 0,  -1.0f,  10, 0 },    // 3 rows, 6 places: nothing to scroll
        { 1, 7,  276, 0,   1.0f,  10, 0 },
        { 0, 0,  368, 0,  -1.0f,  10, 1 },
        { 0, 0,  368, 0,   1.0f,  10, 0 },
        { 0, 0,  368, 32, -1.0f,  10, 32 },   // at the end: rows 32-39 stay
        { 0, 0,  368, 32,  1.0f,  10, 31 },
        { 0, 0,  368, 10, -0.1f,   0, 11 },
        { 0, 0,  368, 10, -1.0f,  -1, 10 },   // pointer above the grid
    };

    for (const auto& c : cases)
    {
        grid->setSize (400, c.height);
        grid->fillProgramGrid (c.mode, c.value);
        grid->scrollTo (c.start);

        wheel (*grid, 100, c.y, c.delta);

        EXPECT_EQ (grid->getFirstVisibleRow(), c.expected) << "start " << c.start << ", delta " << c.delta;
        EXPECT_EQ (grid->getScrollPosition(), c.expected);
    }
}

TEST_F (StsGridTest, RefillStartsAtTheTopAndTheNextWheelStepMoves)
{
    grid->scrollTo (10);
    grid->selectRow (12);
    // A refill clears the selection and returns the view and scroll position to the top.
    grid->fillProgramGrid (0, 1);

    EXPECT_EQ (grid->getSelectedRow(), -1);
    EXPECT_EQ (grid->getFirstVisibleRow(), 0);
    EXPECT_EQ (grid->getScrollPosition(), 0);

    grid->scrollTo (1);
    grid->fillProgramGrid (0, 1);
    // The wheel must step from the refilled position 0, not from the earlier position 1.
    wheel (*grid, 100, 10, -1.0f);
    EXPECT_EQ (grid->getFirstVisibleRow(), 1);
}

TEST_F (StsGridTest, ViewStaysInsideTheListWhenTheGridOrTheListChanges)
{
    grid->setFirstVisibleRow (100);
    // 40 rows in 8 places allow at most row 32.
    EXPECT_EQ (grid->getFirstVisibleRow(), 32);

    grid->setSize (400, 46 * 12);   // 12 places: at most row 28 first
    EXPECT_EQ (grid->getFirstVisibleRow(), 28);
    EXPECT_EQ (grid->getScrollPosition(), 28);

    // 40 places hold the whole list, so the view returns to the top.
    grid->setSize (400, 46 * 40);
    EXPECT_EQ (grid->getFirstVisibleRow(), 0);

    grid->setSize (400, 368);
    grid->scrollTo (32);
    grid->fillProgramGrid (1, 7);
    EXPECT_EQ (grid->getFirstVisibleRow(), 0);
    // Three rows fit in eight places, so any requested start clamps to 0.
    grid->setFirstVisibleRow (2);
    EXPECT_EQ (grid->getFirstVisibleRow(), 0);
}

TEST_F (StsGridTest, ThumbDragMovesTheListFromWhereTheThumbWasGrabbed)
{
    // Thumb travel 8 x 46 - 31 = 337 pixels for 32 positions.
    auto& repaints = RepaintCounter::attachTo (*grid);
    // x 390 lies in the scroll bar, which spans from x 382 to the right edge, and y 10 is on the
    // thumb at position 0.
    const juce::Point<int> from (390, 10);
    press (*grid, from.x, from.y);
    EXPECT_EQ (grid->getScrollPosition(), 0) << "no jump on the press";
    EXPECT_TRUE (log.empty());

    struct Step { int y, position; };
    // Drag offsets from the press point map to round(offset * 32 / 337). For example, 168 gives
    // 15.95, which rounds to 16; 5 gives 0.47, which rounds to 0; and 6 gives 0.57, which rounds
    // to 1. The values past both ends clamp to 0 and 32.
    const Step steps[] = { { 10, 0 }, { 178, 16 }, { 347, 32 }, { 600, 32 }, { -100, 0 }, { 15, 0 }, { 16, 1 } };

    for (const auto& s : steps)
    {
        repaints.count = 0;
        const auto before = grid->getScrollPosition();
        drag (*grid, from, from.x, s.y);
        EXPECT_EQ (grid->getScrollPosition(), s.position) << "y " << s.y;
        EXPECT_EQ (grid->getFirstVisibleRow(), s.position);
        // A repaint is expected exactly when the position changed.
        EXPECT_EQ (repaints.count > 0, s.position != before);
    }
}

TEST_F (StsGridTest, ThumbIsDrawnAndDraggedWithOneMapping)
{
    // Grab the thumb at its top edge and drop it where it is: nothing moves, at every position.
    for (int position = 0; position <= 32; ++position)
    {
        grid->scrollTo (position);
        const auto top = grid->getThumbTop();
        press (*grid, 390, top);
        // Dragging by zero pixels from the thumb top must map back to the same position, which
        // checks that drawing and dragging agree.
        drag (*grid, { 390, top }, 390, top);
        EXPECT_EQ (grid->getScrollPosition(), position) << "thumb top " << top;
    }

    grid->scrollTo (32);
    // At position 32 the top is 368 - 31 = 337, so the thumb's lower edge meets the bar's end.
    EXPECT_EQ (grid->getThumbTop(), 8 * 46 - 31) << "the thumb ends with the bar";
}

TEST_F (StsGridTest, DraggingARowPastAnEdgeScrollsOneRowPerEvent)
{
    auto& repaints = RepaintCounter::attachTo (*grid);
    const juce::Point<int> from (100, 300);
    // The press at x 100 is on a row, not the scroll bar, so the drags below act as a row drag.
    press (*grid, from.x, from.y);
    repaints.count = 0;

    // Each drag below the bottom edge scrolls one row, so three events give row 3.
    for (int i = 0; i < 3; ++i)
        drag (*grid, from, 100, 400);

    EXPECT_EQ (grid->getFirstVisibleRow(), 3);
    EXPECT_EQ (grid->getScrollPosition(), 3);
    EXPECT_GT (repaints.count, 0);

    drag (*grid, from, 100, 368);   // inside: nothing
    EXPECT_EQ (grid->getFirstVisibleRow(), 3);

    // Five events above the top scroll up three rows and then stop at 0.
    for (int i = 0; i < 5; ++i)
        drag (*grid, from, 100, -1);

    EXPECT_EQ (grid->getFirstVisibleRow(), 0);
    EXPECT_EQ (grid->getScrollPosition(), 0);
    wheel (*grid, 100, 10, -1.0f);
    // The position the drag left behind must stay in step with the view for the wheel to continue
    // from row 3's replacement, row 0.
    EXPECT_EQ (grid->getFirstVisibleRow(), 1) << "the wheel continues from the dragged place";
}


TEST_F (StsGridTest, PaintFillsTheSelectedRowAndDrawsTextsOnlyForExistingRows)
{
    grid->fillProgramGrid (1, 7);   // 3 rows
    const auto unselected = render (*grid, juce::Colours::black);
    grid->selectRow (1);
    const auto image = render (*grid, juce::Colours::black);

    // The fill covers x 0 to W - 18 - 15 and y 46 to 46 + 46 + 3 (3 pixels into the next row).
    auto filled = [&] (int x, int y) { return image.getPixelAt (x, y) != unselected.getPixelAt (x, y); };
    // The fill covers y 46 to 94 and x 0 to 366, checked at its edges from both sides.
    EXPECT_TRUE (filled (300, 46));
    EXPECT_TRUE (filled (300, 94));
    EXPECT_FALSE (filled (300, 95));
    EXPECT_FALSE (filled (300, 45));
    EXPECT_TRUE (filled (366, 60));
    EXPECT_FALSE (filled (367, 60));
    EXPECT_GT (image.getPixelAt (300, 76).getBlue(), unselected.getPixelAt (300, 76).getBlue());

    // Only without the embedded row picture is the fill a flat colour whose channels can be
    // checked.
    if (! Pictures::get (PictureId::gridRow).isValid())
    {
        // 0x22038FBE over black.
        EXPECT_NEAR (image.getPixelAt (300, 76).getGreen(), 19, 2);
        EXPECT_NEAR (image.getPixelAt (300, 76).getBlue(), 25, 2);
    }

    for (int place = 0; place < 3; ++place)
    {
        const auto y = place * 46;
        // Boxes where text is expected: the location starts at y + 5, and the name and category at
        // y + 24.
        EXPECT_TRUE (hasBrightPixel (image, { 7, y + 5, 70, 14 })) << "location of row " << place;
        EXPECT_TRUE (hasBrightPixel (image, { 7, y + 24, 60, 14 })) << "name of row " << place;
        EXPECT_TRUE (hasBrightPixel (image, { 170, y + 24, 60, 14 })) << "category of row " << place;
    }

    // Places 3 to 7 hold no rows, so nothing bright may be drawn there.
    for (int place = 3; place < 8; ++place)
        EXPECT_FALSE (hasBrightPixel (image, { 0, place * 46 + 3, 360, 43 })) << "no row at place " << place;

    // All rows fit: no scroll-bar track and no thumb.
    EXPECT_EQ (image.getPixelAt (390, 200).getARGB(), 0xFF000000u);
    // x 388 and y 15 would lie on the thumb at position 0.
    EXPECT_EQ (image.getPixelAt (388, 15).getARGB(), 0xFF000000u);
}

TEST_F (StsGridTest, PaintDrawsTheScrollBarTrackWhenTheListIsLonger)
{
    // 400 / 46 still gives 8 whole places, so the bar ends at 8 x 46 = 368.
    grid->setSize (400, 400);   // still 8 places: the bar ends at y 368
    const auto image = render (*grid, juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (388, 200).getARGB(), 0xFF1F2224u);
    EXPECT_EQ (image.getPixelAt (388, 380).getARGB(), 0xFF000000u) << "nothing under the bar";
    EXPECT_EQ (image.getPixelAt (399, 200).getARGB(), 0xFF000000u) << "the bar is 2 pixels narrower";
}

TEST_F (StsGridTest, PaintDrawsTheThumbAtTheScrollPosition)
{
    ASSERT_TRUE (Pictures::get (PictureId::gridThumb).isValid()) << "the thumb picture is not embedded";

    const auto track = juce::Colour (0xFF1F2224);
    auto image = render (*grid, juce::Colours::black);
    // At position 0 the thumb covers the top of the bar and the bottom shows the track colour; at
    // position 32 the thumb spans y 337 to 367, so the two swap.
    EXPECT_NE (image.getPixelAt (388, 15), track);
    EXPECT_EQ (image.getPixelAt (388, 350), track);

    grid->scrollTo (32);
    image = render (*grid, juce::Colours::black);
    EXPECT_EQ (image.getPixelAt (388, 15), track);
    EXPECT_NE (image.getPixelAt (388, 350), track);
}

TEST_F (StsGridTest, PaintShowsWhatChangedSinceTheLastPaintAndNothingElse)
{
    // Counts bright pixels in the name area of one place.
    const auto rowSize = [] (const juce::Image& image, int place)
    {
        int n = 0;
        for (int y = place * 46 + 24; y < place * 46 + 40; ++y)
            for (int x = 7; x < 160; ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
        return n;
    };
    // Pixel-by-pixel comparison; both images come from render at the same size.
    const auto same = [] (const juce::Image& a, const juce::Image& b)
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    };

    const auto firstPaint = render (*grid, juce::Colours::black);
    // Two renders with nothing changed must be identical.
    EXPECT_TRUE (same (firstPaint, render (*grid, juce::Colours::black)));

    // A program renamed in its group, the grid not told: the next paint shows it.
    auto record = makeProgram (0, 2);
    const char longName[] = "WWWWWWWWWWWWWWWW";
    std::copy (longName, longName + 16, record.begin() + ProgramRecord::nameOffset);
    processor.deviceModel.getGroup (0)->setProgram (2, record);
    const auto renamed = render (*grid, juce::Colours::black);
    // A name of 16 wide letters adds more than 50 bright pixels to place 2; place 1 must not
    // change.
    EXPECT_GT (rowSize (renamed, 2), rowSize (firstPaint, 2) + 50);
    EXPECT_EQ (rowSize (renamed, 1), rowSize (firstPaint, 1));

    // Selected, scrolled and painted over another background: each shows.
    grid->setSelectedRow (1);
    EXPECT_FALSE (same (renamed, render (*grid, juce::Colours::black)));
    grid->scrollTo (2);
    // After scrolling by 2 the renamed slot 2 is drawn at place 0.
    EXPECT_GT (rowSize (render (*grid, juce::Colours::black), 0), rowSize (firstPaint, 0) + 50);
    // The right edge next to the narrower bar is left unpainted, so the background shows there.
    EXPECT_EQ (render (*grid, juce::Colours::white).getPixelAt (399, 200), juce::Colours::white);

    // Painted at twice the pixels and again at one: the same as before.
    const auto before = render (*grid, juce::Colours::black);
    // 800 x 736 is the grid's 400 x 368 at scale 2.
    juce::Image doubled (juce::Image::ARGB, 800, 736, true);
    {
        juce::Graphics g (doubled);
        g.addTransform (juce::AffineTransform::scale (2.0f));
        grid->paintEntireComponent (g, false);
    }
    // Painting at scale 2 must leave nothing behind that changes the next paint at scale 1.
    EXPECT_TRUE (same (before, render (*grid, juce::Colours::black)));
}
