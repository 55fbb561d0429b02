/*
 * Checks the front-panel art by rendering it into images and reading back pixel positions and
 * brightness. Three helpers do the reading. One makes a black RGB canvas. One finds the bounding
 * box of the pixels whose red channel passes a threshold. One adds up red levels along a row to
 * measure the width of a stroke. The tests cover the picture's size, title centring, stroke width,
 * the 1-to-4 labels and the floor on text height, each at several scales.
 */
#include <gtest/gtest.h>

#include "editor/frontpanel/art/PanelCaptions.h"
#include "editor/frontpanel/art/PanelLines.h"
#include "editor/frontpanel/art/PanelPicture.h"
#include "controls/parameters/Scaled.h"

// The front-panel art, read back from rendered pixels.
namespace
{
    // A black background, so any drawn white or grey shows up as red above zero.
    juce::Image blackImage (int w, int h)
    {
        juce::Image image (juce::Image::RGB, w, h, false);
        juce::Graphics (image).fillAll (juce::Colours::black);
        return image;
    }

    // Bounds of the pixels brighter than `level` (red channel) inside `area`.
    juce::Rectangle<int> brightBounds (const juce::Image& image, juce::Rectangle<int> area, int level)
    {
        // The result stays an empty rectangle when no pixel passes, which the tests check with
        // isEmpty before using the centre.
        juce::Rectangle<int> found;
        bool any = false;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y).getRed() > level)
                {
                    // The first hit starts the box, and each later hit widens it by a union with
                    // its own 1 x 1 rectangle.
                    found = any ? found.getUnion ({ x, y, 1, 1 }) : juce::Rectangle<int> (x, y, 1, 1);
                    any = true;
                }

        return found;
    }

    // Summed coverage of a stroke of colour `full` across one row.
    float rowCoverage (const juce::Image& image, int y, int fromX, int toX, float full)
    {
        // Each pixel adds its red level divided by full, with fromX and toX both included. The sum
        // is the stroke's width in pixels however antialiasing spreads it.
        float sum = 0.0f;

        for (int x = fromX; x <= toX; ++x)
            sum += (float) image.getPixelAt (x, y).getRed() / full;

        return sum;
    }
}

TEST (PanelArt, PictureSizeAtEachScale)
{
    struct Case { float scale; int width, height; };
    // 1764 x 0.4 = 705.6 gives 705, and 330 x 0.38 = 125.4 gives 125, so the sizes are rounded
    // down, not to the nearest pixel.
    const Case cases[] = { { 1.0f, 1764, 330 }, { 0.5f, 882, 165 }, { 0.4f, 705, 132 }, { 0.38f, 670, 125 } };

    for (const auto& c : cases)
    {
        const auto picture = PanelArt::renderPanelPicture (c.scale, {}, {});
        EXPECT_EQ (picture.getWidth(), c.width) << c.scale;
        EXPECT_EQ (picture.getHeight(), c.height) << c.scale;
    }
}

TEST (PanelArt, TitleIsCentredInItsBoxAtEachScale)
{
    // "POLY MODE" in (21, 22, 313, 16) at scale 1, in (10, 11, 156, 8) at 0.5.
    struct Case { float scale; juce::Rectangle<int> box; };
    const Case cases[] = { { 1.0f, { 21, 22, 313, 16 } }, { 0.5f, { 10, 11, 156, 8 } } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.scale);
        auto image = PanelArt::renderPanelPicture (c.scale, {}, {});
        // The box is extended one pixel up so that glyph tops drawn just above it still count.
        const auto text = brightBounds (image, c.box.withTop (c.box.getY() - 1), 200);

        ASSERT_FALSE (text.isEmpty());
        EXPECT_NEAR (text.getCentreX(), c.box.getCentreX(), 1.5);
        EXPECT_NEAR ((float) text.getY() + (float) text.getHeight() / 2.0f, (float) c.box.getY() + (float) c.box.getHeight() / 2.0f, 1.5);
        EXPECT_GT (text.getWidth(), 5 * text.getHeight());      // the whole title, not an ellipsis
        EXPECT_GE (text.getHeight(), 4);                        // capitals of a legible height, also at 0.5
    }
}

TEST (PanelArt, WaveformStrokesKeepTheirWidthAtEveryScale)
{
    // The pulse symbol drawn once, its left rise at x 656 from y 135 to 144.
    for (auto scale : { 1.0f, 0.5f, 0.38f })
    {
        auto image = blackImage (Scaled::px (scale, 1764.0f), Scaled::px (scale, 330.0f));
        {
            juce::Graphics g (image);
            PanelArt::paintPanelLines (g, scale);
        }

        // At 0.5, x is 328 and the four columns from 326 to 329 are summed, which is wide enough
        // to hold the whole antialiased rise.
        const auto x = 656.0f * scale;
        const auto y = Scaled::px (scale, 140.0f);
        const auto coverage = rowCoverage (image, y, (int) std::floor (x - 1.5f), (int) std::floor (x + 1.5f), (float) 0xe0);
        // The summed coverage must match waveformStroke within 0.2 at every scale, so the stroke's
        // width is not scaled down with the panel.
        EXPECT_NEAR (coverage, PanelArt::waveformStroke, 0.2f) << scale;
    }
}

TEST (PanelArt, OneToFourLabelsShowAtEveryScale)
{
    // Each label centred on (x + 5.5, y + 0.5) of its unscaled box (x, y).
    const juce::Point<float> centres[] = { { 957.5f, 186.5f }, { 965.5f, 141.5f }, { 919.5f, 141.5f }, { 927.5f, 186.5f } };

    for (auto scale : { 1.0f, 0.5f, 0.4f, 0.38f })
    {
        SCOPED_TRACE (scale);
        auto image = blackImage (Scaled::px (scale, 1764.0f), Scaled::px (scale, 330.0f));
        {
            juce::Graphics g (image);
            g.setColour (juce::Colours::white);
            PanelArt::paintScale1to4 (g, scale);
        }

        for (auto c : centres)
        {
            // At 0.5, (957.5, 186.5) becomes (478.75, 93.25) and rounds to (479, 93). The label is
            // then searched for 8 px around that point.
            const auto centre = (c * scale).roundToInt();
            const auto label = brightBounds (image, juce::Rectangle<int> (centre, centre).expanded (8), 100);

            ASSERT_FALSE (label.isEmpty()) << c.toString();
            EXPECT_NEAR (label.getCentreX(), centre.x, 1.5) << c.toString();
            EXPECT_NEAR (label.getCentreY(), centre.y, 2.0) << c.toString();
        }
    }
}

TEST (PanelArt, TextHeightKeepsTheDesignWhereItReadsAndNeverGoesBelowLegible)
{
    struct Case { float height, scale, expected; };
    const Case cases[] =
    {
        { 11.0f, 1.0f,  11.0f },
        { 11.0f, 0.7f,  7.7f },
        { 11.0f, 0.5f,  7.0f },
        { 11.0f, 0.38f, 7.0f },
        {  8.0f, 0.38f, 7.0f },
        {  6.0f, 0.5f,  6.0f },    // never larger than the design itself
    };

    // The height is the design height times the scale, raised to 7, but never above the design
    // height. So 11 x 0.7 = 7.7, 11 x 0.5 = 5.5 becomes 7, and 6 x 0.5 = 3 is held at 6.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (Scaled::legibleTextHeight (c.height, c.scale), c.expected) << c.height << " at " << c.scale;
}
