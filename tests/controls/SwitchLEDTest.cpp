/*
 * Tests SwitchLED, a toggle drawn as an LED picture beside a text label. The fixture registers
 * itself as the switch's listener and records each reported state in toggles, while ChangeCounter
 * counts change messages, so a test can compare direct listener calls with the broadcast. Presses
 * are checked by position, setOn is checked to notify no one, and drawing is compared with the
 * embedded switchLed picture, whose lit frame starts at column 15.
 */
#include "controls/buttons/SwitchLED.h"
#include "controls/images/Pictures.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

namespace
{
    struct SwitchLEDFixture : ::testing::Test, SwitchLEDListener
    {
        // The listener is added in the constructor, so every test records toggles from its first
        // press.
        SwitchLEDFixture() { led.addListener (this); }

        void switchLedToggled (SwitchLED* source, bool isOn) override
        {
            // Each callback must come from this fixture's own switch.
            EXPECT_EQ (source, &led);
            toggles.push_back (isOn);
        }

        SwitchLED led { "Banks follow the instrument", 12.0f };
        ChangeCounter changes { led };
        std::vector<bool> toggles;
    };
}

TEST_F (SwitchLEDFixture, StartsOffAtItsPlace)
{
    EXPECT_FALSE (led.isOn());
    // The constructor puts the switch at (54, 21) with size 100 x 15, without being given any
    // bounds.
    EXPECT_EQ (led.getBounds(), juce::Rectangle<int> (54, 21, 100, 15));
}

TEST_F (SwitchLEDFixture, OnlyAPressOnTheLedToggles)
{
    struct Case { int x, y; bool toggles; };
    // Only x 0 to 19, the LED, toggles, at any y from 0 to 14; x 20 and beyond, over the label,
    // does nothing.
    const Case cases[] = { { 0, 7, true }, { 19, 7, true }, { 19, 0, true }, { 10, 14, true },
                           { 20, 7, false }, { 60, 7, false }, { 99, 14, false } };

    for (auto c : cases)
    {
        // The state carries over from case to case, so the expectation is stated relative to the
        // state before the press.
        const bool before = led.isOn();
        changes.count = 0;
        toggles.clear();
        auto& probe = RepaintProbe::attach (led);
        press (led, c.x, c.y);
        release (led, c.x, c.y);

        EXPECT_EQ (led.isOn(), c.toggles ? ! before : before) << c.x;
        EXPECT_EQ (changes.delivered(), c.toggles ? 1 : 0) << c.x;
        EXPECT_EQ (toggles.size(), c.toggles ? 1u : 0u) << c.x;
        // A toggle must repaint the whole component, and a press that misses must repaint nothing.
        EXPECT_EQ (probe.wholeComponentRepainted(), c.toggles) << c.x;
    }
}

TEST_F (SwitchLEDFixture, TwoTogglesBeforeTheMessageLoopRunsBothArriveInOrder)
{
    // A press alone toggles, and no release or message loop run comes between the two presses.
    press (led, 5, 5);
    press (led, 5, 5);

    EXPECT_EQ (toggles, (std::vector<bool> { true, false }));
    EXPECT_EQ (changes.delivered(), 1);   // the change message alone would have lost one
}

TEST_F (SwitchLEDFixture, SetOnSendsNothing)
{
    // setOn changes the state but reaches neither the change listeners nor the switch's own
    // listeners.
    led.setOn (true);
    EXPECT_TRUE (led.isOn());
    EXPECT_EQ (changes.delivered(), 0);
    EXPECT_TRUE (toggles.empty());
}

TEST_F (SwitchLEDFixture, DrawsTheLedFrameOfItsStateAndTheLabel)
{
    const auto image = snapshot (led);
    // More than 20 pixels of ink must appear over the label area, columns 20 to 99.
    EXPECT_GT (inkIn (image, { 20, 0, 80, 15 }, juce::Colours::transparentBlack), 20);   // the label

    const auto picture = Pictures::get (PictureId::switchLed);

    ASSERT_TRUE (picture.isValid()) << "the LED picture is not embedded";

    // Component pixel (7, 9) matches picture pixel (7, 4), so the picture is drawn 5 rows down;
    // when lit, the same pixel comes from 15 columns further right.
    EXPECT_TRUE (nearColour (image.getPixelAt (7, 9), picture.getPixelAt (7, 4)));
    led.setOn (true);
    EXPECT_TRUE (nearColour (snapshot (led).getPixelAt (7, 9), picture.getPixelAt (15 + 7, 4)));
}

TEST_F (SwitchLEDFixture, LitFrameHasItsRightBorderWithinTheThirteenColumnsShown)
{
    const auto picture = Pictures::get (PictureId::switchLed);
    ASSERT_EQ (picture.getWidth(), 28);

    // The lit frame is drawn from columns 15-27: its last column is a border
    // like its first, not the red glass of the middle.
    for (int y = 3; y <= 5; ++y)
    {
        // Column 27 must match the border column 15 within a tolerance of 8 and must differ from
        // the middle column 21.
        EXPECT_TRUE (nearColour (picture.getPixelAt (27, y), picture.getPixelAt (15, y), 8)) << "row " << y;
        EXPECT_FALSE (nearColour (picture.getPixelAt (27, y), picture.getPixelAt (21, y))) << "row " << y;
    }
}
