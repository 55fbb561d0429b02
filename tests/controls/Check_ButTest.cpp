/*
 * Tests Check_But through a fixture that listens to it, records each reported state and counts
 * delivered change messages. It covers the box's sizes, toggling on press, a silent setChecked,
 * the label its parent paints and the picture drawn for each state.
 */
#include "controls/buttons/Check_But.h"
#include "controls/images/Pictures.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

namespace
{
    struct Check_ButFixture : ::testing::Test, Check_ButListener
    {
        Check_ButFixture() { box.addListener (this); }

        void checkButToggled (Check_But* source, bool isChecked) override
        {
            EXPECT_EQ (source, &box);
            toggles.push_back (isChecked);
        }

        Check_But box;
        ChangeCounter changes { box };
        std::vector<bool> toggles;
    };
}

TEST_F (Check_ButFixture, SizeBeforeAndAfterSetup)
{
    EXPECT_EQ (box.getWidth(), 30);
    EXPECT_EQ (box.getHeight(), 30);
    EXPECT_FALSE (box.isChecked());

    box.setup ("Send clock", 48, 200, 13.0f);
    // setup puts the box at x 20 and the given y, with the given width and a height of 15.
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (20, 48, 200, 15));
}

TEST_F (Check_ButFixture, EachPressTogglesAndReportsReleaseClearsPressed)
{
    auto& probe = RepaintProbe::attach (box);

    // Every press flips the state, starting from unchecked, and repaints the whole box; the
    // release only clears the pressed flag.
    for (bool expected : { true, false, true })
    {
        probe.clear();
        press (box, 5, 5);
        EXPECT_TRUE (box.isPressed());
        EXPECT_EQ (box.isChecked(), expected);
        EXPECT_TRUE (probe.wholeComponentRepainted());

        probe.clear();
        release (box, 5, 5);
        EXPECT_FALSE (box.isPressed());
        EXPECT_TRUE (probe.wholeComponentRepainted());
    }

    EXPECT_EQ (toggles, (std::vector<bool> { true, false, true }));
    EXPECT_EQ (changes.delivered(), 1);   // coalesced; the listener calls were not
}

TEST_F (Check_ButFixture, SetCheckedSendsNothing)
{
    box.setChecked (true);
    EXPECT_TRUE (box.isChecked());
    EXPECT_EQ (changes.delivered(), 0);
    EXPECT_TRUE (toggles.empty());
}

TEST_F (Check_ButFixture, ParentPaintsTheLabelRightOfTheBox)
{
    struct Parent : juce::Component
    {
        Parent (Check_But& b) : box (b) { setSize (400, 100); }
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); box.paintLabel (g); }
        Check_But& box;
    };

    box.setup ("Send clock", 40, 200, 14.0f);
    Parent parent (box);
    const auto image = snapshot (parent);

    // Ink must appear from x 50, which is 30 right of the box, in the box's rows, and none in rows
    // 0 to 38 or from row 56 down.
    EXPECT_GT (inkIn (image, { 50, 40, 100, 15 }, juce::Colours::black), 20);   // (box x + 30, box y, 300, 15)
    EXPECT_EQ (inkIn (image, { 0, 0, 400, 39 }, juce::Colours::black), 0);
    EXPECT_EQ (inkIn (image, { 0, 56, 400, 44 }, juce::Colours::black), 0);
}

TEST_F (Check_ButFixture, DrawsThePictureOfItsState)
{
    // The steps run in order on one box: untouched it is off, pressed it shows the pressed
    // picture, and released it is on.
    const std::pair<PictureId, std::function<void()>> states[] = {
        { PictureId::checkOff, [] {} },
        { PictureId::checkPressed, [this] { press (box, 5, 5); } },
        { PictureId::checkOn, [this] { release (box, 5, 5); } },
    };

    for (auto& [id, act] : states)
    {
        act();
        const auto picture = Pictures::get (id);

        ASSERT_TRUE (picture.isValid()) << "the check-box pictures are not embedded";

        // Box pixel (12, 7) is matched against picture pixel (10, 5), so the picture is drawn 2
        // pixels right and 2 pixels down.
        EXPECT_TRUE (nearColour (snapshot (box).getPixelAt (12, 7), picture.getPixelAt (10, 5)));
    }
}
