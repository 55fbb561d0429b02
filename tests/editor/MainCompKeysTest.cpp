/*
 * Drives the main component through keyCommand with a key context, a key and the ctrl and command
 * flags. It checks which keys count as used in each context and what F5, F6, F7, escape, the
 * arrows and ctrl-F/N open or close. The return value says whether the key was used. banksOpen,
 * midiSetupOpen, finderOpen and the librarian window's visibility show the effect, and
 * getKeyContext reports the context that follows.
 */
#include "tests/editor/MainCompTestSupport.h"

#include "controls/grid/StsGrid.h"
#include "controls/keys/KeyCommandCode.h"
#include "controls/keys/KeyContextId.h"
#include "editor/banks/BankComp.h"
#include "editor/settings/MIDI_Setup.h"
#include "librarian/window/Lib_Manager_Win.h"

namespace
{
    // Function keys count from f1: f1 + 4 is F5, f1 + 5 F6, f1 + 6 F7.
    constexpr int f1 = KeyCommandCode::f1;
}

// Which keys the main component uses, per key context.
TEST_F (MainCompTest, KeysUsedPerContext)
{
    struct Case { int context; int key; bool ctrl; bool used; };
    // Ctrl letters count only in context 0: R in 103, T in 108 and F in 111 are unused, while F8
    // and down stay used in numbered contexts.
    const Case cases[] =
    {
        { 0, KeyCommandCode::returnKey, false, true },
        { 0, KeyCommandCode::left, false, true },
        { 0, KeyCommandCode::right, false, true },
        { 103, f1 + 7, false, true },                    // F8
        { 0, KeyCommandCode::escape, false, true },
        { 0, KeyCommandCode::up, false, true },
        { 110, KeyCommandCode::down, false, true },
        { 0, f1, false, true },
        { 0, f1 + 3, false, true },
        { 105, f1 + 2, false, true },                    // F1-F4 elsewhere: used, nothing done
        { 0, f1 + 8, false, false },                     // F9
        { 0, KeyCommandCode::space, false, false },
        { 0, 'a', false, false },
        { 0, KeyCommandCode::deleteKey, false, false },
        { 0, 'R', true, true },
        { 0, 'r', true, true },
        { 0, 'T', true, true },
        { 0, 'X', true, false },
        { 103, 'R', true, false },
        { 108, 'T', true, false },
        { 111, 'F', true, false },
    };

    openEditor();

    for (const auto& c : cases)
        EXPECT_EQ (main().keyCommand (c.context, c.key, false, false, c.ctrl, false), c.used)
            << "context " << c.context << ", key " << c.key << (c.ctrl ? " with ctrl" : "");

    // The last flag is the command key; w with it is used like ctrl-w.
    EXPECT_TRUE (main().keyCommand (0, 'w', false, false, false, true));     // the command key counts as ctrl
}

TEST_F (MainCompTest, F6AndEscapeOpenAndCloseTheBanksPanel)
{
    openEditor();
    // F6 opens the banks panel and moves the key context to programBanks; the same key sent in
    // that context closes it.
    main().keyCommand (KeyContextId::main, f1 + 5, false, false, false, false);
    EXPECT_TRUE (main().banksOpen);
    EXPECT_EQ (main().getKeyContext(), KeyContextId::programBanks);

    main().keyCommand (KeyContextId::programBanks, f1 + 5, false, false, false, false);
    EXPECT_FALSE (main().banksOpen);
    EXPECT_EQ (main().getKeyContext(), KeyContextId::main);

    main().keyCommand (KeyContextId::main, f1 + 5, false, false, false, false);
    main().keyCommand (KeyContextId::programBanks, KeyCommandCode::escape, false, false, false, false);
    EXPECT_FALSE (main().banksOpen);

    // Escape in the main context is used but changes nothing.
    EXPECT_TRUE (main().keyCommand (KeyContextId::main, KeyCommandCode::escape, false, false, false, false));
    EXPECT_FALSE (main().banksOpen);
}

TEST_F (MainCompTest, ArrowsMoveTheBanksGridSelection)
{
    // Two rows from the end of 40, so a second down shows the selection held at the last row.
    device().currentProgram = 38;
    openEditor();
    main().toggleProgramBanks();
    auto& grid = main().banksPanel->getGrid();
    ASSERT_EQ (grid.getSelectedRow(), 38);

    main().keyCommand (KeyContextId::programBanks, KeyCommandCode::down, false, false, false, false);
    EXPECT_EQ (grid.getSelectedRow(), 39);
    main().keyCommand (KeyContextId::programBanks, KeyCommandCode::down, false, false, false, false);
    EXPECT_EQ (grid.getSelectedRow(), 39);     // the last row stays
    main().keyCommand (KeyContextId::programBanks, KeyCommandCode::up, false, false, false, false);
    EXPECT_EQ (grid.getSelectedRow(), 38);

    // The grid shows the selection: its first visible row is never negative.
    EXPECT_GE (grid.getFirstVisibleRow(), 0);
}

TEST_F (MainCompTest, F7OpensAndClosesTheMidiSettings)
{
    openEditor();
    main().keyCommand (KeyContextId::main, f1 + 6, false, false, false, false);
    EXPECT_TRUE (main().midiSetupOpen);
    ASSERT_NE (main().midiSetup, nullptr);
    // The settings dialog covers the whole main component.
    EXPECT_EQ (main().midiSetup->getBounds(), main().getLocalBounds());

    main().keyCommand (KeyContextId::main, f1 + 6, false, false, false, false);
    EXPECT_FALSE (main().midiSetupOpen);
}

TEST_F (MainCompTest, F5ShowsTheLibrarianAndEscapeHidesIt)
{
    openEditor();
    main().keyCommand (KeyContextId::main, f1 + 4, false, false, false, false);
    ASSERT_NE (main().librarianWindow, nullptr);
    EXPECT_TRUE (main().librarianWindow->isVisible());

    // Escape hides the librarian from either page's context, and F5 from the library page's
    // context shows it again.
    main().keyCommand (KeyContextId::presetBankPage, KeyCommandCode::escape, false, false, false, false);
    EXPECT_FALSE (main().librarianWindow->isVisible());

    main().keyCommand (KeyContextId::libraryPage, f1 + 4, false, false, false, false);
    EXPECT_TRUE (main().librarianWindow->isVisible());
    main().keyCommand (KeyContextId::libraryPage, KeyCommandCode::escape, false, false, false, false);
    EXPECT_FALSE (main().librarianWindow->isVisible());
}

TEST_F (MainCompTest, CtrlFAndCtrlNOpenTheFinder)
{
    // Both cases of each letter; each pass opens a new editor so finderOpen starts false.
    for (int key : { 'F', 'f', 'N', 'n' })
    {
        openEditor();
        EXPECT_TRUE (main().keyCommand (KeyContextId::main, key, false, false, true, false));
        EXPECT_TRUE (main().finderOpen) << (char) key;
        closeEditor();
    }
}
