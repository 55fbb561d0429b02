/*
 * Drives the editor's menu handlers through a MenuTestRig whose file dialogs are answered with a
 * chosen scratch file. Each test then checks the written bytes and reads them back through the
 * matching load item. Every menu call is followed by rig.settle() before anything is checked. Each
 * test builds a fresh rig, so the recorded dialog titles and proposed names hold only that test's
 * dialogs. The rig keeps answering with the last file given, so a load can reuse the answer set
 * for the save.
 */
#include "MenuTestRig.h"
#include "librarian/files/ProgramGroupFileFormat.h"

using namespace MenuTest;

// Programs and groups saved from the menus load back unchanged.

TEST (EditorSaveFromMenus, TheEditBufferSavedFromFileMenuLoadsBackIntoASlot)
{
    MenuTestRig rig;
    const auto program = record (11, "Saved Program");
    rig.hostGroup().setEditBuffer (program);
    scratchFile ("Saved Program.p5_p");
    // The name is typed without an extension; the save adds .p5_p, which is why the file is looked
    // up under typed.withFileExtension below.
    const auto typed = scratchFile ("Saved Program");
    rig.answerDialogsWith (typed);

    // Main-menu item 2 writes the edit buffer as a single program file, so its bytes must equal
    // editBufferDump of the same record.
    rig.main->mainMenuChosen (2, rig.named());
    rig.settle();

    const auto saved = typed.withFileExtension ("p5_p");
    EXPECT_EQ (fileBytes (saved), editBufferDump (program));
    EXPECT_EQ (rig.dialogTitles, juce::StringArray ("Save Dorizar~5/10 Program"));
    EXPECT_EQ (rig.proposedNames, juce::StringArray ("Saved Program.p5_p"));

    rig.answerDialogsWith (saved);
    // Program-menu item 4 loads the answered file into group 2, slot 9, so this round trip ends in
    // a slot rather than the edit buffer.
    rig.main->programMenuChosen (4, 2, 9);
    rig.settle();
    EXPECT_EQ (rig.group (2).getProgram (9), program);
}

TEST (EditorSaveFromMenus, ASlotSavedFromTheProgramMenuLoadsBackAsTheEditBuffer)
{
    MenuTestRig rig;
    const auto program = record (12, "Slot Program");
    rig.group (6).setProgram (21, program);
    const auto file = scratchFile ("slot.syx");
    rig.answerDialogsWith (file);

    // Program-menu item 3 saves slot 21 of group 6 to the answered path; the .syx name is kept as
    // typed, while the proposed name still carries .p5_p.
    rig.main->programMenuChosen (3, 6, 21);
    rig.settle();

    EXPECT_EQ (fileBytes (file).size(), 157u);
    EXPECT_EQ (rig.proposedNames, juce::StringArray ("Slot Program.p5_p"));
    // Main-menu item 1 reads the same file, since the rig still answers with it, into the host
    // group's edit buffer.
    rig.main->mainMenuChosen (1, rig.named());
    rig.settle();
    EXPECT_EQ (rig.hostGroup().getEditBuffer(), program);
}

TEST (EditorSaveFromMenus, EveryGroupSavedFromTheGroupFileMenuLoadsBackByteForByte)
{
    // Each group gets its own rig, so dialogTitles holds only this pass's title.
    for (int group = 0; group < ProgramRecord::numGroups; ++group)
    {
        MenuTestRig rig;
        // Record numbers group * 40 + slot differ across groups (group 1, slot 0 is record 40), so
        // a load into the wrong group or slot would show.
        for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
            rig.group (group).setProgram (slot, record (group * 40 + slot));

        const auto original = rig.group (group).getProgramData();
        const auto file = scratchFile ("group.p5_b");
        rig.answerDialogsWith (file);

        // Group-file item 200 + n saves group n, and 100 + n loads into group n.
        rig.main->groupFileMenuChosen (200 + group);
        rig.settle();

        ASSERT_EQ (fileBytes (file).size(), 40u * 159u) << group;
        EXPECT_EQ (rig.dialogTitles, juce::StringArray ("Save Dorizar~5/10 Program Group"));
        EXPECT_EQ (rig.proposedNames[0], rig.group (group).getName() + ".p5_b");

        // The load goes into the group three further on, wrapping past the last, so the check
        // depends on the file's contents and not on the group it was saved from.
        const int other = (group + 3) % ProgramRecord::numGroups;
        rig.main->groupFileMenuChosen (100 + other);
        rig.settle();
        EXPECT_EQ (rig.group (other).getProgramData(), original) << group << " into " << other;
    }
}
