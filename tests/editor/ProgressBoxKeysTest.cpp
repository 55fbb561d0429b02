/*
 * Checks that while a transfer's progress box is up, no key pressed into the editor's window
 * changes anything behind it, and that CANCEL ends the transfer and gives the keys back. The
 * fixture sets the emulated instrument silent, starts a transfer from the banks panel's MIDI menu,
 * then presses a table of keys, comparing a text snapshot of editor and device state taken before
 * and after each one. Each key must also send no channel message, only SysEx of the transfer's own
 * kind, and open no menu. A second test checks that the librarian's window is hidden during the
 * transfer and comes back with its row and typed name unchanged.
 */
#include <gtest/gtest.h>

#include "controls/buttons/StsBut.h"
#include "controls/displays/ProgBar.h"
#include "editor/banks/BankComp.h"
#include "librarian/presets/Plugin_Bank.h"
#include "librarian/presets/Plugin_File.h"
#include "librarian/presets/TextSetCurCont.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "tests/editor/EditorKeysFixture.h"
#include "tests/support/EmulatorFaults.h"
#include "tests/support/ShownMenus.h"

// While a transfer runs, the progress box is modal: no key acts on anything
// behind it, in the editor or in the librarian's window; only its CANCEL ends it.
namespace
{
// The editor, its window, the instrument link, the device and the logs of sent messages used below
// all come from EditorKeysTest.
struct ProgressBoxKeysTest : EditorKeysTest
{
    // An instrument that answers nothing keeps a receive's box up until CANCEL.
    void openEditorOnSilentInstrument()
    {
        // Opens the editor only if none is open; the silent fault is set either way.
        if (editor == nullptr)
            openEditor();

        EmulatorFaults silent;
        silent.silent = true;
        link.instrument().setFaults (silent);
    }

    // F6, a click on a program row, and an item of the banks panel's MIDI menu,
    // as the user starts a transfer.
    void startTransferFromBanksPanel (const char* item)
    {
        PeerKeys::press (window(), K::F6Key);
        ASSERT_TRUE (main().banksOpen);
        clickRow (main().banksPanel->getGrid(), main().banksPanel->getGrid().getFirstVisibleRow() + 2);

        auto& midi = main().banksPanel->getMidiButton();
        PeerKeys::click (midi, midi.getLocalBounds().getCentre());
        // A failed ASSERT inside this helper returns only from the helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test.
        ASSERT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 3000));
        ASSERT_TRUE (ShownMenus::choose (item));
        ASSERT_TRUE (MessageLoop::runUntil ([this] { return main().progressBox != nullptr; }, 3000));
        // Not asserted: this only waits for the chosen menu to go, so that expectNoKeyActs does
        // not count it as a menu a key opened.
        MessageLoop::runUntil ([] { return ShownMenus::itemTexts().isEmpty(); }, 3000);
        // With false, this holds when the box is any modal component, not only the foremost one.
        ASSERT_TRUE (main().progressBox->isCurrentlyModal (false));
    }

    // What a key acting behind the box would change.
    std::string behind()
    {
        // A joined text snapshot, so that EXPECT_EQ on two snapshots shows which line a key
        // changed; the whole edit buffer in hex catches a key that edited a parameter.
        auto& m = main();
        auto& grid = m.banksPanel->getGrid();
        const auto editBuffer = device().programGroup->getEditBuffer();
        juce::StringArray state;
        state.add ("open: banks " + juce::String ((int) m.banksOpen) + ", write " + juce::String ((int) m.writeDialogOpen)
                   + ", about " + juce::String ((int) m.aboutOpen) + ", MIDI " + juce::String ((int) m.midiSetupOpen)
                   + ", finder " + juce::String ((int) m.finderOpen)
                   + ", librarian " + juce::String ((int) (m.librarianWindow != nullptr && m.librarianWindow->isVisible())));
        state.add ("key context " + juce::String (m.getKeyContext()));
        state.add ("banks row " + juce::String (grid.getSelectedRow()) + " from " + juce::String (grid.getFirstVisibleRow()));
        state.add ("program " + juce::String (device().currentGroup.load()) + "/" + juce::String (device().currentProgram.load())
                   + ", host program " + juce::String (device().getHostProgramIndex()));
        state.add ("base note " + juce::String (device().getPreferenceByte (PreferencesLayout::keyboardBaseNote))
                   + ", velocity " + juce::String (device().getPreferenceByte (PreferencesLayout::keyboardVelocity)));
        state.add ("scroll " + juce::String (scrollValue()));
        state.add ("edit buffer " + juce::String::toHexString (editBuffer.data(), (int) editBuffer.size()));
        return state.joinIntoString ("\n").toStdString();
    }

    // Presses every key of the table into the window and sees that none of
    // them reached anything behind the box.
    void expectNoKeyActs (juce::Component& inWindow, int transferSysExKind)
    {
        const auto ctrl = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
        const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);
        const auto alt = juce::ModifierKeys (juce::ModifierKeys::altModifier);

        // text is the character the key types, given only for keys that type one; 0 for the rest.
        struct Key { const char* name; int keyCode; juce::ModifierKeys modifiers; juce::juce_wchar text; };
        const Key keys[] =
        {
            { "Down", K::downKey, {}, 0 },          { "Up", K::upKey, {}, 0 },
            { "Escape", K::escapeKey, {}, 0 },      { "Return", K::returnKey, {}, 0 },
            { "Space", K::spaceKey, {}, ' ' },      { "Tab", K::tabKey, {}, 0 },
            { "Left", K::leftKey, {}, 0 },          { "Right", K::rightKey, {}, 0 },
            { "Home", K::homeKey, {}, 0 },          { "End", K::endKey, {}, 0 },
            { "Page Up", K::pageUpKey, {}, 0 },     { "Page Down", K::pageDownKey, {}, 0 },
            { "Delete", K::deleteKey, {}, 0 },      { "Backspace", K::backspaceKey, {}, 0 },
            { "Insert", K::insertKey, {}, 0 },
            { "F1", K::F1Key, {}, 0 }, { "F2", K::F2Key, {}, 0 }, { "F3", K::F3Key, {}, 0 }, { "F4", K::F4Key, {}, 0 },
            { "F5", K::F5Key, {}, 0 }, { "F6", K::F6Key, {}, 0 }, { "F7", K::F7Key, {}, 0 }, { "F8", K::F8Key, {}, 0 },
            { "Ctrl+R", 'R', ctrl, 0 }, { "Ctrl+T", 'T', ctrl, 0 }, { "Ctrl+W", 'W', ctrl, 0 },
            { "Ctrl+F", 'F', ctrl, 0 }, { "Ctrl+H", 'H', ctrl, 0 },
            { "Shift+Z", 'Z', shift, 'Z' }, { "Shift+P", 'P', shift, 'P' }, { "Shift+I", 'I', shift, 'I' },
            { "Alt+S", 'S', alt, 0 }, { "z", 'z', {}, 'z' },
        };

        for (const auto& key : keys)
        {
            SCOPED_TRACE (key.name);
            const auto before = behind();
            link.syncInstrument();
            // Empties what the instrument has received, so the checks below see only what followed
            // this press.
            link.instrument().clearReceived();

            PeerKeys::press (inWindow, key.keyCode, key.modifiers, key.text);
            // Lets anything the key posted run before the snapshot is taken again.
            MessageLoop::runFor (10);

            EXPECT_EQ (behind(), before);
            EXPECT_TRUE (channelMessagesSent().empty());
            EXPECT_TRUE (ShownMenus::itemTexts().isEmpty());

            // The transfer itself keeps sending, so SysEx is allowed, but only of its kind at
            // index 3; a message of three bytes or fewer gives -1, which never matches.
            for (const auto& message : sysExSent())
                EXPECT_EQ (message.size() > 3 ? message[3] : -1, transferSysExKind);

            // ASSERT rather than EXPECT, since the next line dereferences the box.
            ASSERT_NE (main().progressBox, nullptr);
            EXPECT_TRUE (main().progressBox->isVisible());
            EXPECT_TRUE (device().transferActive.load());
        }
    }

    // CANCEL ends the transfer, and the keys reach the banks panel again.
    void expectCancelEndsItAndKeysWorkAgain()
    {
        auto& cancel = main().progressBox->cancelButton;
        PeerKeys::click (cancel, cancel.getLocalBounds().getCentre());
        // The box goes on a later pass of the message loop, so this waits up to three seconds for
        // it.
        ASSERT_TRUE (MessageLoop::runUntil ([this] { return main().progressBox == nullptr; }, 3000));
        EXPECT_FALSE (device().transferActive.load());

        auto& grid = main().banksPanel->getGrid();
        // Selecting a row, then seeing Down move it by one and Escape close the panel, shows the
        // keys reach the banks panel again.
        clickRow (grid, grid.getFirstVisibleRow() + 1);
        const auto row = grid.getSelectedRow();
        PeerKeys::press (window(), K::downKey);
        EXPECT_EQ (grid.getSelectedRow(), row + 1);
        PeerKeys::press (window(), K::escapeKey);
        EXPECT_FALSE (main().banksOpen);
    }
};

// The kind expected at index 3 of each SysEx message a transfer sends: the request kind for the
// receive, the dump kind for the transmit.
constexpr int programRequestKind = 0x05, programDumpKind = 0x02;

struct TransferCase { const char* item; int sysExKind; };
// Item texts as ShownMenus::choose finds them in the banks panel's MIDI menu.
const TransferCase transferCases[] =
{
    { "Receive User Groups", programRequestKind },
    { "Transmit User Groups", programDumpKind },
};
}

TEST_F (ProgressBoxKeysTest, NoKeyActsBehindTheBoxInTheEditor)
{
    for (const auto& c : transferCases)
    {
        SCOPED_TRACE (c.item);

        openEditorOnSilentInstrument();

        ASSERT_NO_FATAL_FAILURE (startTransferFromBanksPanel (c.item));
        ASSERT_NO_FATAL_FAILURE (expectNoKeyActs (window(), c.sysExKind));
        expectCancelEndsItAndKeysWorkAgain();

        closeEditor();
    }
}

// The librarian's window, kept on top of every window, would lie over the box
// and its CANCEL, and could not be moved away while the box blocks it: it waits
// out the transfer hidden, with a dialog or a list row holding its keyboard, so
// no key reaches it, and comes back as it was when the transfer ends.
TEST_F (ProgressBoxKeysTest, LibrarianWindowWaitsOutTheTransferHiddenAndComesBackAsItWas)
{
    enum Place { setCurrentName, presetRow };
    struct Case { const char* name; Place place; };
    const Case cases[] =
    {
        { "the SET CURRENT dialog's name field", setCurrentName },
        { "a row of the preset list", presetRow },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        openEditorOnSilentInstrument();

        // F5 opens the librarian's window; the focus is placed only after it holds the keyboard.
        PeerKeys::press (window(), K::F5Key);
        ASSERT_NE (main().librarianWindow, nullptr);
        auto& win = *main().librarianWindow;
        ASSERT_TRUE (waitForLibrarianFocus (win));

        auto& page = *win.getContent().getPresetBankPage();
        auto& dialog = *page.getSetCurrentDialog();
        auto& presets = page.getList();

        if (c.place == presetRow)
        {
            // The dialog is cancelled first so the click lands on the list; y = 2 * 34 + 17 = 85
            // is the middle of the third row if rows are 34 pixels high.
            PeerKeys::click (dialog.cancelButton, dialog.cancelButton.getLocalBounds().getCentre());
            PeerKeys::click (presets, { 40, 2 * 34 + 17 });
        }
        else
        {
            PeerKeys::click (dialog.nameField, { 5, dialog.nameField.getHeight() / 2 });
            // false sends no text-change message, so only the field's text changes.
            dialog.nameField.setText ("Lead", false);
        }

        // Where the librarian opened, over the editor's middle.
        ASSERT_TRUE (win.getScreenBounds().intersects (window().getScreenBounds()));
        // The receive case, whose box the silent instrument keeps up until CANCEL.
        ASSERT_NO_FATAL_FAILURE (startTransferFromBanksPanel (transferCases[0].item));
        // Taken after the transfer started, so the values after CANCEL are compared with those the
        // hidden window kept.
        const auto presetRowBefore = presets.getSelectedRow();
        const auto nameBefore = dialog.getNameText();

        EXPECT_FALSE (win.isVisible());
        auto& cancel = main().progressBox->cancelButton;
        // Nothing lies over CANCEL: the component found at its centre is CANCEL itself.
        EXPECT_EQ (juce::Desktop::getInstance().findComponentAt (cancel.getScreenBounds().getCentre()), &cancel);
        ASSERT_NO_FATAL_FAILURE (expectNoKeyActs (window(), programRequestKind));

        expectCancelEndsItAndKeysWorkAgain();
        // Cancelling the transfer shows the librarian's window again, with the selected row and
        // the name text as they were.
        EXPECT_TRUE (win.isVisible());
        EXPECT_EQ (presets.getSelectedRow(), presetRowBefore);
        EXPECT_EQ (dialog.getNameText(), nameBefore);
        closeEditor();
    }
}
