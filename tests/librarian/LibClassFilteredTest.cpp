#include <gtest/gtest.h>
#include "LibClassTestSupport.h"
#include "../controls/ControlMouse.h"

using namespace LibClassTestSupport;

// With a category chosen the list shows some records only, so a row's number
// is not its record's: a click, RENAME and DELETE act on the record shown.
namespace
{
const auto one = record (1, "One", 0), two = record (2, "Two", 3), three = record (3, "Three", 0),
           four = record (4, "Four", 3), five = record (5, "Five", 3);

struct FilteredPage : PageFixture
{
    FilteredPage()
    {
        fill ({ one, two, three, four, five });
        page->categorySelected (3);     // rows: Two, Four, Five
    }

    // A press and release on the row, as the mouse gives them.
    void click (int row)
    {
        const juce::Point<int> at { 50, row * 34 + 12 };
        list().mouseDown (ControlMouse::at (list(), at));
        list().mouseUp (ControlMouse::at (list(), at, {}));
        drainMessages();
    }

    ByteArray editBuffer()   { return processor.deviceModel.programGroup->getEditBuffer(); }
};
}

TEST (LibClassFiltered, ClickingARowMakesItsRecordTheCurrentProgram)
{
    FilteredPage f;
    ASSERT_EQ (f.list().getRowCount(), 3);

    struct Case { int row; ByteArray program; };
    for (const auto& c : { Case { 1, four }, Case { 2, five }, Case { 0, two } })
    {
        f.click (c.row);
        EXPECT_EQ (f.editBuffer(), c.program) << "row " << c.row;
    }
}

TEST (LibClassFiltered, RenameNamesTheRecordOfTheRow)
{
    FilteredPage f;
    f.click (1);
    f.press (LibClass::renameButton);

    EXPECT_EQ (f.promptText(), "Rename Four             : ");
    f.page->getPrompt()->nameField.setText ("Bass");
    f.answer (Answer::yes);

    EXPECT_EQ (f.list().getRecordName (3), "Bass            ");
    EXPECT_EQ (f.list().getRecordName (1), "Two             ");
    EXPECT_EQ (f.list().getRecordName (0), "One             ");
    EXPECT_EQ (f.list().getStore().category (3), 3);
}

TEST (LibClassFiltered, DeleteRemovesTheRecordOfTheRow)
{
    FilteredPage f;
    f.click (2);
    f.press (LibClass::deleteButton);

    EXPECT_EQ (f.promptText(), "Delete Five              ? ");
    f.answer (Answer::yes);

    EXPECT_EQ (recordsOf (f.list()), recordsOf ({ one, two, three, four }));
    EXPECT_EQ (f.list().getRowCount(), 2);
}

// ADD CURRENT of a program the library holds selects that program's own row:
// the filter's row when the filter shows it; otherwise the list shows every
// record again and the program's row is selected there.
TEST (LibClassFiltered, AddCurrentOfAHeldProgramSelectsItsOwnRow)
{
    struct Case { const char* name; ByteArray current; int record; int filterMode; int rows; };
    const Case cases[] =
    {
        { "shown by the filter", five, 4, 1, 3 },
        { "hidden by the filter", three, 2, 0, 5 },
    };

    for (const auto& c : cases)
    {
        FilteredPage f;
        f.click (1);                                    // Four, made current
        f.processor.deviceModel.programGroup->setEditBuffer (c.current);

        f.press (LibClass::addCurrentButton);

        EXPECT_TRUE (f.promptText().endsWith (" Program already exists in the library. ")) << c.name;
        EXPECT_EQ (f.list().getSelectedRecord(), c.record) << c.name;
        EXPECT_EQ (f.list().getFilterMode(), c.filterMode) << c.name;
        EXPECT_EQ (f.list().getRowCount(), c.rows) << c.name;
        EXPECT_EQ (f.editBuffer(), c.current) << c.name;
        EXPECT_EQ (f.list().getRecordCount(), 5) << c.name;
    }
}
