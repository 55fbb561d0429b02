#include "tests/editor/PanelTargets.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/WindowManagerCheck.h"

#include "editor/toolbar/AppBar.h"

// Every control of every open panel, and every toolbar command, lies inside
// the window and under nothing else at the sizes the editor allows, or is
// brought there by turning the mouse wheel over the panel.
namespace
{
    using PanelTargets::Target;
    using PanelTargets::inWindow;
    using PanelTargets::coveredBy;

    struct Size { int width, height; };

    juce::String sizeText (Size s)    { return juce::String (s.width) + " x " + juce::String (s.height); }

    // The corners of the size limits and the size the editor opens at.
    const Size windowSizes[] = { { 454, 298 }, { 454, 644 }, { 2426, 298 }, { 2426, 644 }, { 1000, 644 }, { 760, 470 } };

    void expectReachable (MainComp& main, juce::Component& panel, const std::vector<Target>& targets, const juce::String& where)
    {
        ASSERT_FALSE (targets.empty()) << where;

        for (const auto& t : targets)
        {
            EXPECT_TRUE (PanelTargets::scrollIntoSight (main, panel, t)) << where << ": " << t.name << " at "
                << inWindow (main, t).toString() << " is out of sight" << coveredBy (main, t);
            EXPECT_GE (inWindow (main, t).getHeight(), 0.45f * (float) t.area.getHeight()) << where << ": " << t.name << " is drawn too small";
        }
    }
}

// Opened at each size, then the window taken to the next size with the panel open.
TEST_F (MainCompTest, EveryPanelButtonLiesInsideTheWindowUncovered)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    for (const auto& panel : PanelTargets::panelCases())
    {
        for (size_t i = 0; i < std::size (windowSizes); ++i)
        {
            const auto size = windowSizes[i], next = windowSizes[(i + 1) % std::size (windowSizes)];

            openEditor();
            editor->setSize (size.width, size.height);
            PeerKeys::HostWindow host (*editor);
            panel.open (main());
            expectReachable (main(), panel.panel (main()), panel.targets (main()),
                             juce::String (panel.name) + " opened at " + sizeText (size));

            editor->setSize (next.width, next.height);
            host.window.setSize (next.width, next.height);
            expectReachable (main(), panel.panel (main()), panel.targets (main()),
                             juce::String (panel.name) + " taken from " + sizeText (size) + " to " + sizeText (next));
            closeEditor();
        }
    }
}

// With the front panel shown, the menu button, every command button and the
// channel label are in the window at every width; below the row's width the
// row is drawn smaller, never cut.
TEST_F (MainCompTest, EveryToolbarCommandStaysInTheWindow)
{
    struct Case { int width; float rowScale; };
    const Case cases[] = { { 454, 454.0f / 618.0f }, { 500, 500.0f / 618.0f }, { 618, 1.0f }, { 1000, 1.0f }, { 2426, 1.0f } };

    for (const auto& c : cases)
    {
        openEditor();
        editor->setSize (c.width, 298);
        auto& bar = *main().appBar;
        const auto where = "toolbar at " + juce::String (c.width);

        std::vector<Target> targets;
        targets.push_back ({ "menu button", &bar.getMenuButton(), { 0, 0, 36, 24 } });   // the part in the bar
        PanelTargets::add (targets, "channel label", bar.getChannelLabel());

        for (auto* button : bar.getCommandButtons())
            PanelTargets::add (targets, button->getName().isEmpty() ? juce::String ("command") : button->getName(), *button);

        ASSERT_EQ (targets.size(), 11u) << where;

        for (const auto& t : targets)
        {
            const auto shown = inWindow (main(), t);
            EXPECT_GE (shown.getX(), 0.0f) << where << ": " << t.name;
            EXPECT_LE (shown.getRight(), (float) c.width) << where << ": " << t.name;
            EXPECT_EQ (coveredBy (main(), t), juce::String()) << where << ": " << t.name << " is covered";
        }

        // The last command, MODEL, keeps the row's pitch at the row's scale.
        const auto model = inWindow (main(), targets.back());
        EXPECT_NEAR (model.getX(), c.rowScale * (40.0f + 54.0f * 8.0f), 0.01f) << where;
        EXPECT_NEAR (model.getWidth(), c.rowScale * 50.0f, 0.01f) << where;
        closeEditor();
    }
}
