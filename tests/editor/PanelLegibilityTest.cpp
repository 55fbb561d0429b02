#include "tests/editor/PanelTargets.h"

#include "controls/grid/StsGrid.h"
#include "editor/frontpanel/EditSurface.h"
#include "support/GlyphHeights.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/WindowManagerCheck.h"

#include <optional>

// The banks panel, the write dialog and the MIDI settings with and without the
// global-settings panel, in the smallest window, at the largest height's
// narrowest width, at the default size and at the smallest height's largest
// width, at each edit scale: every text they draw at least 7 pixels high in
// the window, every control in sight or brought into sight by the mouse wheel.
namespace panel_legibility_test
{
    // The MIDI settings' 12-pixel texts come out at 7 pixels, to a float's last bit.
    constexpr float smallestLegible = 7.0f - 0.001f;

    // Every glyph the panel and its children draw, at the panel's scale in the window.
    GlyphHeights::Drawn drawnText (juce::Component& panel)
    {
        const auto scale = juce::Component::getApproximateScaleFactorForComponent (&panel);
        juce::Image image (juce::Image::ARGB, (int) std::ceil ((float) panel.getWidth() * scale) + 1,
                           (int) std::ceil ((float) panel.getHeight() * scale) + 1, true);
        GlyphHeights heights (image);
        juce::Graphics g (heights);
        g.addTransform (juce::AffineTransform::scale (scale));
        panel.paintEntireComponent (g, false);
        return { heights.smallest, heights.glyphs };
    }

    template <typename Kind>
    std::vector<Kind*> allOf (juce::Component& in)
    {
        std::vector<Kind*> found;

        for (auto* child : in.getChildren())
        {
            if (auto* k = dynamic_cast<Kind*> (child))
                found.push_back (k);

            const auto inner = allOf<Kind> (*child);
            found.insert (found.end(), inner.begin(), inner.end());
        }

        return found;
    }

    float drawnScale (juce::Component& c)
    {
        return juce::Component::getApproximateScaleFactorForComponent (&c);
    }

    // What the panel draws into pictures of its own, which the glyph count
    // does not see: program grids (their smallest text is the 12-pixel
    // category column), the banks panel's 0.4 preview (its art keeps the
    // front panel's own 7-pixel floor at 0.4) and the global settings' captions.
    void expectPicturedTextLegible (juce::Component& panel, const juce::String& where)
    {
        for (auto* grid : allOf<StsGrid> (panel))
        {
            EXPECT_GE (12.0f * drawnScale (*grid), smallestLegible) << where << ": a program grid";
        }

        for (auto* preview : allOf<EditSurface> (panel))
            EXPECT_GE (drawnScale (*preview), 0.999f) << where << ": the preview";

        for (auto* globals : allOf<Global_Container> (panel))
        {
            juce::Image image (juce::Image::ARGB, globals->getWidth() + 1, globals->getHeight() + 1, true);
            GlyphHeights heights (image);
            juce::Graphics g (heights);
            g.addTransform (juce::AffineTransform::scale (drawnScale (*globals)));
            globals->paintCaptions (g, drawnScale (*globals));
            EXPECT_GT (heights.glyphs, 150) << where << ": the global settings' captions";
            EXPECT_GE (heights.smallest, smallestLegible) << where << ": the global settings' captions";
        }
    }

    struct Size { int width, height; };

    // The panels cover the front panel or lie over it: its zoom changes what lies
    // around them, not their own size, so it is varied in the smallest window only.
    const struct { Size size; int editScaleTimes1000; } windows[] = {
        { { 454, 298 }, 1000 }, { { 454, 298 }, 500 }, { { 454, 298 }, 380 },
        { { 454, 644 }, 1000 }, { { 1000, 644 }, 1000 }, { { 1000, 644 }, 380 }, { { 2426, 298 }, 1000 },
    };
}

TEST_F (MainCompTest, EveryPanelTextIsLegibleAndEveryControlWithinReach)
{
    SKIP_WITHOUT_WINDOW_MANAGER();
    using namespace panel_legibility_test;

    for (const auto& panel : PanelTargets::panelCases())
    {
        for (const auto& window : windows)
        {
            const auto size = window.size;
            const auto scale = window.editScaleTimes1000;
            const auto where = juce::String (panel.name) + " at " + juce::String (size.width) + " x "
                               + juce::String (size.height) + ", edit scale " + juce::String (scale / 1000.0f);
            device().setPreferenceInt (PreferencesLayout::editorWidth, size.width);
            device().setPreferenceInt (PreferencesLayout::editorHeight, size.height);
            device().setPreferenceInt (PreferencesLayout::editorScale, scale);
            openEditor();
            editor->setSize (size.width, size.height);
            PeerKeys::HostWindow host (*editor);
            panel.open (main());
            MessageLoop::runFor (0);

            auto& shown = panel.panel (main());
            const auto targets = panel.targets (main());
            float smallest = std::numeric_limits<float>::max();
            std::optional<juce::Rectangle<float>> measuredWith;   // the first target's place: the panel's scroll

            for (const auto& target : targets)
            {
                EXPECT_TRUE (PanelTargets::scrollIntoSight (main(), shown, target))
                    << where << ": " << target.name << " at " << PanelTargets::inWindow (main(), target).toString()
                    << " out of sight in " << PanelTargets::roomFor (main(), target).toString()
                    << PanelTargets::coveredBy (main(), target);

                if (measuredWith == PanelTargets::inWindow (main(), targets.front()))
                    continue;

                measuredWith = PanelTargets::inWindow (main(), targets.front());
                const auto drawn = drawnText (shown);
                EXPECT_GT (drawn.glyphs, 20) << where;
                smallest = std::min (smallest, drawn.smallest);
            }

            EXPECT_GE (smallest, smallestLegible) << where;
            expectPicturedTextLegible (shown, where);
            closeEditor();
        }
    }
}
