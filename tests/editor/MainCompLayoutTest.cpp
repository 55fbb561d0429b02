#include "tests/editor/MainCompTestSupport.h"

#include "controls/displays/CorButton.h"
#include "controls/keyboard/KeyBrd.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/EditBar.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/toolbar/AppBar.h"

// Edit area, edit bar and keyboard at each edit scale, for several window sizes
// (on a 1920 x 1040 display, where a saved width of 454 or of 1920 and more is
// not kept, so the keyboard's scale stays the window's width over 1000).
TEST_F (MainCompTest, LayoutFollowsTheEditScale)
{
    struct Case { int width, height; int scaleTimes1000; int editAreaHeight; float keyboardScale; };
    const Case cases[] =
    {
        { 1000, 644, 1000, 344, 1.0f },
        { 1000, 644, 500, 179, 1.0f },
        { 1200, 600, 1000, 344, 1.0f },
        { 2426, 644, 1000, 344, 2.426f },
        { 454, 298, 1000, 344, 0.454f },
        { 1000, 644, 380, 139, 1.0f },
        { 1000, 644, 200, 139, 1.0f },     // below the smallest scale: raised to 0.38
        { 1000, 644, 5000, 344, 1.0f },    // above 1: lowered to 1
    };

    openEditor();
    device().displayUserArea[2] = 1920;
    device().displayUserArea[3] = 1040;

    for (const auto& c : cases)
    {
        device().setPreferenceInt (PreferencesLayout::editorScale, c.scaleTimes1000);
        editor->setSize (c.width, c.height);
        main().resized();    // a second layout, after the width was saved

        const auto where = juce::String (c.width) + " x " + juce::String (c.height) + " at " + juce::String (c.scaleTimes1000);
        EXPECT_EQ (main().appBar->getBounds(), juce::Rectangle<int> (0, 0, c.width, 24)) << where;
        EXPECT_EQ (main().editorPanel->getBounds(), juce::Rectangle<int> (0, 24, c.width, c.editAreaHeight)) << where;
        EXPECT_EQ (main().editBar->getBounds(), juce::Rectangle<int> (0, 24 + c.editAreaHeight, c.width, 100)) << where;
        EXPECT_EQ (main().keyboard->getY(), 24 + c.editAreaHeight + 100) << where;
        EXPECT_FLOAT_EQ (device().keyboardScale, c.keyboardScale) << where;
        EXPECT_EQ (main().keyboard->getWidth(), c.width) << where;
    }
}

// Widening by f makes the keyboard f wide for that layout (its height kept when
// f > 1); the next layout, after the width was saved, is at scale 1 again.
TEST_F (MainCompTest, KeyboardScaleFollowsTheWidth)
{
    struct Case { int newWidth; float scale; int keyboardWidth, keyboardHeight; };
    const Case cases[] = { { 1500, 1.5f, 1500, 172 }, { 500, 0.5f, 500, 86 }, { 1000, 1.0f, 1000, 172 } };

    for (const auto& c : cases)
    {
        openEditor();
        editor->setSize (c.newWidth, 644);
        EXPECT_FLOAT_EQ (device().keyboardScale, c.scale) << c.newWidth;
        EXPECT_EQ (main().keyboard->getWidth(), c.keyboardWidth) << c.newWidth;
        EXPECT_EQ (main().keyboard->getHeight(), c.keyboardHeight) << c.newWidth;

        main().resized();
        EXPECT_FLOAT_EQ (device().keyboardScale, 1.0f) << c.newWidth;
        closeEditor();
        device().setDefaultPreferences();
    }
}

// The grip's lower edge sets the edit scale: clamped to 165-330 after the 14-pixel frame.
TEST_F (MainCompTest, ZoomGripSetsTheEditScale)
{
    struct Case { int gripBottom; int scaleTimes1000; int editAreaHeight; };
    const Case cases[] = { { 100, 500, 179 }, { 400, 1000, 344 }, { 278, 800, 278 }, { 0, 500, 179 }, { 344, 1000, 344 } };

    openEditor();
    auto* grip = main().editorPanel->getResizeGrip();

    for (const auto& c : cases)
    {
        grip->setDragState (CorButton::dragMoved);
        main().corButtonDragged (grip, CorButton::dragMoved, 0, c.gripBottom);
        EXPECT_EQ (device().getPreferenceInt (PreferencesLayout::editorScale), c.scaleTimes1000) << c.gripBottom;
        EXPECT_EQ (main().editorPanel->getHeight(), c.editAreaHeight) << c.gripBottom;
        EXPECT_EQ (main().editBar->getY(), 24 + c.editAreaHeight) << c.gripBottom;
        EXPECT_EQ (main().keyboard->getY(), 24 + c.editAreaHeight + 100) << c.gripBottom;
    }
}

// A grip that has only just been pressed leaves the edit area as it is.
TEST_F (MainCompTest, ZoomWaitsForTheGripToMove)
{
    openEditor();
    auto* grip = main().editorPanel->getResizeGrip();
    grip->setDragState (CorButton::dragStarted);
    main().applyEditScale (0.5f);
    EXPECT_EQ (main().editorPanel->getHeight(), 344);
}

TEST_F (MainCompTest, KeyboardDocksWhenDroppedNearItsLine)
{
    struct Case { int dropAboveDock; bool docks; };
    const Case cases[] = { { 50, true }, { 139, true }, { 141, false }, { 200, false }, { -60, true } };

    openEditor();
    const int dock = main().editorPanel->getBottom() + 100;

    for (const auto& c : cases)
    {
        main().keyboard->setTopLeftPosition (0, dock - c.dropAboveDock);
        main().changeListenerCallback (main().keyboard.get());
        EXPECT_EQ (main().keyboard->getY(), c.docks ? dock : dock - c.dropAboveDock) << c.dropAboveDock;
    }
}

// With the banks panel open the edit area is parked and the keyboard sits under the panel.
TEST_F (MainCompTest, BanksPanelTakesTheEditArea)
{
    openEditor();
    main().toggleProgramBanks();
    ASSERT_TRUE (main().banksOpen);

    EXPECT_EQ (main().editorPanel->getY(), -2000);
    EXPECT_EQ (main().banksPanel->getHeight(), 644 - 24 - 20);
    EXPECT_TRUE (main().banksPanel->isVisible());
    EXPECT_EQ (main().keyboard->getY(), main().banksPanel->getBottom());

    main().closeProgramBanks();
    EXPECT_FALSE (main().banksPanel->isVisible());
    EXPECT_EQ (main().editorPanel->getBounds(), juce::Rectangle<int> (0, 24, 1000, 344));
    EXPECT_EQ (main().keyboard->getY(), 468);
}
