/*
 * Tests the editor's single-program clipboard, driven through MainComp's EDIT menu and a stored
 * program's menu on a MenuTestRig. In both menus item 1 copies and item 2 pastes, and the second
 * listed entry is the Paste label that names the copy. Copying never sends anything to the
 * instrument, and each copy or paste reports one editBufferChanged.
 */
#include "MenuTestRig.h"
#include "editor/menus/MenuItemList.h"

#include "../controls/ControlEmulatorSupport.h"

using namespace MenuTest;

// The one-program clipboard of the editor.

TEST (Clipboard, PasteBeforeAnyCopyShowsPasteAloneAndDoesNothing)
{
    MenuTestRig rig;
    rig.hostGroup().setEditBuffer (record (1, "Untouched"));
    const auto store = rig.device().buildGroupStore();

    EXPECT_EQ (listMenuItems (rig.main->buildEditMenu (rig.named()))[1].text, "Paste ");
    EXPECT_EQ (listMenuItems (rig.main->buildProgramMenu (0, 0))[1].text, "Paste ");

    rig.main->editMenuChosen (2, rig.named());
    rig.main->programMenuChosen (2, 0, 0);

    EXPECT_EQ (rig.hostGroup().getEditBuffer(), record (1, "Untouched"));
    EXPECT_TRUE (rig.device().buildGroupStore() == store);
    EXPECT_TRUE (rig.takeCodes().empty());
}

TEST (Clipboard, CopyTakesTheEditBufferAndReappliesItWithoutSending)
{
    MenuTestRig rig;
    rig.hostGroup().setEditBuffer (record (1, "Copied"));

    // Copy also reapplies the edit buffer, so views are told of a change even though its contents
    // stay the same.
    rig.main->editMenuChosen (1, rig.named());

    EXPECT_EQ (rig.hostGroup().getEditBuffer(), record (1, "Copied"));
    EXPECT_EQ (rig.takeCodes(), std::vector<int> { editBufferChanged });
    EXPECT_EQ (listMenuItems (rig.main->buildEditMenu (rig.named()))[1].text, "Paste Copied          ");
    EXPECT_TRUE (ControlEmulator::sent (rig.link).empty());
    EXPECT_TRUE (rig.link.receivedSysEx().empty());

    // A later edit does not reach the clipboard; pasting brings the copy back.
    rig.hostGroup().setEditBuffer (record (2, "Edited Since"));
    rig.main->editMenuChosen (2, rig.named());

    EXPECT_EQ (rig.hostGroup().getEditBuffer(), record (1, "Copied"));
    EXPECT_EQ (rig.takeCodes(), std::vector<int> { editBufferChanged });
}

TEST (Clipboard, ANewCopyReplacesTheOld)
{
    MenuTestRig rig;
    rig.group (0).setProgram (0, record (1, "First"));
    rig.group (9).setProgram (39, record (2, "Second"));

    // Item 1 of a program's menu copies that stored program; the second copy, from group 9 slot
    // 39, is the one pasted.
    rig.main->programMenuChosen (1, 0, 0);
    rig.main->programMenuChosen (1, 9, 39);
    rig.main->editMenuChosen (2, rig.named());

    EXPECT_EQ (rig.hostGroup().getEditBuffer(), record (2, "Second"));
}

TEST (Clipboard, IsEmptyEachTimeTheEditorOpens)
{
    MenuTestRig rig;
    rig.main->copyEditBuffer();
    ASSERT_NE (listMenuItems (rig.main->buildEditMenu (rig.named()))[1].text, "Paste ");

    // The clipboard belongs to MainComp, so a new one starts empty; it is taken off the device's
    // state listeners so device changes do not call into it.
    rig.main = std::make_unique<MainComp> (*rig.link.getProcessor());
    rig.device().removeStateListener (rig.main.get());

    EXPECT_EQ (listMenuItems (rig.main->buildEditMenu (rig.named()))[1].text, "Paste ");
}

TEST (Clipboard, ReapplyRefreshesTheViewsWithTheSameProgram)
{
    MenuTestRig rig;
    rig.hostGroup().setEditBuffer (record (3, "Same"));

    rig.main->reapplyEditBuffer();

    EXPECT_EQ (rig.hostGroup().getEditBuffer(), record (3, "Same"));
    EXPECT_EQ (rig.takeCodes(), std::vector<int> { editBufferChanged });
    EXPECT_TRUE (rig.link.receivedSysEx().empty());
}
