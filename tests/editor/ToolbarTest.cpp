/*
 * Checks the toolbar's command buttons and how the editor reacts to them. The first test builds an
 * AppBar directly on a processor and walks its buttons in order, checking each one's id, text,
 * tooltip and bounds. The other tests open the full editor through the MainCompTest fixture to
 * check the channel label, the menu button and stsButClicked. Clicks are made by calling the mouse
 * handlers directly with events built by ControlMouse. Results that may come later are awaited
 * with MessageLoop::runUntil.
 */
#include "tests/editor/MainCompTestSupport.h"

#include "controls/buttons/StsBut.h"
#include "editor/toolbar/AppBar.h"
#include "editor/toolbar/EditorCommand.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "tests/controls/ControlMouse.h"

// Every command button: its id, text, tooltip and place, left to right.
TEST (Toolbar, CommandButtons)
{
    // x is the expected left edge, and an empty tooltip means the button should have none. The x
    // values grow by 54, so with a width of 50 each pair of buttons leaves a 4-pixel gap, from 40
    // up to 472.
    struct Case { int id; const char* text; const char* tooltip; int x; };
    const Case cases[] =
    {
        { 99,  "BANKS", "Program Banks  ( F6 )", 40 },
        { 75,  "FILE",  "", 94 },
        { 73,  "EDIT",  "", 148 },
        { 77,  "MIDI",  "MIDI Settings  ( F7 )", 202 },
        { 777, "PARAM", "", 256 },
        { 701, "SEND",  "Send Current Preset  (Ctrl+ T)", 310 },
        { 71,  "RECV",  "Receive Current Program  (Ctrl+ R)", 364 },
        { 969, "WRITE", "Write to Dorizar  (Ctrl+ W)", 418 },
        { 808, "MODEL", "", 472 },
    };

    VoxletAudioProcessor processor;
    // The 24 passed here comes back as the bar's height in the check at the end of the test.
    AppBar bar (24, &processor);
    const auto& buttons = bar.getCommandButtons();
    // The size check comes first, so the loop below can index cases by button position without
    // running past the table; getCommandButtons order is taken to be left-to-right order.
    ASSERT_EQ (buttons.size(), (int) std::size (cases));

    for (int i = 0; i < buttons.size(); ++i)
    {
        const auto& c = cases[i];
        auto* button = buttons[i];
        EXPECT_EQ (button->getId(), c.id) << c.text;
        EXPECT_EQ (button->getText(), c.text);
        EXPECT_EQ (button->getTooltip(), c.tooltip) << c.text;
        // Every button should sit at y 3 with a size of 50 by 16, so only x differs from case to
        // case.
        EXPECT_EQ (button->getBounds(), juce::Rectangle<int> (c.x, 3, 50, 16)) << c.text;
        EXPECT_TRUE (button->isVisible()) << c.text;
        EXPECT_TRUE (bar.isCommandButton (button));
    }

    EXPECT_EQ (bar.getBounds().getHeight(), 24);
    // The menu button is 36 high, taller than the 24-pixel bar, so its bounds reach below the
    // bar's bottom edge.
    EXPECT_EQ (bar.getMenuButton().getBounds(), juce::Rectangle<int> (4, 0, 36, 36));
    EXPECT_EQ (bar.getMenuButton().getTooltip(), "Preset Manager  ( F5 )");
    // The label starts at 544, to the right of the MODEL button's right edge at 472 + 50 = 522.
    EXPECT_EQ (bar.getChannelLabel().getBounds(), juce::Rectangle<int> (544, 2, 70, 16));
    EXPECT_EQ (bar.getChannelLabel().getTooltip(), "MIDI Channel");
}

TEST_F (MainCompTest, ToolbarShowsTheChannel)
{
    // The channel is set on the device before the editor is built, so the label must show it
    // without any later update.
    device().midiChannel = 7;
    openEditor();
    EXPECT_EQ (main().appBar->getChannelLabel().getText(), "Channel: 7");
    EXPECT_EQ (main().appBar->getWidth(), 1000);
}

// Releasing the menu button anywhere opens the librarian window.
TEST_F (MainCompTest, MenuButtonOpensTheLibrarianWherePointerIsReleased)
{
    openEditor();
    auto& button = main().appBar->getMenuButton();
    // The release point lies far outside the 36-pixel button, yet the librarian is still expected
    // to open.
    button.mouseUp (ControlMouse::at (button, { 300, 200 }, {}, { 10, 10 }));

    // runUntil keeps pumping the message loop until the window pointer is set, so the window may
    // appear some time after mouseUp returns.
    ASSERT_TRUE (MessageLoop::runUntil ([this] { return main().librarianWindow != nullptr; }));
    EXPECT_TRUE (main().librarianWindow->isVisible());
}

// A click on a toolbar button runs its command.
TEST_F (MainCompTest, ButtonClicksRunTheirCommands)
{
    openEditor();
    // Finds a toolbar button by its command id and returns nullptr when none matches.
    auto buttonWithId = [this] (int id) -> StsBut*
    {
        for (auto* b : main().appBar->getCommandButtons())
            if (b->getId() == id)
                return b;
        return nullptr;
    };

    main().stsButClicked (buttonWithId (EditorCommand::banks), EditorCommand::banks);
    EXPECT_TRUE (main().banksOpen);

    // Opening the MIDI settings is expected to close the banks panel; the next MIDI click toggles
    // the settings shut again.
    main().stsButClicked (buttonWithId (EditorCommand::midi), EditorCommand::midi);
    EXPECT_TRUE (main().midiSetupOpen);
    EXPECT_FALSE (main().banksOpen);

    main().stsButClicked (buttonWithId (EditorCommand::midi), EditorCommand::midi);
    EXPECT_FALSE (main().midiSetupOpen);

    // An id without a button of the toolbar behind it does nothing.
    StsBut stranger ("BANKS", EditorCommand::banks, StsBut::framedStyle);
    // This button has the toolbar's text and id but is not one of its buttons, and the click must
    // be ignored, so the id alone does not decide the command.
    main().stsButClicked (&stranger, EditorCommand::banks);
    EXPECT_FALSE (main().banksOpen);
}
