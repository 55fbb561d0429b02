/*
 * Tests the program write dialog two ways: built directly around a fresh processor through the
 * WriteDialog helper, and opened, toggled and closed through the editor's main component. Slot
 * choice goes from a group button to the grid's list value, then from a selected row to the
 * program display. Renaming goes through the rename box, whose OK stores the name padded to 16
 * characters. The last test drives the whole path against the instrument emulator: the WRITE click
 * stores the renamed record in the chosen slot, makes it the current program and leaves the edit
 * buffer as it was.
 */
#include "tests/editor/MainCompTestSupport.h"

#include "controls/keys/KeyCommandCode.h"
#include "controls/keys/KeyContextId.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/LCD_Comp.h"
#include "editor/transfer/WriteSnd.h"
#include "tests/support/InstrumentLink.h"

// The write dialog on its own, opened and closed by the editor, and writing a
// renamed program into a slot of the instrument emulator.
namespace
{
// A dialog for group 1, program 5 of a fresh processor.
struct WriteDialog
{
    // Lays out at 1000 by 600 so the child bounds checked below are fixed numbers.
    WriteDialog()
    {
        dialog.layoutWriteDialog (1000, 600);
    }

    LCD_Comp& display()    { return dialog.getProgramDisplay(); }

    // Opens the box, types into it and confirms with OK, in the order a user would; the box must
    // be open before getRenameBox returns it.
    void rename (const juce::String& typed)
    {
        dialog.openRenameBox();
        auto* box = dialog.getRenameBox();
        box->nameEditor.setText (typed);
        dialog.stsButClicked (&box->okButton, RenameCnt::okId);
    }

    VoxletAudioProcessor processor;
    // Group 1, program 5, a name already padded to 16 characters, and category 3; the tests expect
    // the display and getName to start from these values.
    WriteSnd dialog { &processor, 1, 5, "Warm Pad        ", 3 };
};

// True only when the child exists and is attached directly to this parent, so a closed, detached
// rename box counts as absent.
bool isChildOf (juce::Component& parent, juce::Component* child)
{
    return child != nullptr && child->getParentComponent() == &parent;
}
}

TEST (WriteSnd, BuildsAndLaysOutItsChildren)
{
    WriteDialog w;
    auto& d = w.dialog;

    for (int i = 0; i < 10; ++i)
    {
        // The first five buttons are user groups and the last five factory groups, each numbered 1
        // to 5: button 7 reads "GROUP F 3", since 7 % 5 + 1 is 3.
        EXPECT_EQ (d.getGroupButton (i).getText(), (i < 5 ? "GROUP U " : "GROUP F ") + juce::String (i % 5 + 1));
        // Buttons stack 36 pixels apart from y 80, so button 9 sits at y 404.
        EXPECT_EQ (d.getGroupButton (i).getBounds(), juce::Rectangle<int> (72, 80 + 36 * i, 100, 18));
    }

    // (600 + 10 - 90) / 46 = 11 whole rows.
    EXPECT_EQ (d.getGrid().getBounds(), juce::Rectangle<int> (202, 74, 350, 506));
    EXPECT_EQ (d.getProgramDisplay().getBounds(), juce::Rectangle<int> (202, 18, 200, 48));
    EXPECT_EQ (d.getCancelButton().getBounds(), juce::Rectangle<int> (582, 526, 70, 18));
    EXPECT_EQ (d.getWriteButton().getBounds(), juce::Rectangle<int> (582, 562, 70, 18));
    EXPECT_EQ (d.getBounds(), juce::Rectangle<int> (0, 24, 1000, 600));
    EXPECT_EQ (d.getWriteButton().getText(), "WRITE");
    EXPECT_EQ (d.getCancelButton().getText(), "CANCEL");
    // Both buttons carry the same id 999; the tests below pass the button pointer itself to
    // stsButClicked.
    EXPECT_EQ (d.getWriteButton().getId(), 999);
    EXPECT_EQ (d.getCancelButton().getId(), 999);

    // The grid opens on the dialog's own group, 1.
    EXPECT_EQ (d.getGrid().getListValue(), 1);
    EXPECT_EQ (w.display().getGroup(), 1);
    EXPECT_EQ (w.display().getProgram(), 5);
    EXPECT_EQ (w.display().getCategory(), 3);
    EXPECT_EQ (w.display().getNameText(), "Warm Pad        ");
    EXPECT_EQ (d.getName(), "Warm Pad        ");
}

TEST (WriteSnd, GroupButtonsAndRowsChooseTheSlot)
{
    WriteDialog w;
    // A group button changes only the grid's group; the display keeps the starting slot until a
    // row is picked.
    w.dialog.stsButClicked (&w.dialog.getGroupButton (6), 0);
    EXPECT_EQ (w.dialog.getGrid().getListValue(), 6);
    EXPECT_EQ (w.display().getGroup(), 1);   // only a row moves the display

    // Selecting row 5 moves the display to the grid's group 6 and program 5, while the name and
    // category carry over.
    w.dialog.getGrid().selectRow (5);
    EXPECT_EQ (w.display().getGroup(), 6);
    EXPECT_EQ (w.display().getProgram(), 5);
    EXPECT_EQ (w.display().getNameText(), "Warm Pad        ");
    EXPECT_EQ (w.display().getCategory(), 3);
}

TEST (WriteSnd, RenameBoxSetsTheNameToSixteenCharacters)
{
    struct Case { const char* typed; const char* name; };
    // A short name is padded with spaces to 16 characters, an empty one becomes 16 spaces, and one
    // of exactly 16 is kept; the display shows the text as typed, without padding.
    const Case cases[] { { "Glass Bells", "Glass Bells     " },
                         { "", "                " },
                         { "Exactly Sixteen!", "Exactly Sixteen!" } };

    for (const auto& c : cases)
    {
        WriteDialog w;
        w.rename (c.typed);
        EXPECT_EQ (w.dialog.getName(), c.name);
        EXPECT_EQ (w.display().getNameText(), c.typed);
        EXPECT_FALSE (w.dialog.isRenameOpen());
    }

    WriteDialog w;
    // Longer text is cut to its first 16 characters.
    w.dialog.padProgramName ("A Name Far Too Long");
    EXPECT_EQ (w.dialog.getName(), "A Name Far Too L");
}

TEST (WriteSnd, RenameBoxOpensOnceWithTheTrimmedNameAndCancelKeepsTheName)
{
    WriteDialog w;
    w.dialog.openRenameBox();
    auto* box = w.dialog.getRenameBox();
    ASSERT_TRUE (isChildOf (w.dialog, box));
    // The box sits 72 pixels right of and 10 below the program display at (202, 18).
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (202 + 72, 18 + 10, 180, 50));
    // The box opens with the name trimmed of its padding.
    EXPECT_EQ (box->nameEditor.getText(), "Warm Pad");

    // A second click on the name while the box is open changes nothing.
    box->nameEditor.setText ("half typed");
    w.dialog.openRenameBox();
    EXPECT_EQ (w.dialog.getRenameBox(), box);
    EXPECT_EQ (box->nameEditor.getText(), "half typed");
    // Ten group buttons plus five other children, so there is one rename box, not two.
    EXPECT_EQ (w.dialog.getNumChildComponents(), 10 + 5);

    // Cancel closes the box and keeps the padded name it opened with, dropping the typed text.
    w.dialog.stsButClicked (&box->cancelButton, RenameCnt::cancelId);
    EXPECT_FALSE (w.dialog.isRenameOpen());
    EXPECT_FALSE (box->isVisible() && isChildOf (w.dialog, box));
    EXPECT_EQ (w.dialog.getName(), "Warm Pad        ");
    // Runs pending messages while the dialog still exists.
    MessageLoop::runFor (0);
}

//==============================================================================
TEST_F (MainCompTest, WriteDialogOpensAtTheCurrentProgramAndTogglesClosed)
{
    openEditor();
    device().currentGroup = 3;
    device().currentProgram = 33;
    // Opens the program banks so the test can check that the write dialog closes them.
    main().toggleProgramBanks();

    // The dialog opens at the device's current group and program, not at any fixed slot.
    main().showWriteDialog();
    ASSERT_TRUE (main().writeDialogOpen);
    EXPECT_FALSE (main().banksOpen);
    EXPECT_EQ (main().getKeyContext(), KeyContextId::writeDialog);

    auto& dialog = *main().writeDialog;
    EXPECT_TRUE (dialog.isVisible());
    // The dialog fills the main component below its top 24 pixels.
    EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 24, main().getWidth(), main().getHeight() - 24));
    EXPECT_EQ (dialog.getGrid().getListValue(), 3);
    EXPECT_EQ (dialog.getGrid().getSelectedRow(), 33);
    // Row 33 must lie inside the scrolled window of visible rows.
    EXPECT_LE (dialog.getGrid().getFirstVisibleRow(), 33);
    EXPECT_GT (dialog.getGrid().getFirstVisibleRow() + dialog.getGrid().getNumVisibleRows(), 33);
    EXPECT_EQ (dialog.getProgramDisplay().getNameText(), device().programGroup->getEditBufferName());

    // A second call closes the dialog, deletes it and returns keys to the main context.
    main().showWriteDialog();
    EXPECT_FALSE (main().writeDialogOpen);
    EXPECT_EQ (main().writeDialog, nullptr);
    EXPECT_EQ (main().getKeyContext(), KeyContextId::main);

    // While a transfer runs, showWriteDialog does not open the dialog; the flag is reset
    // afterwards so the fixture ends in a normal state.
    device().transferActive = true;
    main().showWriteDialog();
    EXPECT_FALSE (main().writeDialogOpen);
    device().transferActive = false;
}

TEST_F (MainCompTest, CancelAndEscapeCloseTheWriteDialogWithoutWriting)
{
    openEditor();
    const auto groupBefore = device().getGroup (0)->getProgramData();

    main().showWriteDialog();
    // Cancel goes through the main component's handler with id 999, as a real click would.
    main().stsButClicked (&main().writeDialog->getCancelButton(), 999);
    EXPECT_FALSE (main().writeDialogOpen);

    main().showWriteDialog();
    main().keyCommand (KeyContextId::writeDialog, KeyCommandCode::escape, false, false, false, false);
    EXPECT_FALSE (main().writeDialogOpen);

    MessageLoop::runFor (0);
    // After both closes and a message loop pass, group 0 is unchanged.
    EXPECT_EQ (device().getGroup (0)->getProgramData(), groupBefore);
}

//==============================================================================
// WRITE after the second factory group and row 5: the renamed program is in
// that slot here and on the instrument, and it is the current program.
TEST (WriteSndEmulator, WriteStoresTheRenamedProgramInTheInstrumentsSlot)
{
    InstrumentLink link (InstrumentLink::Owner::processor);
    ASSERT_TRUE (link.isConnected());
    auto& device = link.device();
    // a factory program: every value within its parameter's range, so the
    // front panel shows it without changing a byte
    const auto factory = device.getGroup (5)->getProgram (3);
    // A zeroed record filled from the start of the factory program, so it holds exactly one
    // record's worth of its bytes.
    EmulatorMemory::Record editBuffer {};
    std::copy_n (factory.begin(), editBuffer.size(), editBuffer.begin());
    device.programGroup->setEditBuffer (ByteArray (editBuffer.begin(), editBuffer.end()));

    VoxletAudioProcessorEditor editor (*link.getProcessor());
    auto& main = editor.getMainComp();
    main.showWriteDialog();
    ASSERT_TRUE (main.writeDialogOpen);
    auto& dialog = *main.writeDialog;

    // Group button 6, then row 5, choose the target slot: group 6, program 5.
    dialog.stsButClicked (&dialog.getGroupButton (6), 0);
    dialog.getGrid().selectRow (5);
    dialog.openRenameBox();
    dialog.getRenameBox()->nameEditor.setText ("Glass Bells");
    dialog.stsButClicked (&dialog.getRenameBox()->okButton, RenameCnt::okId);
    // The category set on the display, which the written record must carry.
    dialog.getProgramDisplay().setCategory (12, "Brass");
    // Clears the state codes gathered so far.
    device.takeStateCodes();

    // The WRITE click goes through the main component, which closes the dialog and writes.
    main.stsButClicked (&dialog.getWriteButton(), 999);
    EXPECT_FALSE (main.writeDialogOpen);
    EXPECT_EQ (main.getKeyContext(), KeyContextId::main);
    EXPECT_EQ (device.currentGroup.load(), 6);
    EXPECT_EQ (device.currentProgram.load(), 5);

    auto expected = editBuffer;
    const juce::String name ("Glass Bells     ");
    // The expected record is the edit buffer with the padded name in the 16 bytes from offset 65
    // and the category in byte 93.
    std::copy_n (name.toRawUTF8(), 16, expected.begin() + 65);
    expected[93] = 12;

    EXPECT_EQ (device.getGroup (6)->getProgram (5), ByteArray (expected.begin(), expected.end()));
    // The write stores a renamed copy; the edit buffer keeps its old name and category.
    EXPECT_EQ (device.programGroup->getEditBuffer(), ByteArray (editBuffer.begin(), editBuffer.end()));

    ASSERT_TRUE (link.syncInstrument());
    EXPECT_EQ (link.instrument().getProgram (6, 5), expected);
    EXPECT_TRUE (EmulatorMemory::nameOf (link.instrument().getProgram (6, 5)).startsWith ("Glass Bells"));
    // The neighbouring slot keeps its initial contents, so only slot 5 was written.
    EXPECT_EQ (link.instrument().getProgram (6, 4), EmulatorMemory::initialProgram (6, 4));

    // Flushes pending updates and messages before the editor is destroyed.
    main.handleUpdateNowIfNeeded();
    MessageLoop::runFor (0);
}
