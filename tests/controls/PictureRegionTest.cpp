/*
 * Checks PictureRegion::draw, which copies a source rectangle of a picture into a destination
 * rectangle. Empty inputs draw nothing at all, and a source running past the picture's edge is cut
 * rather than stretched.
 */
#include "controls/buttons/PictureRegion.h"

#include <gtest/gtest.h>

namespace
{
    // Red is 8 × x in each column, so a pixel's red names its source column; 28 columns peak at
    // 216, which still fits a byte.
    juce::Image columnPicture (int w, int h)
    {
        juce::Image picture (juce::Image::ARGB, w, h, true);

        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                picture.setPixelAt (x, y, juce::Colour ((juce::uint8) (x * 8), 0, 0, (juce::uint8) 255));

        return picture;
    }
}

TEST (PictureRegion, EmptyPictureOrEmptyRectanglesDrawNothing)
{
    juce::Image out (juce::Image::ARGB, 20, 20, true);
    juce::Graphics g (out);

    PictureRegion::draw (g, {}, { 0, 0, 10, 10 }, { 0, 0, 20, 20 });
    PictureRegion::draw (g, columnPicture (10, 10), { 0, 0, 0, 10 }, { 0, 0, 20, 20 });
    PictureRegion::draw (g, columnPicture (10, 10), { 0, 0, 10, 10 }, { 0, 0, 0, 20 });
    // The source starts at x 20, wholly past the 10-wide picture.
    PictureRegion::draw (g, columnPicture (10, 10), { 20, 0, 5, 5 }, { 0, 0, 20, 20 });

    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ (out.getPixelAt (x, y).getAlpha(), 0);
}

TEST (PictureRegion, SourcePastThePictureIsCutWithoutStretching)
{
    // a 14-wide frame asked from x 15 of a 28-wide picture: 13 columns exist
    juce::Image out (juce::Image::ARGB, 14, 9, true);
    juce::Graphics g (out);
    PictureRegion::draw (g, columnPicture (28, 9), { 15, 0, 14, 9 }, { 0, 0, 14, 9 });

    // Destination column 0 shows source column 15 and column 12 shows column 27; column 13 has no
    // source and stays transparent.
    EXPECT_EQ (out.getPixelAt (0, 4).getRed(), 15 * 8);
    EXPECT_EQ (out.getPixelAt (12, 4).getRed(), 27 * 8);
    EXPECT_EQ (out.getPixelAt (13, 4).getAlpha(), 0);
}
