/*
 * A shared fixture for the editor key tests. It opens a VoxletAudioProcessorEditor inside a
 * PeerKeys host window, with computer keys enabled, base note 48, velocity 100 and MIDI channel 1.
 * Tests press keys through window() and read results back in two ways: the sent SysEx and channel
 * messages, after syncing the instrument, and the open panel, through whatIsOpen. closeEditor and
 * openEditor can be called in the middle of a test, and table-driven tests reopen whenever editor
 * is null, so each case starts from a fresh editor. The byte constants at the end are the messages
 * tests expect to see sent.
 */
#pragma once

#include <gtest/gtest.h>

#include "controls/grid/StsGrid.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/keys/KeyPlayClass.h"
#include "controls/scroll/HorScrollClass.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/main/MainComp.h"
#include "engine/files/PreferencesLayout.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "tests/controls/ControlEmulatorSupport.h"
#include "tests/support/InstrumentLink.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/WindowManagerCheck.h"

// The editor in a plain desktop window, as a host embeds it, connected to the
// instrument emulator. Keys and clicks reach it through the window's peer,
// whatever component has the keyboard focus.
namespace
{
using Bytes = InstrumentLink::Bytes;
using K = juce::KeyPress;

// The one thing whatIsOpen reports. nameOf turns it into text so a failing EXPECT_STREQ prints
// readable names.
enum class Open { nothing, banks, writeDialog, about, midiSettings, finder, librarian };

const char* nameOf (Open o)
{
    switch (o)
    {
        case Open::nothing:      return "nothing";
        case Open::banks:        return "banks panel";
        case Open::writeDialog:  return "write dialog";
        case Open::about:        return "about box";
        case Open::midiSettings: return "MIDI settings";
        case Open::finder:       return "finder";
        case Open::librarian:    return "librarian";
    }

    // Reached only for a value outside the enumerators, such as one made by a cast.
    return "?";
}

struct EditorKeysTest : ::testing::Test
{
    void SetUp() override
    {
        SKIP_WITHOUT_WINDOW_MANAGER();
        ASSERT_TRUE (link.isConnected());
        openEditor();
    }

    void openEditor()
    {
        // These are set before the editor is built. They match noteOn48 and noteOff48: note 48 at
        // velocity 100, with status 0x90 and 0x80 on the first MIDI channel.
        device().setPreferenceByte (PreferencesLayout::computerKeysEnabled, 1);
        device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, 48);
        device().setPreferenceByte (PreferencesLayout::keyboardVelocity, 100);
        device().midiChannel = 1;

        editor = std::make_unique<VoxletAudioProcessorEditor> (*link.getProcessor());
        editor->setSize (1000, 644);
        host = std::make_unique<PeerKeys::HostWindow> (*editor);
        // Lets the host window come up before it is given the keyboard focus.
        MessageLoop::runFor (30);

        // The host's window is activated: the framework focuses the editor's first focusable part.
        host->window.grabKeyboardFocus();
        // Syncing and then clearing drops the traffic from opening the editor, so each test counts
        // only what its own actions send.
        link.syncInstrument();
        link.instrument().clearReceived();
    }

    void TearDown() override
    {
        closeEditor();
    }

    void closeEditor()
    {
        // Menus are dismissed and the loop runs before anything is deleted. The host window is
        // reset before the editor, because it was built around *editor.
        juce::PopupMenu::dismissAllActiveMenus();
        MessageLoop::runFor (0);
        host.reset();
        editor.reset();
        PeerKeys::forgetKeys();
        MessageLoop::runFor (0);
    }

    MidiCntrState& device()      { return link.device(); }
    MainComp& main()             { return editor->getMainComp(); }
    // Between closeEditor and openEditor, host is null, and fallbackWindow keeps window() from
    // returning a dangling reference.
    juce::Component& window()    { return host != nullptr ? host->window : fallbackWindow; }
    bool stripHasFocus()         { return main().keyboard->getKeyStrip().hasKeyboardFocus (false); }

    // The checks run in a fixed order, so when several things are open only the first in this
    // order is reported. The librarian counts only while its window is visible.
    Open whatIsOpen()
    {
        auto& m = main();
        if (m.librarianWindow != nullptr && m.librarianWindow->isVisible()) return Open::librarian;
        if (m.writeDialogOpen)   return Open::writeDialog;
        if (m.banksOpen)         return Open::banks;
        if (m.aboutOpen)         return Open::about;
        if (m.midiSetupOpen)     return Open::midiSettings;
        if (m.finderOpen)        return Open::finder;
        return Open::nothing;
    }

    // Syncing first lets messages still in flight reach the instrument emulator before its
    // received SysEx is read.
    std::vector<Bytes> sysExSent()
    {
        link.syncInstrument();
        return link.receivedSysEx();
    }

    std::vector<Bytes> channelMessagesSent()
    {
        link.syncInstrument();
        return ControlEmulator::channelMessages (link.instrument());
    }

    // Note-ons and note-offs only.
    std::vector<Bytes> notesSent()
    {
        auto messages = channelMessagesSent();
        // Masking with 0xe0 keeps only status bytes 0x80 to 0x9f, which are note-offs and note-ons
        // on any channel. Everything else is removed.
        messages.erase (std::remove_if (messages.begin(), messages.end(), [] (const Bytes& m) { return (m[0] & 0xe0) != 0x80; }),
                        messages.end());
        return messages;
    }

    int scrollValue()
    {
        auto* bar = main().editorPanel->getHorizontalScrollBar();
        // Returns -1 when the panel has no scroll bar, a value no test expects.
        return bar != nullptr ? bar->getValue() : -1;
    }

    // The window manager gives the librarian's window that came up the keyboard,
    // and the framework focuses it as when the platform activates it.
    bool waitForLibrarianFocus (juce::Component& win)
    {
        // Waits up to 3000 ms for the window's peer to report the focus. It fails when the window
        // manager never gives it.
        if (! MessageLoop::runUntil ([&win] { return win.getPeer() != nullptr && win.getPeer()->isFocused(); }, 3000))
            return false;

        // Focus is grabbed only when activation has not already placed it inside the window.
        if (! win.hasKeyboardFocus (true))
            win.grabKeyboardFocus();

        return win.hasKeyboardFocus (true);
    }

    // A click on a row of a grid, as the user picks a program.
    void clickRow (StsGrid& grid, int row)
    {
        // The y of the row's centre inside the visible part of the grid. With first visible row 3,
        // row 5 and rows 34 high, y = 2 * 34 + 17 = 85. An x of 20 lands inside the row.
        const auto y = (row - grid.getFirstVisibleRow()) * grid.getRowHeight() + grid.getRowHeight() / 2;
        PeerKeys::click (grid, { 20, y });
    }

    // Down, Up, Up move the grid's selection from the clicked row; Esc closes
    // the panel it is on.
    void expectArrowsMoveTheGridAndEscapeCloses (StsGrid& grid, int clicked)
    {
        PeerKeys::press (window(), K::downKey);
        EXPECT_EQ (grid.getSelectedRow(), clicked + 1);
        PeerKeys::press (window(), K::upKey);
        PeerKeys::press (window(), K::upKey);
        EXPECT_EQ (grid.getSelectedRow(), clicked - 1);

        PeerKeys::press (window(), K::escapeKey);
        EXPECT_STREQ (nameOf (whatIsOpen()), "nothing");
    }

    InstrumentLink link { InstrumentLink::Owner::processor };
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
    std::unique_ptr<PeerKeys::HostWindow> host;
    // A plain component never put on screen, returned by window() only while no host window
    // exists.
    juce::Component fallbackWindow;
};

// These are compared byte for byte with what the instrument receives: Ctrl+R is expected to send
// editBufferRequest and F7 globalsRequest.
const Bytes editBufferRequest { 0xf0, 0x01, 0x32, 0x06, 0xf7 };
const Bytes globalsRequest { 0xf0, 0x01, 0x32, 0x0e, 0xf7 };
const Bytes noteOn48 { 0x90, 48, 100 };
const Bytes noteOff48 { 0x80, 48, 0 };
}
