/*
 * Tests StsResor, which draws knob frames from a horizontal strip, knob icons, a shadow, piano
 * keys and an envelope background into a juce::Graphics. The helpers build a strip whose every
 * column encodes its own x. render draws one knob into a transparent 100 x 80 canvas, so reading a
 * drawn pixel back tells which strip column landed there, and alpha 0 means nothing was drawn. The
 * tests cover the mapping from frame to column and its clamping, where the knob, shadow and icons
 * land for each width and kind, the scaled sizes of keys and envelope, and how loaded pictures are
 * shared between instances.
 */
#include "controls/images/StsResor.h"

#include <gtest/gtest.h>
#include <functional>

namespace
{
    // A strip whose every column carries its own x in red and green, so a
    // drawn pixel tells which source column it came from.
    juce::Image columnCodedStrip()
    {
        // The strip is 3655 columns wide, more than one byte can count, so x >> 8 goes into green;
        // the fixed blue and full alpha keep every pixel opaque.
        juce::Image strip (juce::Image::ARGB, 3655, 55, true);
        for (int x = 0; x < strip.getWidth(); ++x)
            for (int y = 0; y < strip.getHeight(); ++y)
                strip.setPixelAt (x, y, juce::Colour ((juce::uint8) (x & 0xff), (juce::uint8) (x >> 8), (juce::uint8) 0x80, (juce::uint8) 0xff));
        return strip;
    }

    juce::Image solid (int w, int h, juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, w, h, true);
        image.clear (image.getBounds(), colour);
        return image;
    }

    // The canvas starts cleared, so any pixel the drawing leaves alone reads alpha 0.
    juce::Image render (const StsResor& images, int width, int frame, int iconKind, float scale)
    {
        juce::Image canvas (juce::Image::ARGB, 100, 80, true);
        juce::Graphics g (canvas);
        images.drawKnob (g, width, frame, iconKind, scale);
        return canvas;
    }

    // Reverses columnCodedStrip: column 2517 is stored as red 213 and green 9, and 213 + 256 × 9
    // gives 2517 back.
    int sourceColumnAt (const juce::Image& canvas, int x, int y)
    {
        const auto c = canvas.getPixelAt (x, y);
        return c.getRed() + 256 * c.getGreen();
    }
}

TEST (StsResor, KnobFrameSourceColumns)
{
    // Pairs of frame and first source column; the spacing is not a constant 60 (frame 7 starts at
    // 419, not 420), so the columns are listed rather than computed.
    const std::pair<int, int> cases[] = { { 0, 0 }, { 6, 360 }, { 7, 419 }, { 42, 2517 }, { 43, 2576 }, { 55, 3295 }, { 60, 3595 } };

    StsResor images;
    images.knobStrip = columnCodedStrip();

    for (auto [frame, sourceX] : cases)
    {
        SCOPED_TRACE (frame);
        EXPECT_EQ (StsResor::knobFrameSourceX (frame), sourceX);
        // At width 48, kind 3 and scale 1, the knob's top-left pixel is (5, 10), so the column
        // drawn there must equal what knobFrameSourceX reports.
        EXPECT_EQ (sourceColumnAt (render (images, 48, frame, 3, 1.0f), 5, 10), sourceX);
    }
}

TEST (StsResor, KnobSitsAtXFiveForWidths48And49AndFramesAreClamped)
{
    StsResor images;
    images.knobStrip = columnCodedStrip();

    for (int width : { 48, 49 })
    {
        SCOPED_TRACE (width);
        const auto canvas = render (images, width, 30, 3, 1.0f);
        // Column 4 stays empty, and x 60 reads source + 55, so at scale 1 each canvas column takes
        // exactly one strip column.
        EXPECT_EQ (canvas.getPixelAt (4, 20).getAlpha(), 0);
        EXPECT_EQ (sourceColumnAt (canvas, 5, 20), StsResor::knobFrameSourceX (30));
        EXPECT_EQ (sourceColumnAt (canvas, 60, 20), StsResor::knobFrameSourceX (30) + 55);
        EXPECT_EQ (canvas.getPixelAt (30, 9).getAlpha(), 0);   // the knob starts at y 10
    }

    // Frame 75 is clamped to frame 60's column 3595, and frame -4 to frame 0's column 0.
    EXPECT_EQ (sourceColumnAt (render (images, 48, 75, 3, 1.0f), 5, 20), 3595);
    EXPECT_EQ (sourceColumnAt (render (images, 48, -4, 3, 1.0f), 5, 20), 0);
}

TEST (StsResor, ShadowAtXTwelveAndNoIconForKindThree)
{
    // Every icon is set to opaque red, so an icon drawn for kind 3 would show up at (0, 0).
    StsResor images;   // no knob strip: only the icon and the shadow are drawn
    for (auto& icon : images.knobIcons)
        icon = solid (80, 80, juce::Colours::red);

    const auto canvas = render (images, 48, 0, 3, 1.0f);
    EXPECT_EQ (canvas.getPixelAt (0, 0).getAlpha(), 0);      // no icon
    // The sums put the shadow's box at x 12, y 17 with its centre 15 pixels in; x 13 lies inside
    // it, while x 10 and y 15 lie outside.
    EXPECT_EQ (canvas.getPixelAt (27, 32).getAlpha(), 0x88); // shadow centre (12 + 15, 17 + 15)
    EXPECT_GT (canvas.getPixelAt (13, 32).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (10, 32).getAlpha(), 0);
    EXPECT_EQ (canvas.getPixelAt (27, 15).getAlpha(), 0);
}

TEST (StsResor, IconOfEachKindLandsAtItsDestination)
{
    // Each kind has its own destination rectangle for the same 80 x 80 icon, and kind 2 is tried
    // at width 80.
    struct Case { int kind, width; juce::Rectangle<int> area; };
    const Case cases[] = {
        { 0, 60, { 5, 0, 50, 50 } },
        { 1, 60, { 5, 0, 50, 48 } },
        { 2, 80, { 5, 0, 70, 60 } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        StsResor images;
        images.knobIcons[c.kind] = solid (80, 80, juce::Colours::white);

        const auto canvas = render (images, c.width, 0, c.kind, 1.0f);
        // The icon is drawn partly transparent at about 0xbb; the tolerance of 2 allows for
        // rounding while the icon is resampled.
        EXPECT_NEAR (canvas.getPixelAt (c.area.getX(), c.area.getY()).getAlpha(), 0xbb, 2);
        EXPECT_NEAR (canvas.getPixelAt (c.area.getRight() - 1, c.area.getBottom() - 1).getAlpha(), 0xbb, 2);
        // The pixels just left, right and below the area must stay empty, so the icon is scaled
        // into exactly that rectangle rather than drawn at 80 x 80.
        EXPECT_EQ (canvas.getPixelAt (c.area.getX() - 1, 2).getAlpha(), 0);
        EXPECT_EQ (canvas.getPixelAt (c.area.getRight(), 2).getAlpha(), 0);
        EXPECT_EQ (canvas.getPixelAt (c.area.getX() + 1, c.area.getBottom()).getAlpha(), 0);
    }
}

TEST (StsResor, RealKnobPointerTurnsFromLowerLeftToLowerRight)
{
    StsResor images;
    images.loadIcons();
    ASSERT_TRUE (images.knobStrip.isValid());

    // Width 48: the knob's centre lands at (27, 32); the pointer reaches 10 px out.
    const auto brightness = [] (const juce::Image& canvas, int x, int y) { return canvas.getPixelAt (x, y).getBrightness(); };
    // Frames 0, 60 and 30 are the minimum, maximum and middle. (20, 39) and (34, 39) lie 7 pixels
    // left or right of the centre and 7 below it, and (27, 23) lies 9 pixels straight above.
    const auto minimum = render (images, 48, 0, 0, 1.0f);
    const auto maximum = render (images, 48, 60, 0, 1.0f);
    const auto middle = render (images, 48, 30, 0, 1.0f);

    EXPECT_GT (brightness (minimum, 20, 39), 0.8f);
    EXPECT_LT (brightness (minimum, 34, 39), 0.3f);
    EXPECT_GT (brightness (maximum, 34, 39), 0.8f);
    EXPECT_LT (brightness (maximum, 20, 39), 0.3f);
    EXPECT_GT (brightness (middle, 27, 23), 0.8f);
}

TEST (StsResor, KeysAndEnvelopeFillExactlyTheirScaledRectangles)
{
    StsResor images;
    // The envelope background is loaded here before it can be drawn, while the key pictures need
    // no load call.
    images.loadEnvelopeBackground();

    struct Case { std::function<void (juce::Graphics&)> draw; int w, h; };
    // Each case gives the rectangle its drawing must fill: the white key at 0.5 gives 25 × 0.5 =
    // 12.5 columns, and column 12 must stay empty, so the half column is not drawn.
    const Case cases[] = {
        { [&] (juce::Graphics& g) { images.drawWhiteKey (g, 0.5f, false); }, 12, 76 },
        { [&] (juce::Graphics& g) { images.drawWhiteKey (g, 1.0f, true); }, 25, 152 },
        { [&] (juce::Graphics& g) { images.drawBlackKey (g, 0.75f, false); }, 12, 75 },
        { [&] (juce::Graphics& g) { images.drawEnvelopeBackground (g, 0.5f); }, 101, 38 },
    };

    for (auto& c : cases)
    {
        juce::Image canvas (juce::Image::ARGB, 220, 160, true);
        {
            // The Graphics lives in its own block so drawing is finished before the canvas is
            // read.
            juce::Graphics g (canvas);
            c.draw (g);
        }
        SCOPED_TRACE (juce::String (c.w) + " x " + juce::String (c.h));
        // The centre must be drawn, while column w and row h, just past the rectangle, must stay
        // empty.
        EXPECT_GT (canvas.getPixelAt (c.w / 2, c.h / 2).getAlpha(), 0);
        EXPECT_EQ (canvas.getPixelAt (c.w, c.h / 2).getAlpha(), 0);
        EXPECT_EQ (canvas.getPixelAt (c.w / 2, c.h).getAlpha(), 0);
    }
}

TEST (StsResor, KeyPicturesAreLoadedWithTheImageSetAndShared)
{
    StsResor first, second;
    // The key pictures are valid straight after construction, and two instances point at the same
    // pixel data.
    EXPECT_TRUE (first.whiteKey.isValid() && first.whiteKeyDown.isValid());
    EXPECT_TRUE (first.blackKey.isValid() && first.blackKeyDown.isValid());
    EXPECT_EQ (first.whiteKey.getPixelData(), second.whiteKey.getPixelData());

    first.loadIcons();
    const auto* strip = first.knobStrip.getPixelData();
    // Loading the icons again must keep the same strip pixel data rather than replace it.
    first.loadIcons();   // a second editor window loads them again
    EXPECT_EQ (first.knobStrip.getPixelData(), strip);
}
