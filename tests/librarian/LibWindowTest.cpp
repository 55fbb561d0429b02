/*
 * Tests the library window's host component and its desktop window on a real processor: layout,
 * page switching, keys, hints, title-strip dragging and the ways of asking the owner to hide.
 * WindowFixture deletes the default library file before and after each test, so no test reads a
 * library another one wrote. It also listens on the close strip as the window's owner would, and
 * sizes the host to 1000 by 620. Tabs are pressed with mouseDown alone, which is enough to switch
 * pages.
 */
#include <gtest/gtest.h>
#include <vector>
#include "engine/processor/VoxletAudioProcessor.h"
#include "controls/keys/KeyCommandCode.h"
#include "librarian/library/LibClass.h"
#include "librarian/presets/Plugin_Bank.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/window/LibraryCommandId.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "support/MessageLoop.h"
#include "support/WindowManagerCheck.h"
#include "../controls/ControlMouse.h"

namespace
{
// Records each command with its source, so a test can check both who asked and with which code.
struct StripListener : winToolListener
{
    void winToolCommand (WinMovCan* source, int code) override { calls.push_back ({ source, code }); }
    std::vector<std::pair<WinMovCan*, int>> calls;
};

struct WindowFixture
{
    VoxletAudioProcessor processor;
    Lib_Manager_Comp host { &processor };
    StripListener owner;

    WindowFixture()
    {
        getDefaultLibraryFile().deleteFile();
        // askedToHide passes only when this listener got exactly one call, from this close strip,
        // with code 122.
        host.getCloseButton().addListener (&owner);
        // The layout checks below expect the bounds that follow from this 1000 by 620 size.
        host.setSize (1000, 620);
    }

    ~WindowFixture() { getDefaultLibraryFile().deleteFile(); }

    void pressTab (int index)
    {
        auto& tab = host.getTab (index);
        tab.mouseDown (ControlMouse::at (tab, { 5, 5 }));
    }

    bool askedToHide()
    {
        return owner.calls.size() == 1 && owner.calls[0].first == &host.getCloseButton() && owner.calls[0].second == 122;
    }
};

// The bounds the tests expect for whichever page is not shown.
const juce::Rectangle<int> parked (-1000, -1000, 20, 20);
}

TEST (LibWindow, ItOpensOnThePresetBankPageWithTabsStripAndHintLineInPlace)
{
    WindowFixture f;

    EXPECT_EQ (f.host.getPageTitle(), "PRESET BANK");
    ASSERT_NE (f.host.getPresetBankPage(), nullptr);
    EXPECT_TRUE (f.host.isPresetBankPageShown());
    // The library page does not exist yet; it is made on the first press of its tab.
    EXPECT_EQ (f.host.getLibraryPage(), nullptr);
    EXPECT_EQ (f.host.getKeyStrip().getContextId(), 111);

    EXPECT_EQ (f.host.getPresetBankPage()->getBounds(), juce::Rectangle<int> (0, 50, 1000, 528));
    EXPECT_EQ (f.host.getTab (0).getBounds(), juce::Rectangle<int> (20, 22, 100, 34));
    EXPECT_EQ (f.host.getTab (1).getBounds(), juce::Rectangle<int> (130, 22, 100, 34));
    EXPECT_EQ (f.host.getTab (0).getCaption(), "PRESET BANK");
    EXPECT_EQ (f.host.getTab (1).getCaption(), "LIBRARY");
    EXPECT_EQ (f.host.getCloseButton().getBounds(), juce::Rectangle<int> (980, 6, 18, 22));
    EXPECT_EQ (f.host.getKeyStrip().getBounds(), juce::Rectangle<int> (100, 4, 200, 20));
    EXPECT_EQ (f.host.getHintLine().getBounds(), juce::Rectangle<int> (600, 590, 400, 24));
}

// Pressing a tab again brings back the same page objects, so each page is built once and then
// kept. The page not shown is made invisible and moved to parked.
TEST (LibWindow, TheTabsSwitchPagesEachMadeOnceAndParkTheOther)
{
    WindowFixture f;
    auto* presetBank = f.host.getPresetBankPage();

    f.pressTab (Lib_Manager_Comp::libraryTab);
    auto* library = f.host.getLibraryPage();
    ASSERT_NE (library, nullptr);
    EXPECT_EQ (f.host.getPageTitle(), "LIBRARY");
    EXPECT_TRUE (library->isVisible());
    EXPECT_EQ (library->getBounds(), juce::Rectangle<int> (0, 50, 1000, 528));
    EXPECT_FALSE (presetBank->isVisible());
    EXPECT_EQ (presetBank->getBounds(), parked);
    // The key strip's context follows the page: 110 with the library shown, 111 with the preset
    // bank shown.
    EXPECT_EQ (f.host.getKeyStrip().getContextId(), 110);

    f.pressTab (Lib_Manager_Comp::presetBankTab);
    EXPECT_EQ (f.host.getPageTitle(), "PRESET BANK");
    EXPECT_EQ (f.host.getPresetBankPage(), presetBank);
    EXPECT_EQ (library->getBounds(), parked);
    EXPECT_EQ (f.host.getKeyStrip().getContextId(), 111);

    f.pressTab (Lib_Manager_Comp::libraryTab);
    EXPECT_EQ (f.host.getLibraryPage(), library);
}

TEST (LibWindow, ShowingThePresetBankPageSelectsAndRevealsTheHostsCurrentProgram)
{
    // index -> first visible row, with 15 of 40 rows in view
    const std::pair<int, int> cases[] = { { 20, 20 }, { 33, 25 }, { -4, 0 } };

    // With 40 rows and 15 in view, the first visible row can be at most 40 - 15 = 25. So index 20
    // scrolls to row 20, index 33 stops at 25, and -4 selects and shows row 0.
    for (auto [index, firstVisible] : cases)
    {
        WindowFixture f;
        // The library tab is pressed first, so that the next press shows the preset bank page
        // again with the new host program index in place.
        f.pressTab (Lib_Manager_Comp::libraryTab);
        f.processor.deviceModel.hostProgramIndex = index;
        f.pressTab (Lib_Manager_Comp::presetBankTab);

        auto& list = f.host.getPresetBankPage()->getList();
        EXPECT_EQ (list.getSelectedRow(), juce::jmax (0, index)) << index;
        EXPECT_EQ (list.getFirstVisibleRow(), firstVisible) << index;
        // A negative index is written back to the processor as 0.
        EXPECT_EQ (f.processor.deviceModel.hostProgramIndex.load(), juce::jmax (0, index));
    }
}

TEST (LibWindow, TheLibraryPageReadsTheDefaultLibraryWhenFirstShown)
{
    WindowFixture f;
    juce::MemoryBlock record (128);
    record.fillWith (0x11);
    // A hand-made image: one 128-byte record between a 13-byte leading marker and a 13-byte
    // trailing marker. The library page must read it the first time it is shown.
    juce::MemoryBlock image ("PX______Libr>", 13);
    image.append (record.getData(), 128);
    image.append ("<PX______Libr", 13);
    getDefaultLibraryFile().replaceWithData (image.getData(), image.getSize());

    f.pressTab (Lib_Manager_Comp::libraryTab);
    EXPECT_EQ (f.host.getLibraryPage()->getList().getRecordCount(), 1);
}

TEST (LibWindow, DoneOnEitherPageEscAndTheCloseStripAskTheOwnerToHide)
{
    const std::function<void (WindowFixture&)> ways[] =
    {
        [] (WindowFixture& f) { f.host.getPresetBankPage()->getButton (Plugin_Bank::doneButton).sendClick(); },
        [] (WindowFixture& f)
        {
            f.pressTab (Lib_Manager_Comp::libraryTab);
            // Clears the log after the tab press, so only what DONE sends is counted.
            f.owner.calls.clear();
            auto& done = f.host.getLibraryPage()->getButton (LibClass::doneButton);
            // As with any LibBut, the press alone is enough.
            done.mouseDown (ControlMouse::at (done, { 5, 5 }));
        },
        [] (WindowFixture& f) { EXPECT_TRUE (f.host.keyCommand (111, KeyCommandCode::escape, false, false, false, false)); },
        [] (WindowFixture& f)
        {
            auto& strip = f.host.getCloseButton();
            strip.mouseDown (ControlMouse::at (strip, { 3, 3 }));
            // The release lies far outside the strip, yet it still asks the owner to hide.
            strip.mouseUp (ControlMouse::at (strip, { 200, 300 }, {}, { 3, 3 }));
        },
    };

    // Each way gets a fresh fixture, so askedToHide sees only the calls from that way.
    for (size_t i = 0; i < std::size (ways); ++i)
    {
        SCOPED_TRACE (i);
        WindowFixture f;
        ways[i] (f);
        EXPECT_TRUE (f.askedToHide());
    }
}

TEST (LibWindow, OtherKeysAreLeftToTheOtherListeners)
{
    WindowFixture f;

    // In the library context Up, Down and 'A' are not handled, and they do not reach the owner.
    for (auto key : { KeyCommandCode::up, KeyCommandCode::down, (int) 'A' })
        EXPECT_FALSE (f.host.keyCommand (110, key, false, false, false, false)) << key;

    EXPECT_TRUE (f.owner.calls.empty());
}

TEST (LibWindow, TheHintLineShowsTheHintOfTheButtonUnderThePointer)
{
    WindowFixture f;
    LibBut button ("X", 1, 12.0f);
    button.hintText = "a hint";

    // The button need not be a child of the host; the host's enter and exit handlers alone set the
    // hint and then clear it.
    f.host.libButMouseEnter (&button, 1);
    EXPECT_EQ (f.host.getHintLine().getText(), "a hint");
    f.host.libButMouseExit (&button, 1);
    EXPECT_EQ (f.host.getHintLine().getText(), "");
}

TEST (LibWindow, TheTitleStripShowsTheDraggingHandAndOnlyItsTop20PixelsArmADrag)
{
    WindowFixture f;
    // A drag is armed only for y below 20: rows 0 and 19 arm one, while 20, 21 and 300 do not.
    const std::pair<int, bool> cases[] = { { 0, true }, { 19, true }, { 20, false }, { 21, false }, { 300, false } };

    for (auto [y, arms] : cases)
    {
        f.host.mouseDown (ControlMouse::at (f.host, { 400, y }));
        EXPECT_EQ (f.host.isDragArmed(), arms) << y;
    }

    // The dragging-hand cursor reaches down to row 21, two rows deeper than the area that arms a
    // drag.
    const std::pair<int, juce::MouseCursor::StandardCursorType> cursors[] =
    {
        { 0, juce::MouseCursor::DraggingHandCursor }, { 21, juce::MouseCursor::DraggingHandCursor },
        { 22, juce::MouseCursor::NormalCursor },
    };

    for (auto [y, cursor] : cursors)
    {
        f.host.mouseMove (ControlMouse::at (f.host, { 400, y }, {}));
        EXPECT_EQ (f.host.getMouseCursor(), juce::MouseCursor (cursor)) << y;
    }
}

TEST (LibWindow, DraggingTheTitleStripOrTheKeyStripMovesTheWindowAndAPlatformCloseHidesIt)
{
    // Needs a real window manager; without one the test is skipped.
    SKIP_WITHOUT_WINDOW_MANAGER();

    VoxletAudioProcessor processor;
    Lib_Manager_Win window (&processor);
    auto& host = window.getContent();
    window.setTopLeftPosition (100, 80);

    // A loaded window manager may take a while to place the new window.
    MessageLoop::runUntil ([&] { return window.getWidth() == 1000 && window.getHeight() == 620; });
    // After the size settles, a short extra run of the message loop lets pending placement
    // messages finish before the checks.
    MessageLoop::runFor (20);
    EXPECT_EQ (window.getWidth(), 1000);
    EXPECT_EQ (window.getHeight(), 620);
    EXPECT_EQ (host.getBounds(), juce::Rectangle<int> (0, 0, 1000, 620));

    const auto placed = window.getPosition();
    host.mouseDown (ControlMouse::at (host, { 400, 10 }));
    // A press at y = 10 lies in the strip. Dragging from (400, 10) to (430, 15) moves the window
    // by the same (30, 5).
    host.mouseDrag (ControlMouse::at (host, { 430, 15 }, juce::ModifierKeys::leftButtonModifier, { 400, 10 }));
    EXPECT_EQ (window.getPosition(), placed + juce::Point<int> (30, 5));

    host.keyPlayMouseDown (150, 10);
    // The key strip drag from (150, 10) to (140, 30) adds (-10, 20), so the total move is (20,
    // 25).
    host.keyPlayMouseDrag (140, 30);
    EXPECT_EQ (window.getPosition(), placed + juce::Point<int> (20, 25));

    // A press below the strip moves nothing.
    host.mouseDown (ControlMouse::at (host, { 400, 20 }));
    host.mouseDrag (ControlMouse::at (host, { 450, 60 }, juce::ModifierKeys::leftButtonModifier, { 400, 20 }));
    EXPECT_EQ (window.getPosition(), placed + juce::Point<int> (20, 25));

    // A close asked for by the platform goes to the owner as the close strip's.
    StripListener owner;
    host.getCloseButton().addListener (&owner);
    // The platform's close goes to the close strip's listeners as one call, with the strip as its
    // source.
    window.closeButtonPressed();
    ASSERT_EQ (owner.calls.size(), 1u);
    EXPECT_EQ (owner.calls[0].first, &host.getCloseButton());
}

TEST (LibWindow, TheUpAndDownKeysMoveTheSelectionOfThePageShown)
{
    WindowFixture f;
    auto& presets = f.host.getPresetBankPage()->getList();
    presets.selectRow (4);
    f.host.stepPresetListSelection (1);
    EXPECT_EQ (presets.getSelectedRow(), 5);
    f.host.stepPresetListSelection (-1);
    EXPECT_EQ (presets.getSelectedRow(), 4);

    f.pressTab (Lib_Manager_Comp::libraryTab);
    auto& library = f.host.getLibraryPage()->getList();
    // Byte i of the three 128-byte records is set to i * 13 / 128. Record 0 then holds values
    // 0-12, record 1 holds 13-25 and record 2 holds 26-38, so no two records are equal.
    juce::MemoryBlock records (3 * 128);
    for (size_t i = 0; i < records.getSize(); ++i)
        records[i] = (char) (i * 13 / 128);
    library.importRecords (records, 0);
    library.commitPending (false);

    // Down with nothing selected takes the first row; Up above it is ignored.
    f.host.stepLibraryListSelection (1);
    EXPECT_EQ (library.getSelectedRow(), 0);
    f.host.stepLibraryListSelection (-1);
    EXPECT_EQ (library.getSelectedRow(), 0);
    f.host.stepLibraryListSelection (1);
    EXPECT_EQ (library.getSelectedRow(), 1);
    // The selected record became the current program.
    EXPECT_EQ (f.processor.deviceModel.programGroup->getEditBufferBlock(), library.getLibraryRecord (1));
}
