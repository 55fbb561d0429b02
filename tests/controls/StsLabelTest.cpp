/*
 * Checks StsLabel by its visible behaviour, using the ControlProbe helpers for presses, repaint
 * capture, change counting and snapshots. A press and release must give one change message only
 * inside the accepted area. setText must repaint only when the text differs. setBoxColours must
 * switch the label from text only to filled, framed and opaque. Text must stay visible whatever
 * font family is asked for.
 */
#include "controls/labels/StsLabel.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

TEST (StsLabel, OnlyAClickInsideTheFrameSendsAChangeMessage)
{
    StsLabel label;
    label.setSize (60, 20);
    ChangeCounter changes (label);

    struct Case { int x, y; bool sends; };
    // On the 60 x 20 label, x 0 or y 0 sends nothing while x 59 and y 19 do, so the accepted area
    // starts one pixel in on the left and top only; x 60 and y 20 lie past the bounds.
    const Case cases[] = { { 1, 1, true }, { 30, 10, true }, { 59, 19, true },
                           { 0, 10, false }, { 30, 0, false }, { 60, 10, false }, { 30, 20, false } };

    for (auto c : cases)
    {
        // The counter is cleared for each case so the expectation counts that press alone, and the
        // streamed coordinates name a failing case.
        changes.count = 0;
        press (label, c.x, c.y);
        release (label, c.x, c.y);
        EXPECT_EQ (changes.delivered(), c.sends ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST (StsLabel, SetTextRepaintsOnlyAChangedText)
{
    StsLabel label;
    label.setSize (60, 20);
    label.setTextAndFont ("Ch 1", "Arial", 14.0f);
    // The probe is attached after setTextAndFont, so only the setText calls below are recorded.
    auto& probe = RepaintProbe::attach (label);

    // Setting the text the label already shows must record no repaint area at all.
    label.setText ("Ch 1");
    EXPECT_TRUE (probe.areas.isEmpty());

    label.setText ("Ch 2");
    EXPECT_TRUE (probe.wholeComponentRepainted());
    EXPECT_EQ (label.getText(), "Ch 2");
}

TEST (StsLabel, BoxColoursFillFrameAndWhiteText)
{
    StsLabel label;
    label.setSize (60, 20);
    label.setTextAndFont ("16", "Arial", 14.0f);
    EXPECT_EQ (label.getMode(), StsLabel::textOnly);

    auto plain = snapshot (label);
    EXPECT_EQ (plain.getPixelAt (1, 1).getAlpha(), 0);   // text only: no fill

    label.setBoxColours (juce::Colours::black, juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (label.getMode(), StsLabel::filledAndFramed);
    EXPECT_TRUE (label.isOpaque());

    const auto boxed = snapshot (label);
    // The corners (0, 0) and (59, 19) take the second colour as the frame, and (2, 2) takes the
    // first as the fill.
    EXPECT_EQ (boxed.getPixelAt (0, 0), juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (boxed.getPixelAt (59, 19), juce::Colour (0xFF9F9F9F));
    EXPECT_EQ (boxed.getPixelAt (2, 2), juce::Colours::black);
    EXPECT_GT (inkIn (boxed, { 20, 3, 20, 14 }, juce::Colours::black), 10);   // the centred text
}

TEST (StsLabel, EveryFontNameDrawsVisibleText)
{
    // The last name matches no family, and the label must still draw its text.
    for (auto name : { "Arial", "Arial Black", "No Such Family" })
    {
        StsLabel label;
        label.setSize (60, 20);
        label.setTextAndFont ("Ch 1", name, 13.0f);
        label.setBoxColours (juce::Colours::black, juce::Colours::black);
        EXPECT_GT (inkIn (snapshot (label), { 1, 1, 58, 18 }, juce::Colours::black), 10) << name;
    }
}
