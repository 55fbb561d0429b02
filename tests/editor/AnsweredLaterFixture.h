#pragma once

#include <gtest/gtest.h>

#include "controls/buttons/StsBut.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/main/MainComp.h"
#include "editor/toolbar/AppBar.h"
#include "editor/transfer/ProgramWrite.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "tests/support/InstrumentLink.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/ShownMenus.h"
#include "tests/support/WindowManagerCheck.h"

// The editor in a plain desktop window, as a host embeds it, connected to the
// instrument emulator; keys and clicks go through the windows' peers. The
// host's 40 programs are factory programs named "Slot 0" to "Slot 39".
struct AnsweredLater : ::testing::Test
{
    void SetUp() override
    {
        SKIP_WITHOUT_WINDOW_MANAGER();
        ASSERT_TRUE (link.isConnected());

        // Factory programs: every value in range, so the front panel changes no byte.
        for (int slot = 0; slot < 40; ++slot)
            hostGroup().setProgram (slot, program (slot, "Slot " + juce::String (slot)));

        editor = std::make_unique<VoxletAudioProcessorEditor> (*link.getProcessor());
        editor->setSize (1000, 644);
        host = std::make_unique<PeerKeys::HostWindow> (*editor);
        host->window.grabKeyboardFocus();
        MessageLoop::runFor (30);
    }

    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        host.reset();
        editor.reset();
        PeerKeys::forgetKeys();
        MessageLoop::runFor (0);
        getDefaultLibraryFile().deleteFile();
    }

    MidiCntrState& device()           { return link.device(); }
    Bank_Program& hostGroup()         { return *device().programGroup; }
    VoxletAudioProcessor& processor() { return *link.getProcessor(); }
    MainComp& main()                  { return editor->getMainComp(); }
    juce::Component& window()         { return host->window; }

    // Factory program n under a name of its own.
    ByteArray program (int n, const juce::String& name)
    {
        const auto factory = device().getGroup (5 + n / 40 % 5)->getProgram (n % 40);
        return ProgramWrite::renamedCopy (factory, name, factory[ProgramRecord::categoryOffset]);
    }

    void click (juce::Component& c)   { PeerKeys::click (c, c.getLocalBounds().getCentre()); }

    void clickField (juce::TextEditor& field)
    {
        PeerKeys::click (field, { 5, field.getHeight() / 2 });
        EXPECT_TRUE (field.hasKeyboardFocus (false));
    }

    // F5, and the window manager gives the librarian's window the keyboard.
    Lib_Manager_Win& openLibrarian()
    {
        PeerKeys::press (window(), juce::KeyPress::F5Key);
        auto& win = *main().librarianWindow;
        EXPECT_TRUE (MessageLoop::runUntil ([&win] { return win.getPeer() != nullptr && win.getPeer()->isFocused(); }, 10000));

        if (! win.hasKeyboardFocus (true))
            win.grabKeyboardFocus();

        return win;
    }

    // A toolbar button's menu, as a click shows it.
    void openToolbarMenu (int commandId)
    {
        for (auto* b : main().appBar->getCommandButtons())
            if (b->getId() == commandId)
                click (*b);

        ASSERT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 10000));
    }

    bool chooseFromMenu (const juce::String& item)
    {
        const auto chosen = ShownMenus::choose (item);
        MessageLoop::runUntil ([] { return ShownMenus::itemTexts().isEmpty(); }, 10000);
        MessageLoop::runFor (10);
        return chosen;
    }

    ByteArray instrumentEditBuffer()
    {
        link.syncInstrument();
        const auto record = link.instrument().getEditBuffer();
        return { record.begin(), record.end() };
    }

    InstrumentLink link { InstrumentLink::Owner::processor };
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
    std::unique_ptr<PeerKeys::HostWindow> host;
};
