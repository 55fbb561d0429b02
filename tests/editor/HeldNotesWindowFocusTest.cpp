/*
 * Opens the editor on a three-program library and puts the keyboard focus in one of six places in
 * the editor's or the librarian's window. It then starts a note with a computer key and lets
 * another window take the keyboard, waiting for the matching note-off. Each case writes the
 * library file afresh, opens the editor and closes it at the end, so focus and held notes do not
 * carry into the next case. The fixture's link records what the instrument receives.
 */
#include <gtest/gtest.h>

#include "editor/banks/BankComp.h"
#include "editor/finder/ContainerClass.h"
#include "editor/transfer/WriteSnd.h"
#include "librarian/library/LibClass.h"
#include "librarian/presets/Plugin_Bank.h"
#include "librarian/presets/Plugin_File.h"
#include "librarian/presets/TextSetCurCont.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/store/StsFile.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "tests/editor/EditorKeysFixture.h"
#include "tests/librarian/LibClassTestSupport.h"
#include "tests/support/FocusTakingWindow.h"

// A note a computer key started ends when another window takes the keyboard,
// whichever part of the editor's or the librarian's window had it: the key's
// release goes to the other window and never comes back.
namespace
{
// Adds the step the two librarian cases share to the editor keys fixture.
struct HeldNotesWindowFocusTest : EditorKeysTest
{
    juce::Component& librarianWindowWithFocus()
    {
        // F5 shows the librarian; if its window never takes the focus, the failure is recorded and
        // the case goes on.
        PeerKeys::press (window(), K::F5Key);
        auto& win = *main().librarianWindow;
        EXPECT_TRUE (waitForLibrarianFocus (win));
        return win;
    }
};
}

TEST_F (HeldNotesWindowFocusTest, ComputerKeyNotesEndWhenAnotherWindowTakesTheKeyboard)
{
    using LibraryTestRecords::record;
    // Three records give the librarian lists rows to click.
    const auto library = LibClassTestSupport::libraryImage ({ record (1, "One"), record (2, "Two"), record (3, "Three") });

    // arrange puts the focus in place and returns the window the key press must be sent to.
    struct Case { const char* focusOn; std::function<juce::Component&()> arrange; };
    const Case cases[] =
    {
        { "the key strip", [this]() -> juce::Component&
          {
              EXPECT_TRUE (stripHasFocus());
              return window();
          } },
        { "the program finder", [this]() -> juce::Component&
          {
              PeerKeys::pressCtrl (window(), 'f');
              EXPECT_TRUE (main().finder != nullptr && main().finder->hasKeyboardFocus (true));
              return window();
          } },
        { "a row of the banks panel", [this]() -> juce::Component&
          {
              PeerKeys::press (window(), K::F6Key);
              clickRow (main().banksPanel->getGrid(), main().banksPanel->getGrid().getFirstVisibleRow() + 1);
              EXPECT_TRUE (main().banksPanel->getGrid().hasKeyboardFocus (false));
              return window();
          } },
        { "a row of the write dialog", [this]() -> juce::Component&
          {
              PeerKeys::pressCtrl (window(), 'w');
              clickRow (main().writeDialog->getGrid(), main().writeDialog->getGrid().getFirstVisibleRow() + 1);
              EXPECT_TRUE (main().writeDialog->getGrid().hasKeyboardFocus (false));
              return window();
          } },
        { "a row of the librarian's preset list", [this]() -> juce::Component&
          {
              auto& win = librarianWindowWithFocus();
              auto& page = *main().librarianWindow->getContent().getPresetBankPage();
              auto& cancel = page.getSetCurrentDialog()->cancelButton;
              // Closes the page's set-current dialog with its cancel button before the list is
              // clicked.
              PeerKeys::click (cancel, cancel.getLocalBounds().getCentre());
              // With rows 34 pixels tall, 2 × 34 + 17 is the middle of the third row.
              PeerKeys::click (page.getList(), { 40, 2 * 34 + 17 });
              EXPECT_TRUE (page.getList().hasKeyboardFocus (false));
              return win;
          } },
        { "a row of the librarian's library list", [this]() -> juce::Component&
          {
              auto& win = librarianWindowWithFocus();
              auto& content = main().librarianWindow->getContent();
              auto& tab = content.getTab (Lib_Manager_Comp::libraryTab);
              PeerKeys::click (tab, tab.getLocalBounds().getCentre());
              auto& list = content.getLibraryPage()->getList();
              // With the same row height, 34 + 17 is the middle of the second row.
              PeerKeys::click (list, { 30, 34 + 17 });
              EXPECT_TRUE (list.hasKeyboardFocus (false));
              return win;
          } },
    };

    // Closed first, so each case opens the editor only after its library file is written.
    closeEditor();

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("the focus on ") + c.focusOn);
        getDefaultLibraryFile().replaceWithData (library.getData(), library.getSize());
        openEditor();

        auto& keysWindow = c.arrange();
        // Clearing what the instrument received leaves notesSent with only what the key press
        // causes.
        link.syncInstrument();
        link.instrument().clearReceived();

        // Holding z with shift must send exactly one note-on for note 48.
        PeerKeys::shiftDown (keysWindow, 'z');
        ASSERT_EQ (notesSent(), std::vector<Bytes> { noteOn48 });
        device().midiChannel = 3;     // the note ends on the channel it started on

        FocusTakingWindow other;
        ASSERT_TRUE (other.takeKeyboard());

        const std::vector<Bytes> ended { noteOn48, noteOff48 };
        // The key is never released here, so only the loss of the keyboard can end the note; waits
        // up to 3000 ms for it.
        MessageLoop::runUntil ([&] { return notesSent() == ended; }, 3000);
        EXPECT_EQ (notesSent(), ended);
        // The held count for note 48 must be back to 0, so nothing is left to end later.
        EXPECT_EQ (device().computerKeyNotes[48], 0);

        closeEditor();
        // Puts the channel back so the next case starts on channel 1 like the first.
        device().midiChannel = 1;
    }

    // Removes the library file written for these cases.
    getDefaultLibraryFile().deleteFile();
}
