/*
 * Drives each menu item's action directly through MainComp's chosen-item methods on a fresh
 * MenuTestRig, without opening real menus. Each test then checks what changed: the host group's
 * edit buffer, the program groups, the preferences, the posted state codes and the SysEx the
 * emulator received. rig.named() captures the names a toolbar menu would show at that moment and
 * is passed in along with the item id.
 */
#include "MenuTestRig.h"
#include "controls/grid/StsGrid.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/LCD_Comp.h"
#include "editor/menus/MenuItemList.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/programs/DZR_Program.h"

#include "../controls/ControlEmulatorSupport.h"

using namespace MenuTest;

// What each item of the toolbar's menus and of the category menu does.

TEST (MenuToolbarActions, LoadSingleProgramReplacesTheEditBufferOnlyWhenAFileYieldsAProgram)
{
    // Only the properly framed SysEx file yields a program. A raw record, a three-byte message and
    // a cancelled dialog all leave the edit buffer and the codes as they were, and every case
    // shows the same dialog title.
    struct Case { const char* name; juce::MemoryBlock bytes; bool loads; };
    const auto wanted = record (4, "From File");
    const Case cases[] =
    {
        { "dump.p5_p", SysExPacking::packSysEx7 (wanted), true },
        { "raw.syx", juce::MemoryBlock (wanted.data(), wanted.size()), false },   // no F0 ... F7 message
        { "short.syx", juce::MemoryBlock ("\xF0\x01\xF7", 3), false },
        { "cancelled", {}, false },
    };

    for (const auto& c : cases)
    {
        // Each case gets its own rig, so codes and dialog titles cannot carry over from one case
        // to the next.
        MenuTestRig rig;
        const auto before = rig.hostGroup().getEditBuffer();
        // Answering the dialog with an empty File cancels it.
        rig.answerDialogsWith (juce::String (c.name) == "cancelled" ? juce::File() : writeFile (c.name, c.bytes));

        rig.main->mainMenuChosen (1, rig.named());
        rig.settle();

        EXPECT_EQ (rig.hostGroup().getEditBuffer(), c.loads ? wanted : before) << c.name;
        EXPECT_EQ (rig.takeCodes(), c.loads ? std::vector<int> { editBufferChanged } : std::vector<int>()) << c.name;
        EXPECT_EQ (rig.dialogTitles, juce::StringArray ("Load Single Dorizar~5/10 Program")) << c.name;
    }
}

TEST (MenuToolbarActions, AboutItemOpensTheAboutBox)
{
    MenuTestRig rig;
    rig.main->mainMenuChosen (3, rig.named());
    EXPECT_TRUE (rig.main->aboutOpen);
}

TEST (MenuToolbarActions, MenusNameTheEditBufferAndTheHostProgram)
{
    MenuTestRig rig;
    rig.hostGroup().setEditBuffer (record (1, "Edit Me"));
    rig.hostGroup().setProgram (0, record (2, "Host Zero"));
    rig.device().hostProgramIndex = -1;

    // record pads names to 16 characters, so "Edit Me" shows with nine trailing blanks.
    EXPECT_EQ (listMenuItems (rig.main->buildMainMenu (rig.named()))[1].text, "Save Edit Me         ");
    EXPECT_EQ (listMenuItems (rig.main->buildEditMenu (rig.named()))[0].text, "Copy Program: Edit Me         ");
    // With hostProgramIndex at -1, the send menu names host program 0.
    EXPECT_EQ (listMenuItems (rig.main->buildSendMenu (rig.named()))[1].text, "FX Bank Preset: Host Zero");
    EXPECT_EQ (rig.device().hostProgramIndex.load(), 0);   // a negative index is read as 0 and kept

    rig.device().hostProgramIndex = 7;
    rig.hostGroup().setProgram (7, record (3, "Host Seven"));
    EXPECT_EQ (listMenuItems (rig.main->buildSendMenu (rig.named()))[1].text, "FX Bank Preset: Host Seven");
}

TEST (MenuToolbarActions, SendItemsRefreshTheViewsAndSendTheEditBufferToTheInstrument)
{
    struct Case { int id; int hostIndex; };
    // Id 1 sends the edit buffer as it is. Id 2 first copies the host program at hostProgramIndex
    // into the edit buffer, with an index of -1 reading slot 0.
    const Case cases[] = { { 1, 0 }, { 2, 5 }, { 2, -1 } };

    for (const auto& c : cases)
    {
        MenuTestRig rig;
        ASSERT_TRUE (rig.link.isConnected());
        rig.hostGroup().setEditBuffer (record (1, "Current"));
        // jmax stores the host program in slot 0 for the -1 case, because that is the slot id 2
        // reads.
        rig.hostGroup().setProgram (juce::jmax (0, c.hostIndex), record (9, "Host Program"));
        rig.device().hostProgramIndex = c.hostIndex;
        const auto expected = c.id == 1 ? record (1, "Current") : record (9, "Host Program");

        rig.main->sendMenuChosen (c.id, rig.named());

        EXPECT_EQ (rig.hostGroup().getEditBuffer(), expected) << c.id;
        EXPECT_EQ (rig.takeCodes(), std::vector<int> { editBufferChanged }) << c.id;
        // receivedSysEx is read only after syncInstrument succeeds.
        ASSERT_TRUE (rig.link.syncInstrument());
        EXPECT_EQ (rig.link.receivedSysEx(), std::vector<ByteArray> { editBufferDump (expected) }) << c.id;
    }
}

TEST (MenuToolbarActions, ModelItemsStoreTheModelInThePreferences)
{
    MenuTestRig rig;
    struct Case { int id; int stored; };
    // All cases run in order on one rig. Id 2 stores 1; once id 1 has stored 0, ids 3 and 0 must
    // leave it at 0.
    const Case cases[] = { { 2, 1 }, { 1, 0 }, { 3, 0 }, { 0, 0 } };

    for (const auto& c : cases)
    {
        rig.main->modelMenuChosen (c.id);
        EXPECT_EQ (rig.device().getPreferenceInt (PreferencesLayout::panelModel), c.stored) << c.id;
    }

    rig.main->modelMenuChosen (2);
    const auto prefs = rig.device().getPreferencesCopy();
    const auto* b = static_cast<const juce::uint8*> (prefs.getData());
    EXPECT_EQ (ByteArray (b + 32, b + 36), (ByteArray { 0, 0, 0, 1 }));   // big-endian at bytes 32-35
}

TEST (MenuToolbarActions, SelectProgramByNameOpensTheFinder)
{
    MenuTestRig rig;
    rig.main->editMenuChosen (1315, rig.named());
    EXPECT_TRUE (rig.main->finderOpen);
}

TEST (MenuToolbarActions, CategoryOfAStoredProgramIsWrittenToItsByteAndEveryGridIsTold)
{
    // The stored byte is the menu id minus 1, written at byte 93 of the record. For example, id 8
    // stores 7, which the grid shows as "Sync", the eighth name.
    struct Case { int id; int stored; const char* shown; };
    const Case cases[] =
    {
        { 1, 0, "- Not Assigned -" },
        { 8, 7, "Sync" },
        { 20, 19, "User 4" },
        { 21, 20, "*/*" },     // the six unnamed items stay in range of every table
        { 26, 25, "*/*" },
    };

    for (const auto& c : cases)
    {
        MenuTestRig rig;
        rig.group (3).setProgram (17, record (1, "Target"));
        // Slot 18 is checked afterwards to show that only slot 17 was written.
        rig.group (3).setProgram (18, record (2, "Neighbour"));

        rig.main->categoryMenuChosen (c.id, 88, 3, 17);

        auto expected = record (1, "Target");
        expected[93] = (juce::uint8) c.stored;
        EXPECT_EQ (rig.group (3).getProgram (17), expected) << c.id;
        EXPECT_EQ (rig.group (3).getProgram (18), record (2, "Neighbour")) << c.id;
        EXPECT_EQ (rig.takeCodes(), std::vector<int> { groupDataChanged }) << c.id;

        auto& grid = rig.main->banksPanel->getGrid();
        // The grid is refilled for group 3 so that row 17 reads the category from the changed
        // record.
        grid.fillProgramGrid (StsGrid::groupList, 3);
        EXPECT_EQ (grid.getRowTexts (17).category, c.shown) << c.id;
    }
}

TEST (MenuToolbarActions, CategoryIdsOutsideTheMenuAndSlotsOutsideAGroupChangeNothing)
{
    struct Case { int id, group, program; };
    // Ids 0 and 27 fall outside the menu's 1 to 26. Groups -1 and 10 and slots -1 and 40 fall
    // outside a group. Every case must leave the group store and the code queue untouched.
    const Case cases[] = { { 0, 0, 0 }, { 27, 0, 0 }, { 5, -1, 0 }, { 5, 10, 0 }, { 5, 0, 40 }, { 5, 0, -1 } };

    for (const auto& c : cases)
    {
        MenuTestRig rig;
        const auto before = rig.device().buildGroupStore();

        rig.main->categoryMenuChosen (c.id, 88, c.group, c.program);

        EXPECT_TRUE (rig.device().buildGroupStore() == before) << c.id << " " << c.group << " " << c.program;
        EXPECT_TRUE (rig.takeCodes().empty());
    }
}

// With 89 as the second argument and the write dialog open, the choice goes only to the dialog's
// display: id 24 shows as category 23, while the groups and codes stay unchanged.
TEST (MenuToolbarActions, CategoryForTheWriteDialogShowsOnItsDisplayOnly)
{
    MenuTestRig rig;
    const auto before = rig.device().buildGroupStore();
    rig.main->writeDialog = std::make_unique<WriteSnd> (rig.link.getProcessor(), 0, 0, "Name", 1);
    rig.main->writeDialogOpen = true;

    rig.main->categoryMenuChosen (24, 89, 0, 0);

    EXPECT_EQ (rig.main->writeDialog->getProgramDisplay().getCategory(), 23);
    EXPECT_TRUE (rig.device().buildGroupStore() == before);
    EXPECT_TRUE (rig.takeCodes().empty());

    rig.main->closeWriteDialog();
}
