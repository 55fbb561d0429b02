/*
 * Tests CorButton against a fixture that listens to a 50 x 14 grip with a base size of 1000 x 300.
 * It covers which presses start a drag, the reports a drag sends, the cursor over the grip and
 * what the grip paints.
 */
#include "controls/displays/CorButton.h"
#include "controls/images/Pictures.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

namespace
{
    struct Report
    {
        int state, width, height;
        bool operator== (const Report& o) const { return state == o.state && width == o.width && height == o.height; }
    };

    struct CorButtonFixture : ::testing::Test, CorButtonListener
    {
        CorButtonFixture()
        {
            grip.setSize (50, 14);
            grip.setBaseSize (1000, 300);
            grip.addListener (this);
        }

        void corButtonDragged (CorButton* source, int state, int w, int h) override
        {
            EXPECT_EQ (source, &grip);
            reports.push_back ({ state, w, h });
        }

        CorButton grip;
        ChangeCounter changes { grip };
        std::vector<Report> reports;
    };
}

TEST_F (CorButtonFixture, PressOnTheLabelPartDoesNothing)
{
    // Columns 0 to 38 belong to the label, so pressing there sends nothing however far the mouse
    // moves.
    for (int x : { 0, 20, 38 })
    {
        press (grip, x, 7);
        drag (grip, x, 40);
        release (grip, x, 40);
        EXPECT_EQ (grip.getMode(), CorButton::labelPressed) << x;
    }

    EXPECT_TRUE (reports.empty());
    EXPECT_EQ (changes.delivered(), 0);
}

TEST_F (CorButtonFixture, GripDragReportsEveryStepInOrder)
{
    press (grip, 39, 7);
    EXPECT_EQ (grip.getMode(), CorButton::gripPressed);
    // A press on the grip reports state 320 with the base size at once.
    EXPECT_EQ (grip.getDragState(), 320);
    drag (grip, 39, 17);    // height + 10
    drag (grip, 29, 17);    // only the width moves: no report
    drag (grip, 29, 2);     // height - 5
    release (grip, 29, 2);

    // Height is 300 plus the downward move from the press, and width is 1000 plus the leftward
    // move. At (29, 2) that gives 1010 and 300 - 5, and the release sends 322.
    const std::vector<Report> expected = {
        { 320, 1000, 300 }, { 321, 1000, 310 }, { 321, 1010, 295 }, { 322, 1010, 295 },
    };
    EXPECT_EQ (reports, expected);
    EXPECT_EQ (grip.getDragState(), 322);
    EXPECT_EQ (grip.getNewWidth(), 1010);
    EXPECT_EQ (grip.getNewHeight(), 295);
    EXPECT_EQ (changes.delivered(), 1);   // coalesced: the owner would see only 322
}

TEST_F (CorButtonFixture, ReleaseWithoutDragKeepsTheBaseSize)
{
    press (grip, 45, 7);
    release (grip, 45, 7);
    // With no drag, the release still reports 322, with the base size.
    EXPECT_EQ (reports.back(), (Report { 322, 1000, 300 }));
}

TEST_F (CorButtonFixture, CursorShowsWhereTheGripBegins)
{
    move (grip, 38, 7);
    EXPECT_EQ (grip.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
    move (grip, 39, 7);
    // Column 39 is the first column of the grip, where the resize cursor appears.
    EXPECT_EQ (grip.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::UpDownResizeCursor));
}

TEST_F (CorButtonFixture, PaintsTheZoomPercentInTheLabelPart)
{
    grip.setZoomPercent (100);
    const auto image = snapshot (grip);
    EXPECT_GT (inkIn (image, { 0, 0, 36, 14 }, juce::Colours::transparentBlack), 10);

    // Without the grip picture, the grip part, columns 37 to 49, stays empty.
    if (! Pictures::get (PictureId::zoomGrip).isValid())
    {
        EXPECT_EQ (inkIn (image, { 37, 0, 13, 14 }, juce::Colours::transparentBlack), 0);
    }
}

TEST (CorButton, NarrowGripDrawsOnlyTheSmallPicture)
{
    CorButton small;
    small.setSize (14, 14);
    const auto image = snapshot (small);
    const auto picture = Pictures::get (PictureId::zoomGripSmall);

    ASSERT_TRUE (picture.isValid()) << "the grip picture is not embedded";

    // A 14-pixel grip draws the small picture at 1:1, so pixel (7, 7) matches.
    EXPECT_TRUE (nearColour (image.getPixelAt (7, 7), picture.getPixelAt (7, 7)));
}
