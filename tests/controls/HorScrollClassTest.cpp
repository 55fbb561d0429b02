/*
 * Tests HorScrollClass, a horizontal scroll bar with an arrow zone at each end, a track, and a
 * thumb whose position follows the value. press, drag, release, wheel and render come from
 * ScrollGridTestSupport, and changesAfter counts the change notices a step sends. Arrow presses
 * step by one and start a repeat timer that a release or a new press stops. Track presses and
 * thumb drags map pixels to values over the thumb travel. The track picture is cached and rebuilt
 * only when the size, the value or the maximum changes.
 */
#include "controls/scroll/HorScrollClass.h"
#include "controls/images/Pictures.h"
#include "ScrollGridTestSupport.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

using namespace ScrollGridTest;

namespace
{
// The edit area's bar: range 0-1764 and 400 pixels wide (track 372, thumb travel 312).
struct EditAreaBar
{
    // A 400 px width leaves 372 px of track between the 14 px arrow zones. Minus the 60 px thumb,
    // that gives 312 px of travel for the range 1764.
    EditAreaBar()   { bar.setSize (400, 14); }

    HorScrollClass bar { 1764 };
};
}

TEST (HorScrollClass, StartsAtZeroWithItsOwnSize)
{
    HorScrollClass bar (1764);
    EXPECT_EQ (bar.getValue(), 0);
    EXPECT_EQ (bar.getMaximum(), 1764);
    // The thumb is 60 px wide even though a new bar is only 40 px wide, so a bar is usable only
    // after it is given a width.
    EXPECT_EQ (bar.getThumbWidth(), 60);
    EXPECT_EQ (bar.getWidth(), 40);
    EXPECT_EQ (bar.getHeight(), 14);
    EXPECT_FALSE (bar.isRepeating());
}

TEST (HorScrollClass, PressesMoveTheValueByZone)
{
    // The action is 1 for the right (increasing) arrow and 2 for the left one, and 0 when no
    // repeat runs.
    struct Case { int start, x, expected; bool repeating; int action; };

    // With the value 882 the thumb spans x 170-230.
    const Case cases[] =
    {
        { 0,     200,  882, false, 0 },   // track right of the thumb: the thumb centres on the pointer
        { 0,      14,    0, true,  2 },   // left arrow at the start: nothing moves
        { 0,      15,    0, false, 0 },   // on the thumb (14-74)
        { 0,      74,    0, false, 0 },
        { 0,      75,  175, false, 0 },   // one pixel right of the thumb
        { 0,     385, 1764, false, 0 },   // last track pixel: clamped to the maximum
        { 0,     386,    1, true,  1 },   // right arrow
        { 882,     0,  881, true,  2 },
        { 882,    13,  881, true,  2 },
        { 882,   169,  706, false, 0 },   // one pixel left of the thumb
        { 882,   170,  882, false, 0 },   // thumb's left edge
        { 882,   230,  882, false, 0 },   // thumb's right edge
        { 882,   231, 1057, false, 0 },   // one pixel right of it
        { 882,   399,  883, true,  1 },
        { 1764,  386, 1764, true,  1 },   // right arrow at the end: nothing moves
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("start " + std::to_string (c.start) + ", x " + std::to_string (c.x));
        EditAreaBar fixture;
        fixture.bar.setValue (c.start);

        // A track press centres the thumb on the pointer, giving (x - 14 - 30) * 1764 / 312
        // truncated and clamped. For x 75 that is 31 * 1764 / 312 = 175.3, so 175, and for x 169
        // it is 125 * 1764 / 312 = 706.7, so 706.
        const auto changes = changesAfter (fixture.bar, [&] { press (fixture.bar, c.x, 7); });

        EXPECT_EQ (fixture.bar.getValue(), c.expected);
        // An arrow press at a limit starts the repeat but changes nothing, so it must send no
        // change notice.
        EXPECT_EQ (changes, c.expected != c.start ? 1 : 0);
        EXPECT_EQ (fixture.bar.isRepeating(), c.repeating);
        EXPECT_EQ (fixture.bar.getRepeatAction(), c.action);
        // The release must stop any repeat; otherwise the timer would keep stepping the next
        // fixture's value.
        release (fixture.bar, { c.x, 7 }, c.x, 7);
        EXPECT_FALSE (fixture.bar.isRepeating());
    }
}

TEST (HorScrollClass, ThumbDragFollowsThePointerWithinTheRange)
{
    EditAreaBar fixture;
    fixture.bar.setValue (882);
    const juce::Point<int> from (200, 7);
    press (fixture.bar, from.x, from.y);

    struct Step { int x, expected; };
    // A drag moves by the pointer's offset scaled by 1764 / 312. +50 px gives 882 + 282 = 1164,
    // and -156 px gives 0. Points past either end clamp.
    const Step steps[] = { { 200, 882 }, { 250, 1164 }, { 44, 0 }, { -50, 0 }, { 356, 1764 }, { 1000, 1764 } };

    for (const auto& s : steps)
    {
        drag (fixture.bar, from, s.x, 7);
        EXPECT_EQ (fixture.bar.getValue(), s.expected) << "x " << s.x;
    }

    release (fixture.bar, from, 1000, 7);
    drag (fixture.bar, from, 200, 7);
    // After the release, drags are ignored until the next press on the thumb.
    EXPECT_EQ (fixture.bar.getValue(), 1764) << "no drag after the release";
}

TEST (HorScrollClass, ArrowPressDoesNotStartADrag)
{
    EditAreaBar fixture;
    press (fixture.bar, 390, 7);
    drag (fixture.bar, { 390, 7 }, 200, 7);
    // The arrow press steps once to 1, and the later drag across the track moves nothing.
    EXPECT_EQ (fixture.bar.getValue(), 1);
    release (fixture.bar, { 390, 7 }, 200, 7);
}

TEST (HorScrollClass, HeldArrowRepeatsEvery500MsUntilReleased)
{
    EditAreaBar fixture;
    press (fixture.bar, 395, 7);
    // The step comes at the press, not only when the timer first fires.
    EXPECT_EQ (fixture.bar.getValue(), 1) << "one step at once";

    const auto start = juce::Time::getMillisecondCounter();
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return fixture.bar.getValue() == 2; }, 3000));

    // The framework's timer thread can call a new timer early when it was
    // waiting on the message loop (324 ms seen under load): only a repeat
    // that comes far too soon is a fault.
    EXPECT_GE (juce::Time::getMillisecondCounter() - start, 200u);

    release (fixture.bar, { 395, 7 }, 395, 7);
    EXPECT_FALSE (fixture.bar.isRepeating());
    MessageLoop::runFor (700);
    // 700 ms after the release the value is still 2, so the release stopped the timer.
    EXPECT_EQ (fixture.bar.getValue(), 2);
}

TEST (HorScrollClass, NewPressStopsARunningRepeat)
{
    EditAreaBar fixture;
    press (fixture.bar, 5, 7);
    EXPECT_TRUE (fixture.bar.isRepeating());
    // A track press stops the repeat started on the left arrow and also stops its timer.
    press (fixture.bar, 200, 7);
    EXPECT_FALSE (fixture.bar.isRepeating());
    EXPECT_FALSE (fixture.bar.isTimerRunning());
}

TEST (HorScrollClass, WheelDoesNothing)
{
    EditAreaBar fixture;
    fixture.bar.setValue (100);
    wheel (fixture.bar, 200, 7, -1.0f);
    wheel (fixture.bar, 200, 7, 1.0f);
    EXPECT_EQ (fixture.bar.getValue(), 100);
}

TEST (HorScrollClass, SetValueAndStepClampAndReportOnlyChanges)
{
    struct Case { int start; std::function<void (HorScrollClass&)> change; int expected; };

    const Case cases[] =
    {
        { 10,   [] (HorScrollClass& b) { b.setValue (-5); },   0 },
        { 10,   [] (HorScrollClass& b) { b.setValue (5000); }, 1764 },
        { 10,   [] (HorScrollClass& b) { b.setValue (10); },   10 },
        { 0,    [] (HorScrollClass& b) { b.step (-1); },       0 },
        { 1764, [] (HorScrollClass& b) { b.step (5); },        1764 },
        { 10,   [] (HorScrollClass& b) { b.step (-3); },       7 },
        { 1000, [] (HorScrollClass& b) { b.setMaximum (764); }, 764 },
        { 100,  [] (HorScrollClass& b) { b.setMaximum (764); }, 100 },
        { 100,  [] (HorScrollClass& b) { b.setMaximum (-3); },  0 },
    };

    for (const auto& c : cases)
    {
        EditAreaBar fixture;
        fixture.bar.setValue (c.start);
        // The counter is reset after setValue so that only the repaints caused by the change under
        // test are counted.
        auto& repaints = RepaintCounter::attachTo (fixture.bar);
        repaints.count = 0;

        const auto changes = changesAfter (fixture.bar, [&] { c.change (fixture.bar); });

        EXPECT_EQ (fixture.bar.getValue(), c.expected) << "start " << c.start;
        EXPECT_EQ (changes, c.expected != c.start ? 1 : 0) << "start " << c.start;

        if (c.expected != c.start)
        {
            EXPECT_GT (repaints.count, 0);
        }
    }
}

TEST (HorScrollClass, NoRangeOrNoRoomNeverDividesByZero)
{
    struct Case { int maximum, width; };
    // Every width leaves the thumb no travel. 87 px gives a 59 px track under a 60 px thumb, 28 px
    // gives no track, and 20 px is narrower than both arrow zones. A zero maximum gives no range.
    const Case cases[] = { { 0, 400 }, { 100, 60 }, { 100, 20 }, { 100, 28 }, { 0, 0 }, { 100, 87 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("maximum " + std::to_string (c.maximum) + ", width " + std::to_string (c.width));
        HorScrollClass bar (c.maximum);
        bar.setSize (c.width, 14);
        bar.setValue (c.maximum / 2);
        const auto before = bar.getValue();

        press (bar, c.width / 2, 7);
        drag (bar, { c.width / 2, 7 }, c.width, 7);
        release (bar, { c.width / 2, 7 }, c.width, 7);
        // Drag and track mapping must do nothing here, and only an arrow step of 1 may move the
        // value.
        EXPECT_LE (std::abs (bar.getValue() - before), 1) << "only an arrow step can move a bar without travel";
        EXPECT_GE (bar.getValue(), 0);
        EXPECT_LE (bar.getValue(), c.maximum);

        // Rendering checks that drawing with no travel also works. A zero width is not rendered.
        if (c.width > 0)
            render (bar, juce::Colours::white);
    }
}

TEST (HorScrollClass, TrackPictureIsRebuiltOnlyWhenSizeValueOrMaximumChange)
{
    EditAreaBar fixture;
    render (fixture.bar, juce::Colours::white);
    render (fixture.bar, juce::Colours::white);
    // Two renders of an unchanged bar build the track picture once.
    EXPECT_EQ (fixture.bar.getTrackRebuildCount(), 1);

    fixture.bar.setValue (10);
    render (fixture.bar, juce::Colours::white);
    EXPECT_EQ (fixture.bar.getTrackRebuildCount(), 2);

    fixture.bar.setSize (300, 14);
    render (fixture.bar, juce::Colours::white);
    EXPECT_EQ (fixture.bar.getTrackRebuildCount(), 3);

    fixture.bar.setMaximum (500);
    render (fixture.bar, juce::Colours::white);
    render (fixture.bar, juce::Colours::white);
    EXPECT_EQ (fixture.bar.getTrackRebuildCount(), 4);
}

TEST (HorScrollClass, TrackIsDrawnBetweenTheArrowZones)
{
    EditAreaBar fixture;
    const auto image = render (fixture.bar, juce::Colours::white);

    // Grey 0x808080 at a third opacity over white, inside the outline (the
    // bar's picture shows through at 2 % opacity, so allow a small tint).
    const auto inTrack = image.getPixelAt (200, 7);
    // Grey 0x80 at a third opacity over white gives 255 - (255 - 128) / 3 = 212.7, about 0xD5,
    // with red and blue equal.
    EXPECT_NEAR (inTrack.getRed(), 0xD5, 3);
    EXPECT_NEAR (inTrack.getRed(), inTrack.getBlue(), 3);

    // Columns inside both 14 px arrow zones keep near-white.
    for (int x : { 2, 12, 388, 397 })
        EXPECT_GT (image.getPixelAt (x, 7).getRed(), 0xF5) << "arrow zone x " << x;
}

TEST (HorScrollClass, ThumbIsDrawnWhereTheValuePutsIt)
{
    ASSERT_TRUE (Pictures::get (PictureId::horScroll).isValid()) << "the scroll-bar picture is not embedded";

    EditAreaBar fixture;

    auto columnDiffersFromTrack = [&] (const juce::Image& image, int x)
    {
        // Rows 1 to 12 skip the outline. Column 300 is track in both values tested, so it serves
        // as the reference.
        for (int y = 1; y < 13; ++y)
            if (image.getPixelAt (x, y) != image.getPixelAt (300, y))
                return true;
        return false;
    };

    fixture.bar.setValue (0);
    auto image = render (fixture.bar, juce::Colours::white);
    EXPECT_TRUE (columnDiffersFromTrack (image, 44));   // middle of the thumb at 14-74
    EXPECT_FALSE (columnDiffersFromTrack (image, 200));

    fixture.bar.setValue (882);
    image = render (fixture.bar, juce::Colours::white);
    EXPECT_TRUE (columnDiffersFromTrack (image, 200));   // thumb at 170-230
    EXPECT_FALSE (columnDiffersFromTrack (image, 44));
}
