/*
 * Tests the rate slider, a 200 by 18 control holding 0 to 1000 ms, through its value setters,
 * mouse handlers, hold-to-repeat timer and painting. The x positions used here split it into a
 * minus arrow at 0-17, a 164-column bar at 18-182 and a plus arrow at 183-199. The fixture's
 * ChangeCounter follows the slider from construction, so each test sees only the change messages
 * it caused itself. RepaintProbe is attached and detached around just the steps whose repaints are
 * checked.
 */
#include "controls/displays/RateSlider.h"
#include "support/MessageLoop.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

namespace
{
    struct RateSliderFixture : ::testing::Test
    {
        RateSlider slider;
        // Declared after the slider, so it is built once the slider exists and destroyed before
        // it.
        ChangeCounter changes { slider };
    };

    // width of the black cover over the unlit part of the bar, on its top row
    int coveredWidth (const juce::Image& image)
    {
        int n = 0;
        // Scans x 18 to 181, the bar's 164 columns, on row 1; at value 0 all 164 are black, at
        // 1000 none are.
        for (int x = 18; x < 182; ++x)
            n += image.getPixelAt (x, 1) == juce::Colours::black ? 1 : 0;
        return n;
    }

    int textInk (const juce::Image& image)
    {
        int n = 0;
        // Counts pixels brighter than 0.6 in the middle of the bar, clear of both arrow zones,
        // where the value text is drawn.
        for (int y = 0; y < 18; ++y)
            for (int x = 28; x < 168; ++x)
                n += image.getPixelAt (x, y).getBrightness() > 0.6f ? 1 : 0;
        return n;
    }
}

TEST_F (RateSliderFixture, SetValueClampsWithoutMessageSetValueAndNotifySends)
{
    EXPECT_EQ (slider.getWidth(), 200);
    EXPECT_EQ (slider.getHeight(), 18);
    EXPECT_EQ (slider.getValue(), 0);

    // Each case is input, expected value and expected text; inputs below 0 or above 1000 are
    // clamped, so -5 reads 0 ms and 1500 reads 1000 ms.
    const std::tuple<int, int, const char*> cases[] = {
        { -5, 0, "0 ms" }, { 0, 0, "0 ms" }, { 500, 500, "500 ms" }, { 1000, 1000, "1000 ms" }, { 1500, 1000, "1000 ms" },
    };
    auto& probe = RepaintProbe::attach (slider);

    for (auto [in, value, text] : cases)
    {
        probe.clear();
        slider.setValue (in);
        EXPECT_EQ (slider.getValue(), value) << in;
        EXPECT_EQ (slider.valueText(), text) << in;
        // A whole repaint is expected even where the value does not change, as for -5 after the
        // starting 0.
        EXPECT_TRUE (probe.wholeComponentRepainted());
        // setValue sends no change message; setValueAndNotify below sends one.
        EXPECT_EQ (changes.delivered(), 0);
    }

    RepaintProbe::detach (slider);

    slider.setValueAndNotify (1500);
    EXPECT_EQ (slider.getValue(), 1000);
    EXPECT_EQ (changes.delivered(), 1);
}

TEST_F (RateSliderFixture, DragFollowsTheBarWithAMessagePerEvent)
{
    press (slider, 100, 9);
    EXPECT_EQ (slider.getValue(), 0);   // a press does not jump

    // x maps linearly from 18 (0) to 182 (1000): x 100 is 82 of the 164 columns, so 500, and x 59
    // is 41 columns, so 250; points past either end clamp.
    const std::pair<int, int> drags[] = {
        { 100, 500 }, { 182, 1000 }, { 250, 1000 }, { 59, 250 }, { 18, 0 }, { 17, 0 }, { -40, 0 },
    };

    for (auto [x, value] : drags)
    {
        changes.count = 0;
        drag (slider, x, 9);
        EXPECT_EQ (slider.getValue(), value) << x;
        // One message per drag event even when the value stays put, as at x 250 after 182.
        EXPECT_EQ (changes.delivered(), 1) << x;
    }

    release (slider, 18, 9);
}

TEST_F (RateSliderFixture, DragAfterAnArrowPressDoesNothing)
{
    // A press at x 5 lands in the minus arrow, so the drag that follows must not move the bar.
    press (slider, 5, 9);
    drag (slider, 100, 9);
    release (slider, 100, 9);
    EXPECT_EQ (slider.getValue(), 0);
    EXPECT_EQ (changes.delivered(), 0);
}

TEST_F (RateSliderFixture, ArrowZonesBoundaries)
{
    // x, expected minus held, expected plus held; 17 and 18 straddle the minus edge, 182 and 183
    // the plus edge.
    const std::tuple<int, bool, bool> cases[] = {
        { 0, true, false }, { 17, true, false }, { 18, false, false }, { 182, false, false },
        { 183, false, true }, { 199, false, true },
    };

    auto& probe = RepaintProbe::attach (slider);

    for (auto [x, minus, plus] : cases)
    {
        probe.clear();
        press (slider, x, 9);
        EXPECT_TRUE (probe.wholeComponentRepainted()) << x;   // shows or hides the lit arrow
        EXPECT_EQ (slider.isMinusHeld(), minus) << x;
        EXPECT_EQ (slider.isPlusHeld(), plus) << x;
        release (slider, x, 9);
        EXPECT_FALSE (slider.isMinusHeld());
        EXPECT_FALSE (slider.isPlusHeld());
    }
}

TEST_F (RateSliderFixture, AShortPressChangesNothing)
{
    // No message is handled between press and release, so no timer tick can
    // come in between, however slow the machine.
    press (slider, 190, 9);
    release (slider, 190, 9);
    // 150 ms is longer than the 100 ms tick, so a timer left running after the release would show
    // up here.
    MessageLoop::runFor (150);
    EXPECT_EQ (slider.getValue(), 0);
}

TEST_F (RateSliderFixture, HoldingPlusForASecondStepsOncePerTick)
{
    press (slider, 190, 9);
    MessageLoop::runFor (1000);
    release (slider, 190, 9);
    const int raised = slider.getValue();

    // one step per 100 ms, the first after 100 ms: 9 or 10, never more; a
    // loaded machine delivers late ticks and may drop some
    EXPECT_LE (raised, 10);
    EXPECT_GE (raised, 5);

    MessageLoop::runFor (250);
    EXPECT_EQ (slider.getValue(), raised);   // the release stopped the timer
}

TEST_F (RateSliderFixture, HoldingMinusStepsDownAndStopsAtZero)
{
    slider.setValue (2);
    press (slider, 3, 9);
    // From 2 the minus arrow needs two ticks; the 2000 ms limit leaves room for a slow machine.
    EXPECT_TRUE (MessageLoop::runUntil ([this] { return slider.getValue() == 0; }, 2000));
    // The extra 150 ms checks that holding on at 0 never steps below it.
    MessageLoop::runFor (150);
    EXPECT_EQ (slider.getValue(), 0);
    release (slider, 3, 9);
}

TEST_F (RateSliderFixture, PaintCoversTheUnlitBarAndShowsTheValue)
{
    // Value and covered width: the lit width is value * 164 / 1000, so 500 lights 82 columns and
    // leaves 82 black.
    const std::pair<int, int> cases[] = { { 0, 164 }, { 500, 82 }, { 1000, 0 } };

    for (auto [value, covered] : cases)
    {
        slider.setValue (value);
        const auto image = snapshot (slider);
        EXPECT_EQ (slider.barWidth(), 164 - covered) << value;
        EXPECT_EQ (coveredWidth (image), covered) << value;
        EXPECT_EQ (image.getPixelAt (5, 0).getAlpha(), 255);   // white under the picture
    }

    slider.setValue (0);
    EXPECT_GT (textInk (snapshot (slider)), 10);   // the light text on the black bar
}

TEST_F (RateSliderFixture, WheelAndDoubleClickDoNothing)
{
    slider.setValue (300);
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = 1.0f;
    slider.mouseWheelMove (mouseAt (slider, 100, 9), wheel);
    slider.mouseDoubleClick (mouseAt (slider, 190, 9));
    // Neither the wheel over the bar nor a double click on the plus arrow may change the value or
    // notify.
    EXPECT_EQ (slider.getValue(), 300);
    EXPECT_EQ (changes.delivered(), 0);
}
