/*
 * Checks ProgBar, a progress box centred in an area the size of its owner. The tests cover the
 * layout of its bars, label and cancel button; how setProgress sizes the value bar and sets the
 * text; how the box paints; and a cancel click whose listener destroys the box.
 */
#include "controls/displays/ProgBar.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

namespace
{
    // an 800 x 400 owner area: the box at (200, 180)
    struct ProgBarFixture : ::testing::Test
    {
        ProgBar bar { 800, 400 };
    };
}

TEST_F (ProgBarFixture, LaysTheBoxOutInTheMiddleOfTheArea)
{
    // The component covers the whole 800 × 400 area, while the box itself starts at (200, 180).
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, 800, 400));
    EXPECT_EQ (bar.backgroundBar.getBounds(), juce::Rectangle<int> (200, 180, 384, 24));
    // The value bar starts at zero width, on top of the 384-wide background bar.
    EXPECT_EQ (bar.valueBar.getBounds(), juce::Rectangle<int> (200, 180, 0, 24));
    EXPECT_EQ (bar.textLabel.getBounds(), juce::Rectangle<int> (200, 220, 220, 24));
    EXPECT_EQ (bar.cancelButton.getBounds(), juce::Rectangle<int> (519, 220, 60, 24));
    EXPECT_EQ (bar.textLabel.getText(), "-");
    EXPECT_EQ (bar.cancelButton.getId(), 999);
    EXPECT_EQ (bar.cancelButton.getText(), "CANCEL");
    EXPECT_TRUE (bar.valueBar.isConnectedOnRight());
    EXPECT_FALSE (bar.isCurrentlyModal());
}

TEST_F (ProgBarFixture, SetProgressClampsAndSizesTheBar)
{
    // 9 pixels per unit: 20 → 180 and 40 → 360; 45 is clamped to 360 and -1 to 0.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 20, 180 }, { 40, 360 }, { 45, 360 }, { -1, 0 } };

    for (auto [value, width] : cases)
    {
        bar.setProgress (value, "Receiving " + juce::String (value));
        EXPECT_EQ (bar.valueBar.getBounds(), juce::Rectangle<int> (200, 180, width, 24)) << value;
        EXPECT_EQ (bar.textLabel.getText(), "Receiving " + juce::String (value));
        EXPECT_EQ (bar.getText(), "Receiving " + juce::String (value));
    }
}

TEST_F (ProgBarFixture, PaintDimsTheAreaAndBacksTheLabel)
{
    bar.setProgress (20, "Group 3");
    const auto image = snapshot (bar);

    // Outside the box the area is dimmed with black at alpha 0xAA.
    EXPECT_EQ (image.getPixelAt (10, 10).getAlpha(), 0xAA);
    EXPECT_EQ (image.getPixelAt (10, 10).getRed(), 0);
    EXPECT_EQ (image.getPixelAt (203, 240), juce::Colour (0xFF050606));   // the label's backing, left of the text

    const auto valuePixel = image.getPixelAt (290, 192);       // inside the 180-pixel value bar
    const auto backgroundPixel = image.getPixelAt (500, 192);  // background bar beyond it
    // The value bar is tinted blue, while the background bar beyond it stays near grey.
    EXPECT_GT (valuePixel.getBlue(), valuePixel.getRed() + 60);
    EXPECT_LT (std::abs (backgroundPixel.getBlue() - backgroundPixel.getRed()), 40);

    // More than 20 pixels in the label area differ from its backing colour, so text was drawn.
    EXPECT_GT (inkIn (image, { 200, 220, 220, 24 }, juce::Colour (0xFF050606)), 20);   // the text
}

TEST (ProgBar, CancelThatDeletesTheBoxEndsTheClick)
{
    struct Owner : stsbutListener
    {
        // Destroys the whole box, including the button being clicked, from inside that button's
        // click callback.
        void stsButClicked (StsBut*, int id) override { cancelled = id; box.reset(); }
        std::unique_ptr<ProgBar> box = std::make_unique<ProgBar> (600, 300);
        int cancelled = 0;
    };

    Owner owner;
    owner.box->cancelButton.addListener (&owner);
    auto& cancel = owner.box->cancelButton;

    // The click must return normally after the box is gone, having reported the button's id 999.
    click (cancel, 30, 12);
    EXPECT_EQ (owner.cancelled, 999);
    EXPECT_EQ (owner.box, nullptr);
}
