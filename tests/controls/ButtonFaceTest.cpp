/*
 * Checks which picture ButtonFace picks for a design height and how Face::paint lays that picture
 * on a button. It covers two-pixel caps at each end, the middle cut or stretched, the used rows
 * stretched over the height and the picture centred vertically. It also checks the hover shade
 * drawn alone and a white caption's contrast when pressed.
 */
#include "controls/buttons/ButtonFace.h"
#include "controls/images/Pictures.h"

#include <gtest/gtest.h>

// The picture look of StsBut and StBut, drawn from a made-up picture whose
// red channel gives the column and green channel the row, so each drawn
// pixel tells where in the picture it came from.
namespace
{
    juce::Image columnRowPicture (int height)
    {
        // The picture is 100 wide, so red runs 0 to 99; green is the row times 10, so heights
        // above 25 would overflow the byte.
        juce::Image picture (juce::Image::ARGB, 100, height, true);

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 100; ++x)
                picture.setPixelAt (x, y, juce::Colour ((juce::uint8) x, (juce::uint8) (y * 10), 200, (juce::uint8) 255));

        return picture;
    }

    juce::Image paintFace (int w, int h, int pictureHeight, int designHeight, const juce::Image& picture)
    {
        juce::Image out (juce::Image::ARGB, w, h, true);
        juce::Graphics g (out);
        ButtonFace::Face face;
        face.picture = picture;
        face.designHeight = designHeight;
        face.paint (g, w, h, pictureHeight);
        return out;
    }
}

TEST (ButtonFace, PictureFollowsTheDesignHeight)
{
    // Heights up to 16 use the 16 picture, 17 and 18 the 18 picture, 19 and 20 the 20 picture, and
    // 21 or more the 22 picture.
    const std::pair<int, PictureId> cases[] = {
        { 10, PictureId::buttonFace16 }, { 16, PictureId::buttonFace16 }, { 17, PictureId::buttonFace18 },
        { 18, PictureId::buttonFace18 }, { 19, PictureId::buttonFace20 }, { 20, PictureId::buttonFace20 },
        { 21, PictureId::buttonFace22 }, { 24, PictureId::buttonFace22 },
    };

    for (auto [height, expected] : cases)
        EXPECT_EQ (ButtonFace::pictureForHeight (height), expected) << "height " << height;
}

TEST (ButtonFace, NarrowButtonShowsLeadingColumnsAndTheRightCap)
{
    // The button is 60 wide, narrower than the 100-pixel picture: columns 0 to 57 are copied 1:1
    // and the last two come from picture columns 98 and 99.
    const auto out = paintFace (60, 18, 18, 18, columnRowPicture (18));

    for (int x : { 0, 1, 10, 30, 57 })
        EXPECT_EQ (out.getPixelAt (x, 9).getRed(), x) << "x " << x;

    EXPECT_EQ (out.getPixelAt (58, 9).getRed(), 98);
    EXPECT_EQ (out.getPixelAt (59, 9).getRed(), 99);
    EXPECT_EQ (out.getPixelAt (20, 4).getGreen(), 40);   // rows 1:1
}

TEST (ButtonFace, WideButtonStretchesTheMiddleSliceBetweenBothCaps)
{
    for (int w : { 100, 160 })
    {
        const auto out = paintFace (w, 18, 18, 18, columnRowPicture (18));

        EXPECT_EQ (out.getPixelAt (0, 9).getRed(), 0) << w;
        EXPECT_EQ (out.getPixelAt (1, 9).getRed(), 1) << w;
        EXPECT_EQ (out.getPixelAt (w - 2, 9).getRed(), 98) << w;
        EXPECT_EQ (out.getPixelAt (w - 1, 9).getRed(), 99) << w;

        // Between the caps only picture columns 2 to 11 appear, so the middle is a ten-column
        // slice stretched to fill the width.
        for (int x : { 5, w / 2, w - 6 })
        {
            const int red = out.getPixelAt (x, 9).getRed();
            EXPECT_GE (red, 2) << w << " x " << x;
            EXPECT_LE (red, 11) << w << " x " << x;
        }
    }
}

TEST (ButtonFace, UpperHalfPictureIsStretchedOverTheWholeHeight)
{
    // Only the top 9 picture rows are used, so every green stays at or below 8 x 10, and row 17 is
    // still opaque because those nine rows cover all 18.
    const auto out = paintFace (60, 18, 9, 18, columnRowPicture (18));

    for (int y : { 0, 8, 17 })
        EXPECT_LE (out.getPixelAt (20, y).getGreen(), 80) << "row " << y;   // rows 0-8 only

    EXPECT_EQ (out.getPixelAt (20, 17).getAlpha(), 255);
}

TEST (ButtonFace, TallerComponentMovesThePictureDownByHalfTheDifference)
{
    // The component is 24 high with a design height of 18, so the picture starts (24 - 18) / 2 = 3
    // rows down, leaving rows 0 to 2 transparent.
    const auto out = paintFace (60, 24, 18, 18, columnRowPicture (18));

    EXPECT_EQ (out.getPixelAt (20, 2).getAlpha(), 0);   // dy = 3
    EXPECT_EQ (out.getPixelAt (20, 3).getAlpha(), 255);
    EXPECT_EQ (out.getPixelAt (20, 3).getGreen(), 0);
}

TEST (ButtonFace, EmptyPictureDrawsOnlyTheShades)
{
    juce::Image out (juce::Image::ARGB, 60, 18, true);
    juce::Graphics g (out);
    ButtonFace::Face face;
    face.hover = true;
    face.paint (g, 60, 18, 18);

    // With no picture, only the hover shade lands, at alpha 0x11.
    EXPECT_EQ (out.getPixelAt (1, 1).getAlpha(), 0x11);
}

TEST (ButtonFace, PressedFaceLetsTheWhiteCaptionRead)
{
    auto luminance = [] (juce::Colour c)
    {
        auto channel = [] (juce::uint8 v)
        {
            const auto x = v / 255.0;
            // Each sRGB channel is linearised for relative luminance.
            return x <= 0.03928 ? x / 12.92 : std::pow ((x + 0.055) / 1.055, 2.4);
        };

        return 0.2126 * channel (c.getRed()) + 0.7152 * channel (c.getGreen()) + 0.0722 * channel (c.getBlue());
    };

    for (const auto height : { 16, 18, 20, 22 })
    {
        const auto picture = Pictures::get (ButtonFace::pictureForHeight (height));
        juce::Image out (juce::Image::RGB, 80, height, true);
        juce::Graphics g (out);
        g.fillAll (juce::Colours::white);
        ButtonFace::Face face;
        face.picture = picture;
        face.designHeight = height;
        face.pressed = true;
        face.paint (g, 80, height, picture.getHeight() / 2);

        double lightest = 0.0;

        for (int y = 0; y < height; ++y)
            for (int x = 0; x < 80; ++x)
                lightest = std::max (lightest, luminance (out.getPixelAt (x, y)));

        // The contrast of white (luminance 1) against the lightest pixel, (1 + 0.05) / (L + 0.05),
        // must reach 4.5 at every button height.
        EXPECT_GE (1.05 / (lightest + 0.05), 4.5) << "height " << height;
    }
}
