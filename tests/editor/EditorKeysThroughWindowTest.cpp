/*
 * Drives the editor through its host window as a user would, using tables of keys and of places
 * that hold the keyboard focus. Each case opens a fresh editor through the fixture, arranges the
 * focus and presses or clicks through PeerKeys. It then checks what the instrument emulator
 * received, which panel or window is open, which menu shows, where the front panel scrolls and
 * which notes played. Cases end with closeEditor, and the next case reopens because editor is
 * null. The librarian tests write a four-record library to the default library file before opening
 * the editor and delete the file when done.
 */
#include <gtest/gtest.h>

#include "controls/grid/StsGrid.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/scroll/HorScrollClass.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "controls/buttons/StsBut.h"
#include "editor/banks/BankComp.h"
#include "editor/finder/ContainerClass.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/main/MainComp.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/toolbar/AppBar.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/files/PreferencesLayout.h"
#include "librarian/library/LibClass.h"
#include "librarian/presets/Plugin_Bank.h"
#include "librarian/presets/Plugin_File.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/store/StsFile.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "tests/controls/ControlEmulatorSupport.h"
#include "tests/editor/EditorKeysFixture.h"
#include "tests/librarian/LibClassTestSupport.h"
#include "tests/support/InstrumentLink.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/ShownMenus.h"
#include "tests/support/WindowManagerCheck.h"

//==============================================================================
// Every row of the key tables in the main context, with what it sends, what it
// opens, which menu shows and where the front panel scrolls.
TEST_F (EditorKeysTest, EveryShortcutOfTheMainContextDoesItsOwnThing)
{
    struct Case
    {
        const char* name;
        int keyCode;
        juce::ModifierKeys modifiers;
        juce::juce_wchar text;
        std::vector<Bytes> sysEx;   // only the first bytes of a dump are compared
        Open opens;
        const char* menuItem;       // the first item of the menu shown, or nullptr
        int scroll;                 // the front panel's scroll value afterwards
    };

    const auto ctrl = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    // Every case starts at scroll 500, so keys that do not scroll expect 500 back.
    const int startScroll = 500;
    // Ctrl+F and Ctrl+N both open the finder. F1 to F4 scroll to 0, 351, 711 and 764. Ctrl+T
    // expects only a four-byte prefix, because what follows it is not compared.
    const Case cases[] =
    {
        { "Ctrl+R", 'R', ctrl, 0, { editBufferRequest },           Open::nothing,     nullptr, startScroll },
        { "Ctrl+T", 'T', ctrl, 0, { { 0xf0, 0x01, 0x32, 0x03 } }, Open::nothing,     nullptr, startScroll },
        { "Ctrl+W", 'W', ctrl, 0, {},                              Open::writeDialog, nullptr, startScroll },
        { "Ctrl+H", 'H', ctrl, 0, {},                              Open::nothing,     "Model Dorizar~5", startScroll },
        { "Ctrl+F", 'F', ctrl, 0, {},                              Open::finder,      nullptr, startScroll },
        { "Ctrl+N", 'N', ctrl, 0, {},                              Open::finder,      nullptr, startScroll },
        { "F1", K::F1Key, {}, 0, {},                               Open::nothing,     nullptr, 0 },
        { "F2", K::F2Key, {}, 0, {},                               Open::nothing,     nullptr, 351 },
        { "F3", K::F3Key, {}, 0, {},                               Open::nothing,     nullptr, 711 },
        { "F4", K::F4Key, {}, 0, {},                               Open::nothing,     nullptr, 764 },   // 993, as far as the bar goes
        { "F5", K::F5Key, {}, 0, {},                               Open::librarian,   nullptr, startScroll },
        { "F6", K::F6Key, {}, 0, {},                               Open::banks,       nullptr, startScroll },
        { "F7", K::F7Key, {}, 0, { globalsRequest },               Open::midiSettings, nullptr, startScroll },
        { "Escape", K::escapeKey, {}, 0, {},                       Open::nothing,     nullptr, startScroll },
        { "F8", K::F8Key, {}, 0, {},                               Open::nothing,     nullptr, startScroll },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // The first case uses the editor SetUp opened. Each later case reopens it, since the case
        // before ends with closeEditor.
        if (editor == nullptr)
            openEditor();

        auto* bar = main().editorPanel->getHorizontalScrollBar();
        ASSERT_NE (bar, nullptr);
        // The bar and the panel are both set, so the bar's value and the surface's x agree at 500
        // before the key.
        bar->setValue (startScroll);
        main().editorPanel->scrollToStep (startScroll);
        link.instrument().clearReceived();

        PeerKeys::press (window(), c.keyCode, c.modifiers, c.text);
        MessageLoop::runFor (20);

        // The SysEx count must match exactly, which also catches keys that send something
        // unexpected.
        const auto sysEx = sysExSent();
        ASSERT_EQ (sysEx.size(), c.sysEx.size());

        for (size_t i = 0; i < sysEx.size(); ++i)
            EXPECT_EQ (Bytes (sysEx[i].begin(), sysEx[i].begin() + (std::ptrdiff_t) juce::jmin (sysEx[i].size(), c.sysEx[i].size())), c.sysEx[i]);

        EXPECT_STREQ (nameOf (whatIsOpen()), nameOf (c.opens));
        const auto menu = ShownMenus::itemTexts();
        // No menu gives an empty string, and a null menuItem gives an empty string too. The two
        // sides therefore agree either when nothing shows or when the first item matches.
        EXPECT_EQ (menu.isEmpty() ? juce::String() : menu[0], juce::String (c.menuItem != nullptr ? c.menuItem : ""));
        EXPECT_EQ (scrollValue(), c.scroll);
        // The surface moves left by the scroll value, so after F2 it sits at x -351.
        EXPECT_EQ (main().editorPanel->getSurface()->getX(), -c.scroll);
        // Closing here keeps a panel, menu or held key from this case out of the next one.
        closeEditor();
    }
}

//==============================================================================
// A click on a program row gives its grid the focus; the arrows still move the
// grid's selection and Escape still closes the panel.
TEST_F (EditorKeysTest, ArrowsAndEscapeWorkAfterAClickOnAProgramRow)
{
    struct Case { const char* name; int keyCode; juce::ModifierKeys modifiers; Open panel; };
    const Case cases[] =
    {
        { "banks panel", K::F6Key, {}, Open::banks },
        { "write dialog", 'W', juce::ModifierKeys::ctrlModifier, Open::writeDialog },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        if (editor == nullptr)
            openEditor();

        PeerKeys::press (window(), c.keyCode, c.modifiers);
        ASSERT_STREQ (nameOf (whatIsOpen()), nameOf (c.panel));
        // Picks the grid of whichever panel the key opened.
        auto& grid = c.panel == Open::banks ? main().banksPanel->getGrid() : main().writeDialog->getGrid();

        // Clicks the third visible row, so the rows at clicked + 1 and clicked - 1 both exist for
        // the arrows.
        clickRow (grid, grid.getFirstVisibleRow() + 2);
        const auto clicked = grid.getSelectedRow();
        // The click itself has to move the focus into the grid. The rest of the test checks that
        // the keys still work from there.
        ASSERT_TRUE (grid.hasKeyboardFocus (false));

        expectArrowsMoveTheGridAndEscapeCloses (grid, clicked);

        closeEditor();
    }
}

// Where the keyboard focus is, and in which key context, decides nothing but
// what the tables say: function keys, Escape, the Ctrl shortcuts and the notes
// of the computer keys work from each.
TEST_F (EditorKeysTest, KeysWorkWhereverTheFocusIs)
{
    // afterBanksRow opens the banks panel, clicks a row and closes the panel with OK. The focus is
    // then wherever closing the panel leaves it.
    enum Where { strip, banksRow, writeRow, aboutBox, afterBanksRow, numWheres };
    const char* whereNames[] = { "key strip", "banks row", "write dialog row", "about box", "banks row, panel closed" };

    // Sets up the focus for one place. It runs after openEditor, so every place starts from the
    // key strip's focus.
    const auto arrange = [this] (Where where)
    {
        auto clickAProgram = [this] (StsGrid& grid)
        {
            clickRow (grid, grid.getFirstVisibleRow() + 1);
            EXPECT_TRUE (grid.hasKeyboardFocus (false));
        };

        switch (where)
        {
            case strip:
                EXPECT_TRUE (stripHasFocus());
                break;
            case banksRow:
            case afterBanksRow:
                PeerKeys::press (window(), K::F6Key);
                clickAProgram (main().banksPanel->getGrid());

                if (where == afterBanksRow)
                {
                    auto& ok = main().banksPanel->getOkButton();
                    PeerKeys::click (ok, ok.getLocalBounds().getCentre());
                    EXPECT_FALSE (main().banksOpen);
                }
                break;
            case writeRow:
                PeerKeys::pressCtrl (window(), 'w');

                if (main().writeDialog == nullptr)
                    ADD_FAILURE() << "Ctrl+W opened no write dialog";
                else
                    clickAProgram (main().writeDialog->getGrid());
                break;
            case aboutBox:
                main().toggleAbout();
                break;
            case numWheres:
                break;
        }

        // Drops whatever the arranging sent, such as a program picked by the row click, so only
        // the key's own traffic is counted.
        link.syncInstrument();
        link.instrument().clearReceived();
    };

    struct Case
    {
        const char* name;
        std::function<void()> press;
        Open opens[numWheres];
        bool sendsRequest[numWheres];
    };

    using O = Open;
    // Builds a closure for each key code, so a table row stores its key press as a std::function.
    const auto pressKey = [this] (int keyCode) { return [this, keyCode] { PeerKeys::press (window(), keyCode); }; };

    // Columns follow Where. F6 from banksRow gives nothing because the banks panel is already open
    // there. Ctrl+R sends the request only from the strip and after the banks panel closed. With
    // the banks panel, write dialog or about box open, it leaves that open and sends nothing.
    const Case cases[] =
    {
        { "F5", pressKey (K::F5Key), { O::librarian, O::librarian, O::librarian, O::librarian, O::librarian }, {} },
        { "F6", pressKey (K::F6Key), { O::banks, O::nothing, O::banks, O::banks, O::banks }, {} },
        { "F7", pressKey (K::F7Key), { O::midiSettings, O::midiSettings, O::midiSettings, O::midiSettings, O::midiSettings }, {} },
        { "Escape", pressKey (K::escapeKey), { O::nothing, O::nothing, O::nothing, O::nothing, O::nothing }, {} },
        { "Ctrl+R", [this] { PeerKeys::pressCtrl (window(), 'r'); },
          { O::nothing, O::banks, O::writeDialog, O::about, O::nothing }, { true, false, false, false, true } },
    };

    for (int w = 0; w < numWheres; ++w)
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.name) + " with the focus on the " + whereNames[w]);

            if (editor == nullptr)
                openEditor();

            arrange ((Where) w);
            c.press();
            MessageLoop::runFor (10);

            EXPECT_STREQ (nameOf (whatIsOpen()), nameOf (c.opens[w]));
            const auto sysEx = sysExSent();
            // True only when exactly one SysEx message went out and it is the edit-buffer request.
            EXPECT_EQ (sysEx.size() == 1 && sysEx[0] == editBufferRequest, c.sendsRequest[w]);
            closeEditor();
        }

        // Shift with a letter plays its note, and the note ends when the key comes up.
        SCOPED_TRACE (juce::String ("Shift+Z with the focus on the ") + whereNames[w]);
        // The editor is opened unconditionally, because the last key case above closed it.
        openEditor();
        arrange ((Where) w);
        PeerKeys::shiftDown (window(), 'z');
        // channelMessagesSent returns everything since the clear, so the second check expects the
        // note-on again, followed by the note-off.
        EXPECT_EQ (channelMessagesSent(), std::vector<Bytes> { noteOn48 });
        PeerKeys::keysUp (window());
        EXPECT_EQ (channelMessagesSent(), (std::vector<Bytes> { noteOn48, noteOff48 }));
        closeEditor();
    }
}

//==============================================================================
// The librarian window takes Escape, Up and Down right after F5 and after a
// click on a row of either list; the arrows move the list of the page shown.
TEST_F (EditorKeysTest, LibrarianListsTakeArrowsAndEscapeWhereverTheFocusIs)
{
    using LibraryTestRecords::record;
    // The editor is closed first, so the one that opens afterwards starts with the four-record
    // library file in place.
    closeEditor();
    // Each temporary image lives until the end of this full expression, so the pointer from
    // getData stays valid during the call.
    getDefaultLibraryFile().replaceWithData (LibClassTestSupport::libraryImage ({ record (1, "One"), record (2, "Two"), record (3, "Three"), record (4, "Four") }).getData(),
                                             LibClassTestSupport::libraryImage ({ record (1, "One"), record (2, "Two"), record (3, "Three"), record (4, "Four") }).getSize());
    openEditor();

    PeerKeys::press (window(), K::F5Key);
    ASSERT_STREQ (nameOf (whatIsOpen()), "librarian");
    auto& win = *main().librarianWindow;
    auto& content = win.getContent();

    // The window manager gives the window that came up the keyboard.
    const auto waitForFocus = [&win]
    {
        // Waits up to 3000 ms for the peer's focus, then grabs the keyboard focus only if
        // activation did not place it inside the window.
        if (! MessageLoop::runUntil ([&win] { return win.getPeer() != nullptr && win.getPeer()->isFocused(); }, 3000))
            return false;

        // As the framework does when the platform activates the window.
        if (! win.hasKeyboardFocus (true))
            win.grabKeyboardFocus();

        return win.hasKeyboardFocus (true);
    };
    ASSERT_TRUE (waitForFocus());

    auto& presets = content.getPresetBankPage()->getList();
    // Whatever row the preset list starts on is taken as the reference, since the editor chose it.
    const auto presetStart = presets.getSelectedRow();

    // Right after F5: the preset-bank page.
    PeerKeys::press (win, K::downKey);
    EXPECT_EQ (presets.getSelectedRow(), presetStart + 1);
    PeerKeys::press (win, K::upKey);
    EXPECT_EQ (presets.getSelectedRow(), presetStart);

    // The library page: its list moves, the preset list stays.
    PeerKeys::click (content.getTab (Lib_Manager_Comp::libraryTab), { 20, 10 });
    // The tab click has to switch pages before the library list can be used.
    ASSERT_TRUE (content.isLibraryPageShown());
    auto& library = content.getLibraryPage()->getList();
    ASSERT_EQ (library.getRowCount(), 4);
    // y = 5 falls in the first row, so row 0 is selected.
    PeerKeys::click (library, { 30, 5 });
    ASSERT_TRUE (library.hasKeyboardFocus (false));
    ASSERT_EQ (library.getSelectedRow(), 0);

    PeerKeys::press (win, K::downKey);
    PeerKeys::press (win, K::downKey);
    EXPECT_EQ (library.getSelectedRow(), 2);
    PeerKeys::press (win, K::upKey);
    EXPECT_EQ (library.getSelectedRow(), 1);
    // Arrows on the library page leave the preset list's selection alone.
    EXPECT_EQ (presets.getSelectedRow(), presetStart);

    PeerKeys::press (win, K::escapeKey);
    EXPECT_FALSE (win.isVisible());

    // Removes the file written above, so the four records do not reach other tests.
    getDefaultLibraryFile().deleteFile();
}

//==============================================================================
// F5 with the preset-bank page shown opens SET CURRENT over the page. The
// dialog owns no keys of the tables: wherever the user clicks in it, Up and
// Down still move the preset list and Escape still hides the window, while
// the name field keeps the letters typed into it.
TEST_F (EditorKeysTest, SetCurrentDialogLeavesArrowsAndEscapeToThePresetBankPage)
{
    struct Case { const char* name; bool onNameField; };
    const Case cases[] =
    {
        { "a click on the dialog over a row of the list", false },
        { "a click on the dialog's name field", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        if (editor == nullptr)
            openEditor();

        // With program 5 current, the preset list starts at row 5 (asserted below), leaving rows
        // above and below it for the arrows.
        link.getProcessor()->setCurrentProgram (5);

        // The second F5: the first one, Escape, and F5 again.
        PeerKeys::press (window(), K::F5Key);
        ASSERT_STREQ (nameOf (whatIsOpen()), "librarian");
        auto& win = *main().librarianWindow;
        ASSERT_TRUE (waitForLibrarianFocus (win));
        PeerKeys::press (win, K::escapeKey);
        ASSERT_FALSE (win.isVisible());

        // The platform hands the keyboard back to the host's window.
        window().getPeer()->handleFocusGain();
        PeerKeys::press (window(), K::F5Key);
        ASSERT_TRUE (win.isVisible());
        ASSERT_TRUE (waitForLibrarianFocus (win));

        auto& page = *win.getContent().getPresetBankPage();
        // This second F5 shows the SET CURRENT dialog over the preset page.
        auto* dialog = page.getSetCurrentDialog();
        ASSERT_NE (dialog, nullptr);
        ASSERT_TRUE (dialog->isShowing());

        auto& presets = page.getList();
        const auto start = presets.getSelectedRow();
        ASSERT_EQ (start, 5);

        if (c.onNameField)
        {
            PeerKeys::click (dialog->nameField, { 5, 12 });
            ASSERT_TRUE (dialog->nameField.hasKeyboardFocus (false));
        }
        else
        {
            // y = (start + 2 - first visible) * 34 + 17 is the centre of the row two below the
            // selection, with rows 34 pixels high. With start 5 and first visible row 0, that is 7
            // * 34 + 17 = 255.
            PeerKeys::click (presets, { 40, (start + 2 - presets.getFirstVisibleRow()) * 34 + 17 });
        }

        ASSERT_TRUE (dialog->isShowing());
        EXPECT_EQ (presets.getSelectedRow(), start);       // the dialog covers the list

        // Letters typed with Shift go into the name, not to the instrument.
        if (c.onNameField)
        {
            // setText with false sends no change message. The caret is moved to the end so the
            // typed Z appends, giving "LeadZ".
            dialog->nameField.setText ("Lead", false);
            dialog->nameField.moveCaretToEnd();
            PeerKeys::shiftDown (win, 'z');
            PeerKeys::keysUp (win);
            EXPECT_EQ (dialog->getNameText(), "LeadZ");
            // An empty result shows Shift+Z went into the text and not to the computer keys.
            EXPECT_TRUE (notesSent().empty());
        }

        PeerKeys::press (win, K::downKey);
        EXPECT_EQ (presets.getSelectedRow(), start + 1);
        // Moving the preset list also moves the host's program index with it.
        EXPECT_EQ (device().getHostProgramIndex(), start + 1);
        PeerKeys::press (win, K::upKey);
        PeerKeys::press (win, K::upKey);
        EXPECT_EQ (presets.getSelectedRow(), start - 1);
        EXPECT_EQ (device().getHostProgramIndex(), start - 1);

        PeerKeys::press (win, K::escapeKey);
        EXPECT_FALSE (win.isVisible());

        closeEditor();
    }
}

//==============================================================================
// The write dialog's rename box takes the letters of the name; the arrows
// still move the dialog's grid and Escape still closes the dialog.
TEST_F (EditorKeysTest, WriteDialogRenameBoxLeavesArrowsAndEscapeToTheDialog)
{
    PeerKeys::pressCtrl (window(), 'w');
    ASSERT_STREQ (nameOf (whatIsOpen()), "write dialog");
    auto& dialog = *main().writeDialog;
    auto& grid = dialog.getGrid();
    clickRow (grid, grid.getFirstVisibleRow() + 2);
    const auto clicked = grid.getSelectedRow();

    dialog.openRenameBox();
    ASSERT_NE (dialog.getRenameBox(), nullptr);
    auto& field = dialog.getRenameBox()->nameEditor;
    PeerKeys::click (field, { 5, field.getHeight() / 2 });
    ASSERT_TRUE (field.hasKeyboardFocus (false));

    field.setText ("Bass", false);
    field.moveCaretToEnd();
    link.syncInstrument();
    link.instrument().clearReceived();
    PeerKeys::shiftDown (window(), 'z');
    PeerKeys::keysUp (window());
    EXPECT_EQ (field.getText(), "BassZ");
    EXPECT_TRUE (notesSent().empty());

    expectArrowsMoveTheGridAndEscapeCloses (grid, clicked);
}

//==============================================================================
// The finder holds the keyboard and takes its own keys: the arrows move its
// highlight, Escape closes it, Shift with a letter plays through it.
TEST_F (EditorKeysTest, FinderTakesItsOwnKeysThroughTheWindow)
{
    PeerKeys::pressCtrl (window(), 'f');
    ASSERT_STREQ (nameOf (whatIsOpen()), "finder");
    auto& finder = *main().finder;
    ASSERT_TRUE (finder.hasKeyboardFocus (true));

    // Alt+S is expected to give at least three matches, so that two Downs from index 0 land on
    // index 2.
    PeerKeys::press (window(), 'S', juce::ModifierKeys::altModifier, 0);
    ASSERT_GE (finder.getSearch().getMatches().size(), 3);
    ASSERT_EQ (finder.getSearch().getSelectedIndex(), 0);

    PeerKeys::press (window(), K::downKey);
    PeerKeys::press (window(), K::downKey);
    EXPECT_EQ (finder.getSearch().getSelectedIndex(), 2);
    PeerKeys::press (window(), K::upKey);
    EXPECT_EQ (finder.getSearch().getSelectedIndex(), 1);

    link.syncInstrument();
    link.instrument().clearReceived();
    PeerKeys::shiftDown (window(), 'z');
    // The note is base note 48 at velocity 100. With the finder holding the focus it still goes
    // out.
    EXPECT_EQ (notesSent(), std::vector<Bytes> { noteOn48 });
    PeerKeys::keysUp (window());
    EXPECT_EQ (notesSent(), (std::vector<Bytes> { noteOn48, noteOff48 }));

    PeerKeys::press (window(), K::escapeKey);
    // Lets closing the finder finish before whatIsOpen is read.
    MessageLoop::runFor (10);
    EXPECT_STREQ (nameOf (whatIsOpen()), "nothing");
}

//==============================================================================
// Each place of the librarian window that can hold the keyboard focus, with
// each key of the tables: the arrows move the list of the page shown (behind
// an open dialog too), Escape hides the window, F5-F7 open what they open from
// any context, and the Ctrl shortcuts belong to the editor's main context.
TEST_F (EditorKeysTest, LibrarianKeysDoWhatTheTablesSayWhereverTheFocusIs)
{
    using LibraryTestRecords::record;
    closeEditor();
    // The image is built once and written before each case's openEditor, so every case starts from
    // the same four records.
    const auto library = LibClassTestSupport::libraryImage ({ record (1, "One"), record (2, "Two"), record (3, "Three"), record (4, "Four") });

    // Each place is reached from the SET CURRENT dialog that the first F5 shows. Preset places
    // cancel it first, and library places switch tabs.
    enum Place { setCurrentShown, presetRow, setCurrentName, renamePromptName, libraryRow, libraryPromptName, numPlaces };
    const char* placeNames[] = { "SET CURRENT dialog as F5 shows it", "preset list row", "SET CURRENT name field",
                                 "preset rename prompt's name field", "library list row", "library rename prompt's name field" };

    // The expected outcome of a key, chosen per page by the Case's two columns.
    enum Effect { listDown, listUp, windowHidden, presetPageAgain, libraryPageStays, banksOpen, midiSettingsOpen, nothingSent };
    struct Case { const char* name; int keyCode; juce::ModifierKeys modifiers; Effect onPresetPage, onLibraryPage; };
    const auto ctrl = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
    const Case cases[] =
    {
        { "Down",   K::downKey,   {},   listDown,         listDown },
        { "Up",     K::upKey,     {},   listUp,           listUp },
        { "Escape", K::escapeKey, {},   windowHidden,     windowHidden },
        { "F5",     K::F5Key,     {},   presetPageAgain,  libraryPageStays },
        { "F6",     K::F6Key,     {},   banksOpen,        banksOpen },
        { "F7",     K::F7Key,     {},   midiSettingsOpen, midiSettingsOpen },
        { "Ctrl+R", 'R',          ctrl, nothingSent,      nothingSent },
    };

    const auto clickAt = [] (juce::Component& c) { PeerKeys::click (c, c.getLocalBounds().getCentre()); };
    const auto clickField = [] (juce::TextEditor& field)
    {
        PeerKeys::click (field, { 5, field.getHeight() / 2 });
        EXPECT_TRUE (field.hasKeyboardFocus (false));
    };

    for (int p = 0; p < numPlaces; ++p)
    {
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.name) + " with the focus on the " + placeNames[p]);
            getDefaultLibraryFile().replaceWithData (library.getData(), library.getSize());
            openEditor();
            // Program 5 gives the preset list a selection with rows on both sides.
            link.getProcessor()->setCurrentProgram (5);

            PeerKeys::press (window(), K::F5Key);
            ASSERT_NE (main().librarianWindow, nullptr);
            auto& win = *main().librarianWindow;
            ASSERT_TRUE (waitForLibrarianFocus (win));

            auto& content = win.getContent();
            auto& presetPage = *content.getPresetBankPage();
            auto& presets = presetPage.getList();
            ASSERT_NE (presetPage.getSetCurrentDialog(), nullptr);
            auto& dialog = *presetPage.getSetCurrentDialog();
            ASSERT_TRUE (dialog.isShowing());

            const bool onLibraryPage = p == libraryRow || p == libraryPromptName;

            if (p == presetRow || p == renamePromptName)
            {
                clickAt (dialog.cancelButton);
                ASSERT_FALSE (dialog.isShowing());
                const auto row = presets.getFirstVisibleRow() + 2;
                // y = 2 * 34 + 17 = 85 is the centre of the third visible row, which is why row is
                // first visible + 2.
                PeerKeys::click (presets, { 40, 2 * 34 + 17 });
                ASSERT_EQ (presets.getSelectedRow(), row);
                EXPECT_TRUE (presets.hasKeyboardFocus (false));
            }

            if (p == setCurrentName)
                clickField (dialog.nameField);

            if (p == renamePromptName)
            {
                clickAt (presetPage.getButton (Plugin_Bank::renameButton));
                ASSERT_NE (presetPage.getPrompt(), nullptr);
                ASSERT_TRUE (presetPage.getPrompt()->isShowing());
                clickField (presetPage.getPrompt()->nameField);
            }

            if (onLibraryPage)
            {
                clickAt (content.getTab (Lib_Manager_Comp::libraryTab));
                ASSERT_TRUE (content.isLibraryPageShown());
                auto& page = *content.getLibraryPage();
                ASSERT_EQ (page.getList().getRowCount(), 4);
                // y = 34 + 17 = 51 is the centre of the second row, so row 1 is selected.
                PeerKeys::click (page.getList(), { 30, 34 + 17 });
                ASSERT_EQ (page.getList().getSelectedRow(), 1);

                if (p == libraryPromptName)
                {
                    clickAt (page.getButton (LibClass::renameButton));
                    ASSERT_NE (page.getPrompt(), nullptr);
                    ASSERT_TRUE (page.getPrompt()->isShowing());
                    clickField (page.getPrompt()->nameField);
                }
                else
                {
                    EXPECT_TRUE (page.getList().hasKeyboardFocus (false));
                }
            }

            // Reads the selection of the list on the page shown.
            const auto selectedRow = [&]
            {
                return onLibraryPage ? content.getLibraryPage()->getList().getSelectedRow() : presets.getSelectedRow();
            };
            const auto rowBefore = selectedRow();
            // Kept apart so the library-page cases can check that the preset list did not move.
            const auto presetRowBefore = presets.getSelectedRow();
            link.syncInstrument();
            link.instrument().clearReceived();

            PeerKeys::press (win, c.keyCode, c.modifiers);
            MessageLoop::runFor (10);

            switch (onLibraryPage ? c.onLibraryPage : c.onPresetPage)
            {
                case listDown:
                case listUp:
                {
                    // +1 for Down and -1 for Up. From row 1 on the library page, Down expects row
                    // 2.
                    const auto step = (onLibraryPage ? c.onLibraryPage : c.onPresetPage) == listDown ? 1 : -1;
                    EXPECT_EQ (selectedRow(), rowBefore + step);
                    EXPECT_TRUE (win.isVisible());

                    if (onLibraryPage)
                    {
                        EXPECT_EQ (presets.getSelectedRow(), presetRowBefore);
                    }
                    else
                    {
                        // On the preset page the host's program follows the list.
                        EXPECT_EQ (device().getHostProgramIndex(), rowBefore + step);
                    }
                    break;
                }
                case windowHidden:
                    EXPECT_FALSE (win.isVisible());
                    break;
                case presetPageAgain:
                    EXPECT_TRUE (win.isVisible());
                    EXPECT_FALSE (content.isLibraryPageShown());
                    EXPECT_TRUE (dialog.isShowing());
                    break;
                case libraryPageStays:
                    EXPECT_TRUE (win.isVisible());
                    EXPECT_TRUE (content.isLibraryPageShown());
                    break;
                case banksOpen:
                    EXPECT_TRUE (main().banksOpen);
                    break;
                case midiSettingsOpen:
                    EXPECT_TRUE (main().midiSetupOpen);
                    break;
                case nothingSent:
                    EXPECT_TRUE (sysExSent().empty());
                    EXPECT_TRUE (win.isVisible());
                    break;
            }

            // For keys other than the arrows, the selection of the list shown must stay where it
            // was. The table gives the arrows the same effect on both pages.
            if (c.onPresetPage != listDown && c.onPresetPage != listUp)
            {
                EXPECT_EQ (selectedRow(), rowBefore);
            }

            closeEditor();
        }
    }

    getDefaultLibraryFile().deleteFile();
}

//==============================================================================
// A note a computer key holds ends, on the channel it started on, however the
// key's strip loses it.
TEST_F (EditorKeysTest, AHeldComputerKeyNoteEndsWhenTheKeysGoElsewhere)
{
    struct Case { const char* name; std::function<void()> before, end; };
    // Each case ends the key strip's hold in a different way. before opens what the ending needs,
    // and end takes the keys elsewhere.
    const Case cases[] =
    {
        { "a click on a program row", [this] { PeerKeys::press (window(), K::F6Key); },
          [this] { clickRow (main().banksPanel->getGrid(), 3); } },
        { "the host closing the editor's window", [] {}, [this] { closeEditor(); } },
        { "the editor deleted in its window", [] {}, [this] { editor.reset(); } },
        { "the computer keys switched off", [this] { PeerKeys::press (window(), K::F7Key); },
          [this]
          {
              auto& keysSwitch = main().midiSetup->getComputerKeysSwitch();
              PeerKeys::click (keysSwitch, { 4, keysSwitch.getHeight() / 2 });
              // The click on the switch must turn the preference off, or the case would not test
              // switching keys off.
              EXPECT_EQ (device().getPreferenceByte (PreferencesLayout::computerKeysEnabled), 0);
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        // SetUp opened the editor for the first case. Later cases reopen it after the previous
        // closeEditor, and after the cases that reset or closed it in end.
        if (editor == nullptr)
            openEditor();

        c.before();
        link.syncInstrument();
        // The clear drops traffic from before, such as F7's globals request, so only the note
        // traffic is counted.
        link.instrument().clearReceived();

        PeerKeys::shiftDown (window(), 'z');
        ASSERT_EQ (notesSent(), std::vector<Bytes> { noteOn48 });
        device().midiChannel = 3;     // a later channel change does not move the note-off

        c.end();
        // noteOff48 has status 0x80, the first channel, even though the channel is now 3. The note
        // ends where it started.
        EXPECT_EQ (notesSent(), (std::vector<Bytes> { noteOn48, noteOff48 }));
        // A zero at index 48 shows the note is no longer marked as held.
        EXPECT_EQ (device().computerKeyNotes[48], 0);

        closeEditor();
        device().midiChannel = 1;
        device().setPreferenceByte (PreferencesLayout::computerKeysEnabled, 1);
    }
}

// PARAM's items scroll the front panel as F1-F4 do.
TEST_F (EditorKeysTest, ParamItemsScrollTheFrontPanelToTheirSections)
{
    struct Case { const char* item; int scroll; };
    const Case cases[] =
    {
        { "Poly Mode      F1", 0 },
        { "Oscillators     F2", 351 },
        { "Mixer            F3", 711 },
        { "Filter            F4", 764 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.item);
        // As in the shortcut test, each case starts from scroll 500 on both the bar and the panel.
        main().editorPanel->getHorizontalScrollBar()->setValue (500);
        main().editorPanel->scrollToStep (500);

        // The fifth command button, asserted to be PARAM before it is clicked.
        auto& param = *main().appBar->getCommandButtons()[4];
        ASSERT_EQ (param.getText(), "PARAM");
        PeerKeys::click (param, param.getLocalBounds().getCentre());
        // Waits up to 2000 ms for the menu to show before choosing from it.
        ASSERT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 2000));
        ASSERT_TRUE (ShownMenus::choose (c.item));
        // Waits for the menu to close, then runs 10 ms more before reading the scroll.
        MessageLoop::runUntil ([] { return ShownMenus::itemTexts().isEmpty(); }, 2000);
        MessageLoop::runFor (10);

        // These are the same scroll values F1 to F4 give in the shortcut test.
        EXPECT_EQ (scrollValue(), c.scroll);
        EXPECT_EQ (main().editorPanel->getSurface()->getX(), -c.scroll);
    }
}
