/*
 * Exercises the main component's banks-panel handlers: grid row choices, right clicks, the program
 * menu, the group menu and group file loads. Each case builds its own MenuTestRig with a fresh
 * device model. takeCodes returns the state codes posted since the last call, and
 * ControlEmulator::sent returns the MIDI messages the instrument received. answerDialogsWith sets
 * the file that file dialogs return, with an empty answer meaning cancelled. settle is called
 * after each file load before anything is checked.
 */
#include "MenuTestRig.h"
#include "controls/grid/GridCode.h"
#include "controls/grid/StsGrid.h"
#include "editor/banks/BankComp.h"
#include "editor/menus/MenuItemList.h"
#include "engine/programs/FactoryPrograms.h"
#include "librarian/files/ProgramGroupFileFormat.h"

#include "../controls/ControlEmulatorSupport.h"
#include "../controls/ControlMouse.h"

using namespace MenuTest;

// What the banks panel's menus and its grid's row events do.

namespace
{
// Gives every slot its own seed (seed + slot) and name, so that any copy into the wrong slot shows
// up as a mismatch.
void fillGroup (Bank_Program& group, int seed)
{
    for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
        group.setProgram (slot, record (seed + slot, ("Slot " + juce::String (slot)).toRawUTF8()));
}

// Repeats one program in every slot. This is the image the test expects from a user group after
// the initialise item.
ByteArray groupOf (const ByteArray& program)
{
    ByteArray all;
    for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
        all.insert (all.end(), program.begin(), program.end());
    return all;
}
}

TEST (MenuBanksActions, ChoosingARowSelectsTheProgramOnTheInstrumentOrOnlyInTheEditor)
{
    // With useLoadedData false, the choice is sent to the instrument as controller 32 carrying
    // group 6, then program change 23. With it true, nothing is sent, but the edit buffer still
    // takes the slot and posts one editBufferChanged.
    for (bool useLoadedData : { false, true })
    {
        MenuTestRig rig;
        ASSERT_TRUE (rig.link.isConnected());
        fillGroup (rig.group (6), 100);
        rig.device().useLoadedData = useLoadedData;
        auto& grid = rig.main->banksPanel->getGrid();
        grid.fillProgramGrid (StsGrid::groupList, 6);

        grid.selectRow (23);   // reports the row choice to the main component

        EXPECT_EQ (rig.device().currentGroup.load(), 6);
        EXPECT_EQ (rig.device().currentProgram.load(), 23);
        EXPECT_EQ (rig.hostGroup().getEditBuffer(), rig.group (6).getProgram (23));
        EXPECT_EQ (rig.takeCodes(), std::vector<int> { editBufferChanged });

        const auto sent = ControlEmulator::sent (rig.link);
        const auto expected = useLoadedData ? std::vector<ByteArray>() : std::vector<ByteArray> { { 0xB0, 32, 6 }, { 0xC0, 23 } };
        EXPECT_EQ (sent, expected);
    }
}

TEST (MenuBanksActions, RightClicksSetTheCurrentSlotBeforeTheirMenuOpens)
{
    struct Case { int x; int code; };
    // With column widths 50, 140 and 100, x 80 lies in the second column and counts as a row
    // click. x 300 lies past 290, the end of the third column, and counts as a category click.
    const Case cases[] = { { 80, GridCode::rowRightClicked }, { 300, GridCode::categoryClicked } };

    for (const auto& c : cases)
    {
        MenuTestRig rig;
        rig.device().useLoadedData = true;
        auto& grid = rig.main->banksPanel->getGrid();
        grid.setColumnWidths ({ 50, 140, 100, 0 });
        grid.setDefaults();
        grid.setBounds (0, 0, 420, 8 * grid.getRowHeight());
        grid.fillProgramGrid (StsGrid::groupList, 2);

        // y = 2 * row height + 5 falls inside row 2, so both cases expect slot 2 of group 2 to
        // become current.
        grid.mouseDown (ControlMouse::right (grid, { c.x, 2 * grid.getRowHeight() + 5 }));
        // Closes the context menu the right click opened, so that no popup is left behind when the
        // rig is destroyed.
        juce::PopupMenu::dismissAllActiveMenus();

        EXPECT_EQ (grid.getGridCode(), c.code);
        EXPECT_EQ (rig.device().currentGroup.load(), 2);
        EXPECT_EQ (rig.device().currentProgram.load(), 2);
    }
}

TEST (MenuBanksActions, EventsOfAnotherGridAreIgnored)
{
    MenuTestRig rig;
    StsGrid other (rig.link.getProcessor());
    // This grid is not the banks panel's own grid, so the main component must drop its row event
    // even though it is a listener.
    other.addListener (rig.main.get());
    other.fillProgramGrid (StsGrid::groupList, 4);
    const auto before = rig.hostGroup().getEditBuffer();

    other.selectRow (5);

    EXPECT_EQ (rig.device().currentGroup.load(), 0);
    EXPECT_EQ (rig.device().currentProgram.load(), 0);
    EXPECT_EQ (rig.hostGroup().getEditBuffer(), before);
    EXPECT_TRUE (rig.takeCodes().empty());
}

TEST (MenuBanksActions, ProgramMenuCopiesThatSlotAndPastesIntoAnother)
{
    MenuTestRig rig;
    rig.hostGroup().setEditBuffer (record (1, "Edit Buffer"));
    rig.group (1).setProgram (4, record (2, "Copied Slot"));
    rig.group (8).setProgram (30, record (3, "Pasted Over"));

    // Item 1 copies group 1 slot 4 to the clipboard. The menus built for group 8 slot 30 then name
    // the copied program in the paste item and the target's own program in the copy item.
    rig.main->programMenuChosen (1, 1, 4);
    EXPECT_TRUE (rig.takeCodes().empty());   // copying a slot changes nothing
    EXPECT_EQ (listMenuItems (rig.main->buildProgramMenu (8, 30))[1].text, "Paste Copied Slot     ");
    EXPECT_EQ (listMenuItems (rig.main->buildProgramMenu (8, 30))[0].text, "Copy Program: Pasted Over");

    rig.main->programMenuChosen (2, 8, 30);

    EXPECT_EQ (rig.group (8).getProgram (30), record (2, "Copied Slot"));
    EXPECT_EQ (rig.hostGroup().getEditBuffer(), record (1, "Edit Buffer"));
    // Pasting leaves the edit buffer as it was, yet posts editBufferChanged after
    // groupDataChanged. Nothing goes to the instrument.
    EXPECT_EQ (rig.takeCodes(), (std::vector<int> { groupDataChanged, editBufferChanged }));
    EXPECT_TRUE (ControlEmulator::sent (rig.link).empty());
}

TEST (MenuBanksActions, LoadProgramPutsTheFilesProgramIntoTheSlot)
{
    MenuTestRig rig;
    const auto loaded = record (5, "Loaded");
    // The file holds one program and is built by ProgramGroupFileFormat::image; item 4 then loads
    // it into group 3 slot 12.
    rig.answerDialogsWith (writeFile ("slot.syx", ProgramGroupFileFormat::image ({ loaded }, 3)));   // a program dump counts too
    const auto editBuffer = rig.hostGroup().getEditBuffer();

    rig.main->programMenuChosen (4, 3, 12);
    rig.settle();

    EXPECT_EQ (rig.group (3).getProgram (12), loaded);
    EXPECT_EQ (rig.hostGroup().getEditBuffer(), editBuffer);
    EXPECT_EQ (rig.takeCodes(), (std::vector<int> { groupDataChanged, editBufferChanged }));

    // An empty answer stands for a cancelled dialog, which must post no codes.
    rig.answerDialogsWith ({});
    rig.main->programMenuChosen (4, 3, 13);
    rig.settle();
    EXPECT_TRUE (rig.takeCodes().empty());
}

TEST (MenuBanksActions, GroupMenuInitialisesUserGroupsAndLoadsFactoryGroups)
{
    struct Case { int group; int id; bool changes; int factory; };
    // Id 99 initialises user groups 0 to 4 with the basic program and does nothing to group 5. Ids
    // 100 to 104 load factory group id − 100, so id 104 on group 9 gives factory group 4. Ids 98
    // and 105 change nothing.
    const Case cases[] =
    {
        { 0, 99, true, -1 },
        { 4, 99, true, -1 },
        { 5, 99, false, -1 },    // a factory group has no initialise item
        { 7, 101, true, 1 },     // "User Bank 2" gives the second factory group
        { 2, 100, true, 0 },
        { 9, 104, true, 4 },
        { 3, 105, false, -1 },
        { 3, 98, false, -1 },
    };

    for (const auto& c : cases)
    {
        MenuTestRig rig;
        fillGroup (rig.group (c.group), 50);
        const auto before = rig.group (c.group).getProgramData();
        rig.main->groupMenuChosen (c.id, c.group);

        const auto expected = ! c.changes ? before
                            : c.factory < 0 ? groupOf (FactoryPrograms::basicProgram())
                                            : FactoryPrograms::factoryGroup (c.factory);
        EXPECT_EQ (rig.group (c.group).getProgramData(), expected) << c.group << " " << c.id;
        EXPECT_EQ (rig.takeCodes(), c.changes ? std::vector<int> { groupDataChanged } : std::vector<int>()) << c.id;
    }
}

TEST (MenuBanksActions, GroupFileLoadsGiveTheNamedGroupTheFilesDumps)
{
    struct Case { int id; int group; int dumps; };
    // Id 100 + g names group g, whichever group the dumps came from, so 109 loads group 9.
    const Case cases[] = { { 100, 0, 40 }, { 104, 4, 3 }, { 105, 5, 40 }, { 109, 9, 45 } };

    for (const auto& c : cases)
    {
        MenuTestRig rig;
        fillGroup (rig.group (c.group), 7);
        std::vector<ByteArray> programs;
        for (int k = 0; k < c.dumps; ++k)
            programs.push_back (record (200 + k));

        rig.answerDialogsWith (writeFile ("group.p5_b", ProgramGroupFileFormat::image (programs, 0)));
        auto expected = rig.group (c.group).getProgramData();
        // Only the first min(dumps, 40) programs are used, each 128 bytes long. With 3 dumps only
        // slots 0 to 2 change; with 45, dumps 40 to 44 are dropped.
        for (int k = 0; k < juce::jmin (c.dumps, 40); ++k)
            std::copy (programs[(size_t) k].begin(), programs[(size_t) k].end(), expected.begin() + k * 128);

        rig.main->groupFileMenuChosen (c.id);
        rig.settle();

        EXPECT_EQ (rig.group (c.group).getProgramData(), expected) << c.id;
        EXPECT_EQ (rig.takeCodes(), std::vector<int> { groupDataChanged }) << c.id;
        EXPECT_EQ (rig.dialogTitles, juce::StringArray ("Load Dorizar~5/10 Program Group"));
        EXPECT_TRUE (ControlEmulator::sent (rig.link).empty());   // a file load stays in the plug-in
        EXPECT_TRUE (rig.link.receivedSysEx().empty());
    }
}

TEST (MenuBanksActions, AGroupFileWithoutDumpsOrACancelledDialogChangesNothing)
{
    struct Case { const char* name; juce::MemoryBlock bytes; };
    // A file holding only an edit-buffer record, a two-byte file and a cancelled dialog: none of
    // them may change the group store or post a code.
    const Case cases[] =
    {
        { "edit-buffer-only.syx", SysExPacking::packSysEx7 (record (1)) },
        { "tiny.p5_b", juce::MemoryBlock ("\xF0\xF7", 2) },
        { "cancelled", {} },
    };

    for (const auto& c : cases)
    {
        MenuTestRig rig;
        fillGroup (rig.group (2), 9);
        // The whole group store is compared, so a load into any group, not only group 2, would
        // show.
        const auto before = rig.device().buildGroupStore();
        rig.answerDialogsWith (juce::String (c.name) == "cancelled" ? juce::File() : writeFile (c.name, c.bytes));

        rig.main->groupFileMenuChosen (102);
        rig.settle();

        EXPECT_TRUE (rig.device().buildGroupStore() == before) << c.name;
        EXPECT_TRUE (rig.takeCodes().empty()) << c.name;
    }
}
