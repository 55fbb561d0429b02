/*
 * Drives the preset-bank page through the shared fixture and checks what each action leaves
 * behind. The fixture gives the page its own processor and 1000 x 528 bounds. Each action is a
 * press, a key, a menu choice or a dialog answer. What is checked is the list, the host's program
 * group and the processor's current program. The PluginBank fixture hooks a Recorder to the list,
 * so every list event code lands in recorder.events, which a test clears before the action it
 * checks. Helpers click the list at pixel points and write named records into host slots.
 */
#include "PluginBankTestSupport.h"
#include "controls/MouseAndRepaintProbe.h"

using namespace PluginBankTestSupport;
using namespace LibraryTestRecords;

namespace
{
    struct PluginBank : BankPageFixture
    {
        // Registered in the constructor so the events of a test's very first action are already
        // captured.
        PluginBank()
        {
            page.getList().addListener (&recorder);
        }

        // Sends a mouse-down carrying the left or right button modifier, then a mouse-up at the
        // same point with no modifiers, so one call is one whole click.
        void pressList (int x, int y, bool right = false)
        {
            auto& list = page.getList();
            const auto mods = right ? juce::ModifierKeys::rightButtonModifier : juce::ModifierKeys::leftButtonModifier;
            list.mouseDown (ControlProbe::mouseAt (list, x, y, false, mods));
            list.mouseUp (ControlProbe::mouseAt (list, x, y, false, {}));
        }

        // The record's first argument is slot + 100, so each named slot holds bytes that differ
        // from every other slot's.
        void name (int slot, const char* text, int category = 0)
        {
            hostGroup().setProgram (slot, record (slot + 100, text, category));
        }

        Recorder recorder;
    };

    // Stands in for the library window: it keeps the id of each click and ignores pointer enter
    // and exit.
    struct DoneListener : LibButListener
    {
        std::vector<int> clicks;
        void libButClicked (LibBut*, int id) override { clicks.push_back (id); }
        void libButMouseEnter (LibBut*, int) override {}
        void libButMouseExit (LibBut*, int) override {}
    };
}

TEST_F (PluginBank, ButtonsAndListAsTheWindowShowsThem)
{
    // Each row is a button as a freshly built page shows it; APPLY sits at x -880, off the page,
    // and is hidden.
    struct Row { int index; const char* caption; int id; juce::Rectangle<int> bounds; bool visible; };
    const Row rows[] =
    {
        { Plugin_Bank::loadButton,       "LOAD",        1211, { 880,  10, 100, 34 }, true },
        { Plugin_Bank::saveButton,       "SAVE",        1209, { 880,  50, 100, 34 }, true },
        { Plugin_Bank::applyButton,      "APPLY",       1206, { -880, 438, 100, 34 }, false },
        { Plugin_Bank::renameButton,     "RENAME",      1203, { 880, 398, 100, 34 }, false },   // nothing selected
        { Plugin_Bank::setCurrentButton, "SET CURRENT", 1316, { 880, 358, 100, 34 }, true },
        { Plugin_Bank::doneButton,       "DONE",        1201, { 880, 488, 100, 34 }, true },
    };

    for (const auto& r : rows)
    {
        auto& b = page.getButton (r.index);
        EXPECT_EQ (b.getCaption(), r.caption);
        EXPECT_EQ (b.getId(), r.id);
        EXPECT_EQ (b.getBounds(), r.bounds) << r.caption;
        EXPECT_EQ (b.isVisible(), r.visible) << r.caption;
    }

    // The list is 510 high and rows are 34 high, so 510 / 34 = 15 of the 40 rows are in view.
    EXPECT_EQ (page.getList().getBounds(), juce::Rectangle<int> (20, 10, 334, 510));
    EXPECT_EQ (page.getList().getRowCount(), 40);
    EXPECT_EQ (page.getList().getRowsInView(), 15);
}

TEST_F (PluginBank, PressingARowMakesItsSlotTheHostsProgram)
{
    struct Case { int x, y; bool right; std::vector<int> events; int slot; };
    // The row is y / 34, so y 4 * 34 + 10 = 146 hits row 4 and y 7 * 34 + 30 = 268 still hits row
    // 7. A left press reports code 65 alone; a right press adds 88 at x 230 or 240 and 90 at x
    // 100.
    const Case cases[] =
    {
        { 100, 4 * 34 + 10, false, { 65 }, 4 },      // the row numbered 5
        { 240, 2 * 34 + 1,  true,  { 65, 88 }, 2 },  // right of both columns
        { 100, 7 * 34 + 30, true,  { 65, 90 }, 7 },
        { 230, 0,           true,  { 65, 88 }, 0 },
    };

    for (const auto& c : cases)
    {
        recorder.events.clear();
        pressList (c.x, c.y, c.right);
        // The events are compared as whole vectors, so both their order and their count matter.
        EXPECT_EQ (recorder.events, c.events) << c.x << "," << c.y;
        EXPECT_EQ (page.getList().getSelectedSlot(), c.slot);
        EXPECT_EQ (processor.getCurrentProgram(), c.slot);
        // RENAME appears once a row is selected, unlike on the fresh page.
        EXPECT_TRUE (page.getButton (Plugin_Bank::renameButton).isVisible());
    }

    // The scroll bar's strip selects nothing.
    recorder.events.clear();
    pressList (290, 50);
    EXPECT_TRUE (recorder.events.empty());
}

TEST_F (PluginBank, UpAndDownKeysMoveTheSelectionWithoutScrolling)
{
    struct Step { int row; int selectedAfter; bool reported; };
    // Rows outside 0 to 39 (here -1 and 40) leave the selection where it was and report nothing.
    // Each row in range reports exactly one event. The view keeps row 0 at the top even when row
    // 15 or 39 is chosen.
    const Step steps[] =
    {
        { 0, 0, true },       // Down with nothing selected
        { -1, 0, false },     // Up on the first row
        { 14, 14, true },
        { 15, 15, true },     // below the last row in view
        { 40, 15, false },
        { 39, 39, true },
    };

    for (const auto& s : steps)
    {
        recorder.events.clear();
        page.getList().selectRow (s.row);
        EXPECT_EQ (page.getList().getSelectedRow(), s.selectedAfter) << s.row;
        EXPECT_EQ (recorder.events.size(), s.reported ? 1u : 0u) << s.row;
        EXPECT_EQ (page.getList().getFirstVisibleRow(), 0);
    }

    // Each reported selection also set the host's program, so the last one, row 39, is current.
    EXPECT_EQ (processor.getCurrentProgram(), 39);
}

TEST_F (PluginBank, TheHostsProgramIsShownWithoutBeingReported)
{
    struct Case { int hostProgram; int firstVisible; };
    // The host's program is put at the top unless that would run past the end: 40 rows minus 15 in
    // view caps the first visible row at 25. So 30 and 39 both show from row 25, while 3 shows
    // from row 3.
    const Case cases[] = { { 30, 25 }, { 3, 3 }, { 39, 25 }, { 0, 0 } };

    for (const auto& c : cases)
    {
        processor.setCurrentProgram (c.hostProgram);
        page.revealHostProgram();
        EXPECT_EQ (page.getList().getSelectedSlot(), c.hostProgram);
        EXPECT_EQ (page.getList().getFirstVisibleRow(), c.firstVisible) << c.hostProgram;
        EXPECT_EQ (page.getList().getScrollPosition(), c.firstVisible) << "the thumb shows the view";
        EXPECT_TRUE (page.getButton (Plugin_Bank::renameButton).isVisible());
    }

    // None of the four reveals reached the recorder.
    EXPECT_TRUE (recorder.events.empty());
}

TEST_F (PluginBank, TheLoadMenuListsFilesAndGroupsAndCopiesAGroup)
{
    std::vector<std::pair<int, juce::String>> items;

    // Ids 11, 10 and 14 open files, and id 100 + n loads bank n; banks 0 to 4 are listed as user
    // banks and 5 to 9 as factory banks.
    const auto menu = page.buildLoadMenu();

    // Separators are kept as "-" with id 0, so the whole layout compares as one vector.
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        items.push_back ({ it.getItem().itemID, it.getItem().isSeparator ? "-" : it.getItem().text });

    const std::vector<std::pair<int, juce::String>> expected
    {
        { 11, "Load Single Preset File" }, { 10, "Load Preset Bank File" }, { 0, "-" },
        { 14, "Load Program Group from File" }, { 0, "-" },
        { 100, "Load From User Bank 0" }, { 101, "Load From User Bank 1" }, { 102, "Load From User Bank 2" },
        { 103, "Load From User Bank 3" }, { 104, "Load From User Bank 4" }, { 0, "-" },
        { 105, "Load From Factory Bank 5" }, { 106, "Load From Factory Bank 6" }, { 107, "Load From Factory Bank 7" },
        { 108, "Load From Factory Bank 8" }, { 109, "Load From Factory Bank 9" },
    };
    EXPECT_EQ (items, expected);

    // Id 107 copies each of the 40 programs of the device model's group 7 into the host's group.
    page.loadMenuChosen (107);
    const auto& factory7 = *processor.deviceModel.getGroup (7);

    for (int slot = 0; slot < 40; ++slot)
        EXPECT_EQ (hostGroup().getProgram (slot), factory7.getProgram (slot)) << slot;

    EXPECT_EQ (hostGroup().getNumPrograms(), 40);

    // Taken after the copy, so only the effect of id 0 is compared.
    const auto before = hostState();
    page.loadMenuChosen (0);   // dismissed
    EXPECT_EQ (hostState(), before);
}

TEST_F (PluginBank, TheSaveMenuNamesTheCurrentProgram)
{
    name (6, "Warm Pad");
    processor.setCurrentProgram (6);

    std::vector<std::pair<int, juce::String>> items;
    // The program index passed in picks whose name goes into item 21's text; item 20 saves the
    // whole bank.
    const auto menu = page.buildSaveMenu (processor.getCurrentProgram());
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        items.push_back ({ it.getItem().itemID, it.getItem().text });

    EXPECT_EQ (items, (std::vector<std::pair<int, juce::String>> { { 21, "Save Warm Pad Preset as" },
                                                                   { 20, "Save Preset Bank as" } }));
}

// RENAME, then the prompt's buttons: the name and category each answer leaves.
TEST_F (PluginBank, RenameAnswers)
{
    // The text typed into the prompt, the category menu id chosen and the button pressed, then the
    // name and category expected in slot 9.
    struct Case
    {
        const char* typed; int chosenMenuId; const char* button;
        const char* name; int category;
    };

    const Case cases[] =
    {
        { "Bright Keys", 0,  "OK",     "Bright Keys", 2 },   // category kept as it was
        { "Bright Keys", 9,  "OK",     "Bright Keys", 8 },
        { "",            13, "OK",     "Old Name",    12 },  // empty name: the category still changes
        { "A Name Longer Than Sixteen", 0, "OK", "A Name Longer Th", 2 },
        { "Other",       9,  "CANCEL", "Old Name",    2 },
    };

    for (const auto& c : cases)
    {
        // Slot 9 is reset to "Old Name", category 2, for each case, so no case depends on an
        // earlier one.
        name (9, "Old Name", 2);
        page.getList().selectRow (9);
        page.getButton (Plugin_Bank::renameButton).sendClick();

        ASSERT_TRUE (promptShown());
        auto& prompt = *page.getPrompt();
        EXPECT_EQ (prompt.getMessageText(), "Rename Old Name:");
        EXPECT_EQ (prompt.getNameText(), "Old Name");
        // Category 2 shows as SYNTH.
        EXPECT_EQ (prompt.getCategoryText(), "SYNTH");
        EXPECT_EQ (prompt.getBounds(), page.getLocalBounds());

        prompt.nameField.setText (c.typed, false);
        // Menu id n picks category n - 1, so 9 gives 8 and 13 gives 12; id 0 keeps the category as
        // it was.
        prompt.categoryMenuChosen (c.chosenMenuId);
        (juce::String (c.button) == "OK" ? prompt.okButton : prompt.cancelButton).sendClick();

        EXPECT_FALSE (prompt.isVisible());
        // A closed prompt is hidden and parked at (-100, -100), 50 by 50.
        EXPECT_EQ (prompt.getBounds(), juce::Rectangle<int> (-100, -100, 50, 50));
        // Names are cut to 16 characters, as in "A Name Longer Th".
        EXPECT_EQ (hostGroup().getProgramName (9), c.name) << c.typed << " " << c.button;
        // Byte 93 of a program holds its category.
        EXPECT_EQ (hostGroup().getProgram (9)[93], c.category) << c.typed << " " << c.button;
    }
}

TEST_F (PluginBank, RenameWithoutASelectionAsksNothing)
{
    // Called straight after construction, with no row selected.
    page.askRename();
    EXPECT_FALSE (promptShown());
}

TEST_F (PluginBank, SetCurrentStoresTheEditBufferUnderANewNameInTheChosenSlot)
{
    name (11, "Slot Twelve");
    processor.setCurrentProgram (3);
    // Its other bytes come from record 55 and its category is 4; the name starts with three
    // dashes.
    hostGroup().setEditBuffer (record (55, "---Init", 4));

    page.getButton (Plugin_Bank::setCurrentButton).sendClick();
    auto* dialog = page.getSetCurrentDialog();
    ASSERT_NE (dialog, nullptr);
    EXPECT_TRUE (dialog->isVisible());
    EXPECT_EQ (dialog->getBounds(), page.getLocalBounds());
    // A name starting with "---" is proposed as "Untitled".
    EXPECT_EQ (dialog->getNameText(), "Untitled");
    // The target slot starts at the host's current program, 3.
    EXPECT_EQ (dialog->getTargetSlot(), 3);

    // Slot menu id 1000 + n picks slot n, so 1011 picks slot 11, shown numbered from one as "12"
    // with its name.
    dialog->slotMenuChosen (1011);
    EXPECT_EQ (dialog->getSlotText(), "12    Slot Twelve");

    dialog->nameField.setText ("Lead 2", false);
    dialog->okButton.sendClick();

    auto expected = record (55, "Lead 2", 4);
    // OK writes the edit buffer into slot 11 with only the name replaced, keeping record 55's
    // bytes and category 4, and makes slot 11 current.
    EXPECT_EQ (hostGroup().getProgram (11), expected);
    EXPECT_EQ (processor.getCurrentProgram(), 11);
    EXPECT_FALSE (dialog->isVisible());
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (-100, -100, 50, 50));
}

TEST_F (PluginBank, SetCurrentCancelledChangesNothing)
{
    processor.setCurrentProgram (5);
    const auto before = hostState();

    page.showSetCurrentDialog();
    auto* dialog = page.getSetCurrentDialog();
    // 1020 picks slot 20; 999 and 1040 are not slot ids and leave it at 20.
    dialog->slotMenuChosen (1020);
    dialog->slotMenuChosen (999);    // not a slot: ignored
    dialog->slotMenuChosen (1040);
    EXPECT_EQ (dialog->getTargetSlot(), 20);
    dialog->cancelButton.sendClick();

    EXPECT_EQ (hostState(), before);
    EXPECT_EQ (processor.getCurrentProgram(), 5);
    EXPECT_FALSE (dialog->isVisible());
}

TEST_F (PluginBank, SetCurrentProposesTheCurrentProgramsName)
{
    struct Case { const char* editBufferName; const char* proposed; };
    // Only names starting with three dashes become "Untitled", so "-- Two" is kept; sixteen spaces
    // are proposed as an empty name.
    const Case cases[] = { { "Warm Pad", "Warm Pad" }, { "---", "Untitled" }, { "--- Basic", "Untitled" },
                           { "                ", "" }, { "-- Two", "-- Two" } };

    for (const auto& c : cases)
    {
        hostGroup().setEditBuffer (record (1, c.editBufferName));
        // Reopened for each case, so each proposal reads the edit buffer just set.
        page.showSetCurrentDialog();
        EXPECT_EQ (page.getSetCurrentDialog()->getNameText(), c.proposed) << c.editBufferName;
    }
}

TEST_F (PluginBank, DoubleClickingTheListPressesDone)
{
    DoneListener window;
    page.getButton (Plugin_Bank::doneButton).addListener (&window);

    auto& list = page.getList();
    // A double click at (100, 40), on row 1, makes DONE tell its listeners its id 1201, as a click
    // on it would.
    list.mouseDoubleClick (ControlProbe::mouseAt (list, 100, 40));
    EXPECT_EQ (window.clicks, std::vector<int> { 1201 });
}

TEST_F (PluginBank, TheHintLineFollowsThePointer)
{
    auto& save = page.getButton (Plugin_Bank::saveButton);
    // Entering SAVE shows its hint, and leaving it empties the hint line again.
    ControlProbe::enter (save, 5, 5);
    EXPECT_EQ (page.getHintText(), "Save the current preset or preset bank.");
    ControlProbe::leave (save, 5, 5);
    EXPECT_EQ (page.getHintText(), "");
}
