/*
 * Checks the edit area of the editor against one processor and one panel built fresh for each
 * test. The fixture's layout helper stores an edit scale in the processor's preferences, sizes the
 * panel and lays it out, and the tests then read back the surface bounds, the scroll bar and the
 * resize grip. Some moves take effect at once and others only after the message loop runs, so the
 * tests pick between an immediate check and a wait on the loop.
 */
#include <gtest/gtest.h>

#include "controls/displays/CorButton.h"
#include "controls/scroll/HorScrollClass.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/MessageLoop.h"

// The edit area: where the surface, the scroll bar and the grip go, and how
// scrolling, the section keys and a relayout move the surface.
namespace
{
struct EditorPanelTest : ::testing::Test
{
    // The saved edit scale, then the edit area's size and its layout.
    void layout (float scale, int width, int height)
    {
        // The scale is saved in thousandths, so 0.38 is stored as 380. This must come before
        // layoutSurface, which reads it back.
        processor.deviceModel.setPreferenceInt (PreferencesLayout::editorScale, juce::roundToInt (scale * 1000.0f));
        panel.setSize (width, height);
        // Called directly so that the checks do not depend on the panel's own timer-driven
        // relayout.
        panel.layoutSurface();
    }

    juce::Rectangle<int> surfaceBounds() const   { return panel.getSurface()->getBounds(); }
    HorScrollClass& bar()                        { return *panel.getHorizontalScrollBar(); }

    VoxletAudioProcessor processor;
    // Declared after the processor, so the processor is built before the panel that holds its
    // pointer and is destroyed after it.
    EditorPanel panel { &processor };
};
}

TEST_F (EditorPanelTest, LayoutPlacesSurfaceBarAndGripForWidthAndScale)
{
    struct Case
    {
        float scale; int width, height;
        juce::Rectangle<int> surface; bool barShown; int maximum;
    };

    const Case cases[] =
    {
        { 1.0f,  1000, 344, { 0, 0, 1764, 330 }, true,  764 },
        { 0.5f,  1000, 179, { 0, 0, 882, 165 },  false, 0 },
        { 0.5f,   600, 179, { 0, 0, 882, 165 },  true,  565 },
        { 1.0f,  1000, 300, { 0, 0, 1764, 285 }, true,  764 },    // cut to height - 15
        { 0.38f,  454, 139, { 0, 0, 670, 125 },  true,  571 },
        { 1.0f,  2000, 344, { 0, 0, 1764, 330 }, false, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height) + " at " + juce::String (c.scale));
        layout (c.scale, c.width, c.height);

        EXPECT_EQ (surfaceBounds(), c.surface);
        EXPECT_EQ (panel.getSurface()->getScale(), c.scale);
        EXPECT_EQ (bar().isVisible(), c.barShown);
        // At every width and scale the grip is a 50 by 14 box in the bottom right corner, on the
        // same row as the bar.
        EXPECT_EQ (panel.getResizeGrip()->getBounds(), juce::Rectangle<int> (c.width - 50, c.height - 14, 50, 14));

        if (c.barShown)
        {
            EXPECT_EQ (bar().getMaximum(), c.maximum);
            // The bar runs along the bottom row and stops 2 px short of the grip.
            EXPECT_EQ (bar().getBounds(), juce::Rectangle<int> (0, c.height - 14, c.width - 52, 14));
        }
    }
}

TEST_F (EditorPanelTest, MovingTheBarToItsEndShowsThePanelsRightEdge)
{
    layout (1.0f, 1000, 344);
    bar().setValue (764);
    // Moving the bar itself shifts the surface only after the message loop runs, so the test
    // waits. At scale 1.0 the maximum is 1764 - 1000 = 764, which puts the right edge exactly at
    // 1000.
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return surfaceBounds().getX() == -764; }));
    EXPECT_EQ (surfaceBounds().getRight(), 1000);

    layout (0.5f, 600, 179);
    // Unlike the bar, this moves the surface at once. The value is scaled, so 565 at 0.5 moves the
    // surface 282 px and its right edge lands on 600.
    panel.setScrollValue (565);
    EXPECT_EQ (surfaceBounds().getX(), -282);
    EXPECT_EQ (surfaceBounds().getRight(), 600);
}

TEST_F (EditorPanelTest, SectionKeysScrollToTheirSectionsAndStopAtTheEnd)
{
    struct Case { float scale; int width, height, item, value, surfaceX; };
    const Case cases[] =
    {
        { 1.0f,  1000, 344, 2, 351, -351 },
        { 1.0f,  1000, 344, 3, 711, -711 },
        { 1.0f,  1000, 344, 4, 764, -764 },    // 993 is past the end
        { 1.0f,  1000, 344, 1,   0,    0 },
        { 0.5f,   600, 179, 2, 351, -175 },
        { 0.5f,   600, 179, 4, 565, -282 },
        { 0.5f,  1000, 179, 4,   0,    0 },    // no bar: the panel stays in sight
        { 0.5f,  1000, 179, 2,   0,    0 },
        { 0.38f, 1000, 139, 3,   0,    0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " at " + juce::String (c.scale) + ", item " + juce::String (c.item));
        layout (c.scale, c.width, c.height);
        panel.scrollToSection (c.item);

        EXPECT_EQ (panel.getScrollValue(), c.value);
        EXPECT_EQ (surfaceBounds().getX(), c.surfaceX);
        // Scrolling also updates the bar, whose later notification must leave the surface where it
        // is.
        MessageLoop::runFor (5);     // the bar's announcement changes nothing more
        EXPECT_EQ (surfaceBounds().getX(), c.surfaceX);
    }
}

TEST_F (EditorPanelTest, WithoutABarNoScrollValueMovesTheSurface)
{
    layout (0.5f, 1000, 179);
    // With no bar, even a value past the section table's end keeps the surface at 0.
    panel.scrollToStep (993);
    EXPECT_EQ (surfaceBounds().getX(), 0);
    panel.scrollToStep (200);
    EXPECT_EQ (surfaceBounds().getX(), 0);
}

TEST_F (EditorPanelTest, RelayoutClampsTheValueAndTheSurfaceTogether)
{
    layout (1.0f, 1000, 344);
    panel.setScrollValue (764);

    // The value is clamped together with the surface: the new maximum is 1764 - 1500 = 264, so the
    // right edge still meets the panel's edge.
    layout (1.0f, 1500, 344);           // wider: less to scroll
    EXPECT_EQ (bar().getMaximum(), 264);
    EXPECT_EQ (panel.getScrollValue(), 264);
    EXPECT_EQ (surfaceBounds().getX(), -264);
    EXPECT_EQ (surfaceBounds().getRight(), 1500);

    // At 0.5 the 882 px surface fits in 1500 px, so the bar is hidden and the value goes back to
    // 0.
    layout (0.5f, 1500, 179);           // the whole panel fits: back to the left end
    EXPECT_FALSE (bar().isVisible());
    EXPECT_EQ (panel.getScrollValue(), 0);
    EXPECT_EQ (surfaceBounds().getX(), 0);

    // The old 764 is not restored when the bar comes back.
    layout (1.0f, 1000, 344);           // shown again: no jump to an old value
    EXPECT_EQ (panel.getScrollValue(), 0);
    EXPECT_EQ (surfaceBounds().getX(), 0);
}

TEST_F (EditorPanelTest, ResizeSavesTheSizeAndLaysOutAfterAPause)
{
    processor.deviceModel.setPreferenceInt (PreferencesLayout::editorScale, 1000);
    panel.setSize (1200, 344);
    EXPECT_EQ (processor.deviceModel.getPreferenceInt (PreferencesLayout::editPanelWidth), 1200);
    EXPECT_EQ (processor.deviceModel.getPreferenceInt (PreferencesLayout::editPanelHeight), 344);
    // The size is saved to the preferences at once, but the layout runs later. When it does, the
    // maximum is 1764 - 1200 = 564.
    EXPECT_NE (surfaceBounds().getWidth(), 1764);       // not yet: the layout waits for the timer

    ASSERT_TRUE (MessageLoop::runUntil ([&] { return surfaceBounds().getWidth() == 1764; }));
    EXPECT_EQ (bar().getMaximum(), 564);

    // The 1200 saved earlier stays, because a width of 90 is not written.
    panel.setSize (90, 344);                            // too narrow to be saved
    EXPECT_EQ (processor.deviceModel.getPreferenceInt (PreferencesLayout::editPanelWidth), 1200);
}
