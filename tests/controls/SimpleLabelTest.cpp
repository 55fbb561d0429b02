/*
 * Tests the simple label's painting: the background fill, text kept to the top 20 rows, and an
 * ellipsis when the text is wider than the default 100 pixels.
 */
#include "controls/labels/SimpleLabel.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

namespace
{
    const juce::Colour background (0xFF203040);
}

TEST (SimpleLabel, EmptyTextShowsOnlyTheBackground)
{
    SimpleLabel label (13.0f, background, juce::Font::plain, juce::Justification::centredLeft);
    EXPECT_EQ (label.getWidth(), 100);
    EXPECT_EQ (label.getHeight(), 20);
    // Empty text must leave the whole label in the background colour.
    EXPECT_EQ (inkIn (snapshot (label), label.getLocalBounds(), background, 0), 0);

    label.text = "Bass  12";
    EXPECT_GT (inkIn (snapshot (label), label.getLocalBounds(), background), 10);
}

TEST (SimpleLabel, TransparentBackgroundFillsNothing)
{
    SimpleLabel label (13.0f, juce::Colours::transparentBlack, juce::Font::plain, juce::Justification::centred);
    // With a transparent background nothing is filled, so an untouched pixel keeps alpha 0.
    EXPECT_EQ (snapshot (label).getPixelAt (2, 2).getAlpha(), 0);
}

TEST (SimpleLabel, TooLongTextEndsWithAnEllipsis)
{
    // capitals reach the top of the line; an ellipsis lies on the baseline only
    SimpleLabel label (14.0f, background, juce::Font::plain, juce::Justification::centredLeft);
    label.text = "WWWWWWWWWWWWWWWWWWWWWWWW";
    const auto image = snapshot (label);

    // Capitals ink the line's top rows near the start; at the right end those rows stay clear
    // while the baseline rows hold the ellipsis.
    EXPECT_GT (inkIn (image, { 0, 3, 40, 8 }, background), 10);
    EXPECT_EQ (inkIn (image, { 90, 0, 10, 9 }, background), 0);
    EXPECT_GT (inkIn (image, { 70, 10, 30, 8 }, background), 0);
}

TEST (SimpleLabel, TextIsDrawnInTheTopTwentyRowsWhateverTheHeight)
{
    SimpleLabel label (13.0f, background, juce::Font::plain, juce::Justification::centred);
    label.setSize (100, 60);
    label.text = "12";
    const auto image = snapshot (label);
    EXPECT_GT (inkIn (image, { 0, 0, 100, 20 }, background), 5);
    // Rows 20 to 59 of the 60-row label must stay empty.
    EXPECT_EQ (inkIn (image, { 0, 20, 100, 40 }, background), 0);
}
