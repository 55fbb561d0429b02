/*
 * Tests the three-digit display: which digits it shows for a group and program, where it sits on
 * the panel at a given scale, and how it reads the processor's device model and reports a press as
 * a change message.
 */
#include "controls/displays/SevenSeg.h"
#include "controls/images/Pictures.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

TEST (SevenSeg, DigitsShowGroupBankAndProgram)
{
    struct Case { int group, program; std::array<int, 3> digits; };
    // The cases fit group % 5 + 1, program / 8 + 1 and program % 8 + 1, so group 7, program 21
    // gives 3, 3, 6; out-of-range inputs are first limited to 0-9 and 0-39.
    const Case cases[] = {
        { 7, 21, { 3, 3, 6 } }, { 0, 0, { 1, 1, 1 } }, { 4, 39, { 5, 5, 8 } }, { 5, 8, { 1, 2, 1 } },
        { 9, 7, { 5, 1, 8 } },
        { -1, 40, { 1, 5, 8 } }, { 12, -3, { 5, 1, 1 } },   // never outside the strip
    };

    for (auto c : cases)
        EXPECT_EQ (SevenSeg::shownDigits (c.group, c.program), c.digits) << c.group << "/" << c.program;

    EXPECT_EQ (SevenSeg::digitSourceY (3), 106);
    EXPECT_EQ (SevenSeg::digitSourceY (9) + 33, 349);   // the last digit ends at the strip's end
}

TEST (SevenSeg, ScaleSetsItsPlaceOnThePanel)
{
    SevenSeg display (nullptr);
    EXPECT_EQ (display.getWidth(), 40);
    EXPECT_EQ (display.getHeight(), 10);

    // The base bounds 838, 242, 80, 40 are scaled and truncated: at 0.38, 242 becomes 91.96 and so
    // 91, and 80 becomes 30.4 and so 30.
    const std::pair<float, juce::Rectangle<int>> cases[] = {
        { 1.0f, { 838, 242, 80, 40 } }, { 0.5f, { 419, 121, 40, 20 } }, { 0.38f, { 318, 91, 30, 15 } },
    };

    for (auto [scale, bounds] : cases)
    {
        display.setScale (scale);
        EXPECT_EQ (display.getBounds(), bounds) << scale;
    }
}

TEST (SevenSeg, ReadsTheDeviceModelAndReportsAPress)
{
    VoxletAudioProcessor processor;
    processor.deviceModel.currentGroup = 7;
    processor.deviceModel.currentProgram = 21;

    SevenSeg display (&processor);
    display.setScale (1.0f);
    EXPECT_EQ (display.currentDigits(), (std::array<int, 3> { 3, 3, 6 }));

    ChangeCounter changes (display);
    // A release and a wheel move must send nothing; only the press below does.
    release (display, 5, 5);
    display.mouseWheelMove (mouseAt (display, 5, 5), juce::MouseWheelDetails {});
    EXPECT_EQ (changes.delivered(), 0);
    press (display, 5, 5);
    EXPECT_EQ (changes.delivered(), 1);

    const auto strip = Pictures::get (PictureId::digitStrip);

    ASSERT_TRUE (strip.isValid()) << "the digit strip is not embedded";

    // digits drawn 1:1 at scale 1: 3 at x 2, 3 at x 25, 6 at x 48, all at y 4
    const auto image = snapshot (display);
    // Sampling 12 right and 16 down inside each digit keeps clear of the digit's edges.
    EXPECT_TRUE (nearColour (image.getPixelAt (2 + 12, 4 + 16), strip.getPixelAt (12, SevenSeg::digitSourceY (3) + 16)));
    EXPECT_TRUE (nearColour (image.getPixelAt (48 + 12, 4 + 16), strip.getPixelAt (12, SevenSeg::digitSourceY (6) + 16)));
}
