/*
 * Tests VerScrollClass, a vertical bar 14 wide whose value runs from 0 to its maximum, 80 by
 * default, under a thumb 60 high. Most cases use TallBar's height of 200, which leaves 28 rows for
 * the two arrow zones. Presses step or page by 1 depending on their zone, a drag moves the thumb
 * with the pointer, the wheel is ignored and setValue clamps. The checks also cover sizes that
 * leave no room, the cached track picture, which is rebuilt only after a change, and where the
 * thumb is drawn.
 */
#include "controls/scroll/VerScrollClass.h"
#include "controls/images/Pictures.h"
#include "ScrollGridTestSupport.h"

#include <gtest/gtest.h>

using namespace ScrollGridTest;

namespace
{
// A bar 200 pixels high: track 172, thumb travel 112; at value 40 the thumb spans y 70-129.
struct TallBar
{
    TallBar()   { bar.setSize (14, 200); }

    VerScrollClass bar;
};
}

TEST (VerScrollClass, NewBarShowsItsThumbAtTheEnd)
{
    VerScrollClass bar;
    EXPECT_EQ (bar.getValue(), 80);
    EXPECT_FLOAT_EQ (bar.getMaximum(), 80.0f);
    EXPECT_EQ (bar.getThumbHeight(), 60);
    EXPECT_EQ (bar.getWidth(), 14);
    EXPECT_EQ (bar.getHeight(), 50);
}

TEST (VerScrollClass, PressesStepOrPageByZone)
{
    struct Case { int start, y, expected; };

    // The thumb's top is 14 + value × 112 / 80, so value 40 gives 14 + 56 = 70 and a thumb over
    // rows 70 to 129; a step and a page both move by 1.
    const Case cases[] =
    {
        { 40,   0, 39 },   // top arrow
        { 40,  13, 39 },
        { 40,  14, 39 },   // track above the thumb: one page (1) up
        { 40,  69, 39 },   // one pixel above the thumb
        { 40,  70, 40 },   // thumb's top edge: nothing
        { 40, 129, 40 },   // thumb's last row
        { 40, 130, 41 },   // below the thumb: one page down
        { 40, 186, 41 },
        { 40, 187, 41 },   // bottom arrow
        { 40, 199, 41 },
        { 0,    5,  0 },   // top arrow at the start
        { 80, 199, 80 },   // bottom arrow at the end
        { 80, 126, 80 },   // on the thumb at the end (126-185)
    };

    for (const auto& c : cases)
    {
        TallBar fixture;
        fixture.bar.setValue (c.start);
        // changesAfter counts the change messages sent during the press alone.
        const auto changes = changesAfter (fixture.bar, [&] { press (fixture.bar, 7, c.y); });

        EXPECT_EQ (fixture.bar.getValue(), c.expected) << "start " << c.start << ", y " << c.y;
        // A change message is expected only when the value really moved, so presses at the limits
        // or on the thumb send none.
        EXPECT_EQ (changes, c.expected != c.start ? 1 : 0) << "start " << c.start << ", y " << c.y;
    }
}

TEST (VerScrollClass, AnyDragMovesTheValueWithThePointer)
{
    struct Case { int pressY; };
    const Case starts[] = { { 100 }, { 5 } };   // on the thumb; on the top arrow zone

    for (const auto& s : starts)
    {
        TallBar fixture;
        fixture.bar.setValue (40);
        const juce::Point<int> from (7, s.pressY);
        press (fixture.bar, from.x, from.y);

        struct Step { int y, expected; };
        // The values fit the thumb's centre following the pointer, whatever the press hit: y 128
        // puts its top at 98, and (98 - 14) × 80 / 112 = 60; y 100 gives 40 even after the press
        // on the top arrow; y -20 and 500 clamp to 0 and 80.
        const Step steps[] = { { 100, 40 }, { 128, 60 }, { -20, 0 }, { 500, 80 } };

        for (const auto& step : steps)
        {
            drag (fixture.bar, from, 7, step.y);
            EXPECT_EQ (fixture.bar.getValue(), step.expected) << "press " << s.pressY << ", drag " << step.y;
        }
    }
}

TEST (VerScrollClass, WheelDoesNothing)
{
    TallBar fixture;
    fixture.bar.setValue (40);
    // Wheel movements in both directions must leave the value at 40.
    wheel (fixture.bar, 7, 100, -1.0f);
    wheel (fixture.bar, 7, 100, 1.0f);
    EXPECT_EQ (fixture.bar.getValue(), 40);
}

TEST (VerScrollClass, SetValueClampsAndReportsOnlyChanges)
{
    struct Case { int start, request, expected; };
    // Requests below 0 or above 80 are clamped, and asking for the current value, or for 81 when
    // already at 80, changes nothing.
    const Case cases[] = { { 40, -5, 0 }, { 40, 500, 80 }, { 40, 40, 40 }, { 80, 81, 80 }, { 40, 12, 12 } };

    for (const auto& c : cases)
    {
        TallBar fixture;
        fixture.bar.setValue (c.start);
        auto& repaints = RepaintCounter::attachTo (fixture.bar);
        // The count is cleared after setup so only the requested setValue is counted.
        repaints.count = 0;

        const auto changes = changesAfter (fixture.bar, [&] { fixture.bar.setValue (c.request); });

        EXPECT_EQ (fixture.bar.getValue(), c.expected);
        EXPECT_EQ (changes, c.expected != c.start ? 1 : 0);
        // A repaint must happen exactly when the value changed.
        EXPECT_EQ (repaints.count > 0, c.expected != c.start);
    }
}

TEST (VerScrollClass, NoRangeOrNoRoomNeverDividesByZero)
{
    struct Case { float maximum; int height; };
    // Maximum 0 leaves no range. Height 28 leaves no track between the arrow zones, and at 87 the
    // track is 87 - 28 = 59, one short of the 60-high thumb, so the travel is negative.
    const Case cases[] = { { 0.0f, 200 }, { 80.0f, 50 }, { 80.0f, 20 }, { 80.0f, 28 }, { 0.0f, 0 }, { 80.0f, 87 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("height " + std::to_string (c.height));
        VerScrollClass bar;
        bar.setSize (14, c.height);
        bar.setMaximum (c.maximum);
        const auto before = bar.getValue();

        press (bar, 7, c.height / 2);
        drag (bar, { 7, c.height / 2 }, 7, c.height);
        // After the press and drag the value may have moved by one step at most, and it must stay
        // within 0 and the maximum.
        EXPECT_LE (std::abs (bar.getValue() - before), 1);
        EXPECT_GE (bar.getValue(), 0);
        EXPECT_LE (bar.getValue(), (int) c.maximum);

        // Rendering is tried only when the bar has some height.
        if (c.height > 0)
            render (bar, juce::Colours::white);
    }
}

TEST (VerScrollClass, TrackPictureIsRebuiltOnlyWhenSizeValueOrMaximumChange)
{
    TallBar fixture;
    render (fixture.bar, juce::Colours::white);
    render (fixture.bar, juce::Colours::white);
    // Two renders with nothing changed between them must build the track only once.
    EXPECT_EQ (fixture.bar.getTrackRebuildCount(), 1);

    fixture.bar.setValue (10);
    render (fixture.bar, juce::Colours::white);
    fixture.bar.setSize (14, 300);
    render (fixture.bar, juce::Colours::white);
    fixture.bar.setMaximum (40.0f);
    render (fixture.bar, juce::Colours::white);
    render (fixture.bar, juce::Colours::white);
    // setValue, setSize and setMaximum each add one rebuild, and the repeated last render adds
    // none: 1 + 3 = 4.
    EXPECT_EQ (fixture.bar.getTrackRebuildCount(), 4);
}

TEST (VerScrollClass, TrackIsDrawnOpaqueBetweenTheArrowZones)
{
    TallBar fixture;
    const auto image = render (fixture.bar, juce::Colours::white);

    EXPECT_EQ (image.getPixelAt (7, 40).getARGB(), 0xFF808080u);    // track
    EXPECT_EQ (image.getPixelAt (0, 40).getARGB(), 0xFF616161u);    // its outline

    // Without the picture the arrow zone keeps the white background, which shows that the track is
    // drawn only between the zones.
    if (! Pictures::get (PictureId::verScroll).isValid())
    {
        EXPECT_EQ (image.getPixelAt (7, 5).getARGB(), 0xFFFFFFFFu); // no picture: nothing in the arrow zone
    }
}

TEST (VerScrollClass, ThumbIsDrawnWhereTheValuePutsIt)
{
    ASSERT_TRUE (Pictures::get (PictureId::verScroll).isValid()) << "the scroll-bar picture is not embedded";

    TallBar fixture;

    // Only columns 1 to 12 are compared, inside the outline, against a row known to show plain
    // track.
    auto rowDiffersFromTrack = [] (const juce::Image& image, int y, int trackY)
    {
        for (int x = 1; x < 13; ++x)
            if (image.getPixelAt (x, y) != image.getPixelAt (x, trackY))
                return true;
        return false;
    };

    fixture.bar.setValue (80);   // thumb at 126-185
    auto image = render (fixture.bar, juce::Colours::white);
    EXPECT_TRUE (rowDiffersFromTrack (image, 150, 40));

    fixture.bar.setValue (0);    // thumb at 14-73
    image = render (fixture.bar, juce::Colours::white);
    EXPECT_TRUE (rowDiffersFromTrack (image, 40, 150));
}
