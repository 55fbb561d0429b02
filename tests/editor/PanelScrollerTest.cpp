#include "tests/editor/MainCompTestSupport.h"

#include "controls/grid/StsGrid.h"
#include "editor/banks/BankComp.h"
#include "editor/main/PanelScroller.h"
#include "tests/controls/ControlMouse.h"
#include "tests/editor/PanelTargets.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/WindowManagerCheck.h"

// Scroll bars for a panel larger than its room: which bars show, how far the
// content moves, and the banks panel scrolled with the wheel in the smallest
// window as the user turns it.
namespace panel_scroller_test
{
    struct ScrolledPanel
    {
        explicit ScrolledPanel (juce::Point<int> size)    { panel.setSize (size.x, size.y); }

        void fit (std::function<juce::Point<int> (juce::Point<int>)> contentFor)
        {
            scroller.fit (contentFor);
        }

        bool wheel (float deltaX, float deltaY, juce::ModifierKeys mods = {})
        {
            juce::MouseWheelDetails details {};
            details.deltaX = deltaX;
            details.deltaY = deltaY;
            return scroller.scrollByWheel (ControlMouse::at (panel, { 5, 5 }, mods), details);
        }

        juce::Component panel;
        int moves = 0;
        PanelScroller scroller { panel, [this] { ++moves; } };
    };

    const auto fixed = [] (juce::Point<int> content) { return [content] (juce::Point<int>) { return content; }; };
}

TEST (PanelScroller, ShowsOnlyTheBarsTheContentNeeds)
{
    using panel_scroller_test::fixed;
    struct Case { const char* what; juce::Point<int> content; bool vertical, horizontal; juce::Point<int> visible; };

    const Case cases[] = {
        { "fits", { 400, 300 }, false, false, { 400, 300 } },
        { "taller", { 380, 500 }, true, false, { 386, 300 } },
        { "wider", { 600, 280 }, false, true, { 400, 286 } },
        { "both", { 600, 500 }, true, true, { 386, 286 } },
        { "wider once the right bar shows", { 390, 500 }, true, true, { 386, 286 } },
        { "taller once the lower bar shows", { 600, 290 }, true, true, { 386, 286 } },
    };

    for (const auto& c : cases)
    {
        panel_scroller_test::ScrolledPanel p ({ 400, 300 });
        p.fit (fixed (c.content));
        EXPECT_EQ (p.scroller.getVerticalBar().isVisible(), c.vertical) << c.what;
        EXPECT_EQ (p.scroller.getHorizontalBar().isVisible(), c.horizontal) << c.what;
        EXPECT_EQ (p.scroller.getVisibleSize(), c.visible) << c.what;
        EXPECT_EQ (p.scroller.getOffset(), juce::Point<int> ()) << c.what;

        if (c.vertical)
        {
            EXPECT_EQ (p.scroller.getVerticalBar().getBounds(), juce::Rectangle<int> (386, 0, 14, c.visible.y)) << c.what;
        }

        if (c.horizontal)
        {
            EXPECT_EQ (p.scroller.getHorizontalBar().getBounds(), juce::Rectangle<int> (0, 286, c.visible.x, 14)) << c.what;
        }
    }
}

// Content that grows with the room it has (a grid of whole rows) is asked
// again for the room the bars leave.
TEST (PanelScroller, AsksForTheContentOfTheRoomTheBarsLeave)
{
    panel_scroller_test::ScrolledPanel p ({ 400, 300 });
    std::vector<juce::Point<int>> asked;
    p.fit ([&] (juce::Point<int> visible) { asked.push_back (visible); return juce::Point<int> (500, visible.y + 10); });

    EXPECT_EQ (asked, (std::vector<juce::Point<int>> { { 400, 300 }, { 386, 286 } }));
    EXPECT_EQ (p.scroller.getContentSize(), juce::Point<int> (500, 296));
    EXPECT_EQ (p.scroller.getVerticalBar().getMaximum(), 1.0f);
}

TEST (PanelScroller, WheelMovesARowOfButtonsANotchAndStopsAtTheEnd)
{
    panel_scroller_test::ScrolledPanel p ({ 400, 300 });
    p.fit (panel_scroller_test::fixed ({ 380, 400 }));   // 100 over: 9 steps of 12, the last one short

    EXPECT_TRUE (p.wheel (0.0f, -0.2f));
    EXPECT_EQ (p.scroller.getOffset(), juce::Point<int> (0, 36));
    EXPECT_EQ (p.moves, 1);

    for (int i = 0; i < 5; ++i)
        p.wheel (0.0f, -0.2f);

    EXPECT_EQ (p.scroller.getOffset(), juce::Point<int> (0, 100));
    EXPECT_FALSE (p.wheel (0.0f, -0.2f));
    EXPECT_FALSE (p.wheel (-0.2f, 0.0f));                 // sideways: no lower bar
    EXPECT_TRUE (p.wheel (0.0f, 0.2f));
    EXPECT_EQ (p.scroller.getOffset(), juce::Point<int> (0, 72));

    // Less content: the offset keeps within the new range.
    p.fit (panel_scroller_test::fixed ({ 380, 330 }));
    EXPECT_EQ (p.scroller.getOffset(), juce::Point<int> (0, 30));
    p.fit (panel_scroller_test::fixed ({ 380, 300 }));
    EXPECT_EQ (p.scroller.getOffset(), juce::Point<int> ());
    EXPECT_FALSE (p.scroller.getVerticalBar().isVisible());
    EXPECT_FALSE (p.wheel (0.0f, -0.2f));
}

TEST (PanelScroller, WheelGoesSidewaysWithShiftASidewaysWheelOrOnlyALowerBar)
{
    panel_scroller_test::ScrolledPanel both ({ 400, 300 });
    both.fit (panel_scroller_test::fixed ({ 700, 700 }));

    both.wheel (0.0f, -0.2f);
    EXPECT_EQ (both.scroller.getOffset(), juce::Point<int> (0, 36));
    both.wheel (-0.2f, 0.0f);
    EXPECT_EQ (both.scroller.getOffset(), juce::Point<int> (36, 36));
    both.wheel (0.0f, -0.2f, juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (both.scroller.getOffset(), juce::Point<int> (72, 36));

    panel_scroller_test::ScrolledPanel wide ({ 400, 300 });
    wide.fit (panel_scroller_test::fixed ({ 700, 200 }));
    wide.wheel (0.0f, -0.2f);
    EXPECT_EQ (wide.scroller.getOffset(), juce::Point<int> (36, 0));
}

// Dragging a bar's thumb moves the content once the bar has told its change.
TEST (PanelScroller, ContentFollowsTheBars)
{
    panel_scroller_test::ScrolledPanel p ({ 400, 300 });
    p.fit (panel_scroller_test::fixed ({ 700, 700 }));
    auto& bar = p.scroller.getVerticalBar();
    bar.mouseDown (ControlMouse::at (bar, { 7, 40 }));
    bar.mouseDrag (ControlMouse::at (bar, { 7, 200 }, juce::ModifierKeys::leftButtonModifier, { 7, 40 }));
    MessageLoop::runFor (0);

    EXPECT_GT (p.scroller.getOffset().y, 0);
    EXPECT_EQ (p.scroller.getOffset().y, juce::jmin (bar.getValue() * PanelScroller::stepPixels, 414));
    EXPECT_EQ (p.moves, 1);
}

//==============================================================================
// In the smallest window the wheel over the banks panel moves it a row of
// buttons a notch, over its grid it moves the grid's rows, over the bar the
// panel again; each opening starts at the top; at the default size nothing of
// the panel moves.
TEST_F (MainCompTest, BanksPanelScrollsUnderTheWheelInTheSmallestWindow)
{
    SKIP_WITHOUT_WINDOW_MANAGER();
    openEditor();
    editor->setSize (454, 298);
    PeerKeys::HostWindow host (*editor);
    main().toggleProgramBanks();

    auto& panel = *main().banksPanel;
    auto& group = panel.getGroupButton (0);
    auto& grid = panel.getGrid();
    const auto at = [&] (juce::Component& c) { return main().getLocalPoint (&c, juce::Point<int> (5, 5)); };
    const auto groupY = [&] { return main().getLocalPoint (&group, juce::Point<int>()).y; };
    EXPECT_EQ (groupY(), 24 + 50);

    PanelTargets::wheel (main(), at (group), 0.0f, -0.2f);
    EXPECT_EQ (groupY(), 24 + 50 - 36);

    const auto firstRow = grid.getFirstVisibleRow();
    PanelTargets::wheel (main(), at (grid), 0.0f, -0.2f);
    EXPECT_EQ (grid.getFirstVisibleRow(), firstRow + 1);
    EXPECT_EQ (groupY(), 24 + 50 - 36);

    PanelTargets::wheel (main(), at (panel.getScroller().getVerticalBar()), 0.0f, 0.2f);
    EXPECT_EQ (groupY(), 24 + 50);

    // Opened again, the panel shows from its top.
    PanelTargets::wheel (main(), at (group), 0.0f, -0.2f);
    main().toggleProgramBanks();
    main().toggleProgramBanks();
    EXPECT_EQ (groupY(), 24 + 50);

    editor->setSize (1000, 644);
    host.window.setSize (1000, 644);
    EXPECT_FALSE (panel.getScroller().getVerticalBar().isVisible());
    PanelTargets::wheel (main(), at (group), 0.0f, -0.2f);
    EXPECT_EQ (groupY(), 24 + 50);
}
