/*
 * Paints display pictures: a strip of seven-segment digits, a location box, a rate slider, a zoom
 * grip, an LCD back and an envelope grid. The digit strip builds each segment as a path with
 * segment and uses the bit table to pick which segments are lit. The other painters each draw one
 * image at fixed coordinates using PictureKit helpers.
 */
#include "Painters.h"
#include "PictureKit.h"

using namespace PictureKit;

namespace
{
    // Seven segments a-g in a 24 x 33 cell: a top, b top right, c bottom
    // right, d bottom, e bottom left, f top left, g middle.
    constexpr unsigned char segmentsOfDigit[] = { 0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f };

    // Returns segment index as a thin hexagon pointed at both ends, with half-thickness w, for the
    // cell whose top is y0. Columns l = 5 and r = 19 and rows 3, 16.5 and 30 below y0 are the
    // segment centre lines. Each segment stops 1 px short of the corner points, so neighbours
    // leave a gap. Indices 0 to 5 follow the table comment's order; any other index, including 6,
    // gives the middle bar.
    Path segment (int index, float y0)
    {
        const float l = 5.0f, r = 19.0f, t = y0 + 3.0f, m = y0 + 16.5f, b = y0 + 30.0f, w = 1.6f;
        Path p;
        auto horizontal = [&] (float y)
        {
            p.startNewSubPath (l + 1.0f, y);
            p.lineTo (l + 1.0f + w, y - w);
            p.lineTo (r - 1.0f - w, y - w);
            p.lineTo (r - 1.0f, y);
            p.lineTo (r - 1.0f - w, y + w);
            p.lineTo (l + 1.0f + w, y + w);
            p.closeSubPath();
        };
        auto vertical = [&] (float x, float ya, float yb)
        {
            p.startNewSubPath (x, ya + 1.0f);
            p.lineTo (x + w, ya + 1.0f + w);
            p.lineTo (x + w, yb - 1.0f - w);
            p.lineTo (x, yb - 1.0f);
            p.lineTo (x - w, yb - 1.0f - w);
            p.lineTo (x - w, ya + 1.0f + w);
            p.closeSubPath();
        };

        switch (index)
        {
            case 0: horizontal (t); break;
            case 1: vertical (r, t, m); break;
            case 2: vertical (r, m, b); break;
            case 3: horizontal (b); break;
            case 4: vertical (l, m, b); break;
            case 5: vertical (l, t, m); break;
            default: horizontal (m); break;
        }
        return p;
    }
}

juce::Image Painters::digitStrip()
{
    // Holds ten 33 px cells 35 px apart starting at y 1: the last cell starts at 316 and ends at
    // 349, the image height.
    auto image = blank (24, 349, false);
    Graphics g (image);
    g.fillAll (juce::Colours::black);

    for (int digit = 0; digit < 10; ++digit)
    {
        const float y0 = 1.0f + 35.0f * (float) digit;
        for (int s = 0; s < 7; ++s)
        {
            // Bit s of the digit's entry lights segment s. Unlit segments are still filled in dark
            // red so the off shape shows faintly; lit ones first get a translucent wider stroke as
            // a glow.
            const bool lit = (segmentsOfDigit[digit] >> s) & 1;
            const auto shape = segment (s, y0);
            if (lit)
            {
                g.setColour (Colour (0x55ff2010));
                g.strokePath (shape, juce::PathStrokeType (1.6f));
            }
            g.setColour (lit ? Colour (0xffff3a22) : Colour (0xff2a0905));
            g.fillPath (shape);
        }
    }

    return image;
}

juce::Image Painters::locationBackground()
{
    // Only (0, 0, 144, 70) is drawn: a black box with a light grey border.
    auto image = blank (160, 79);
    Graphics g (image);
    g.setColour (Colour (0xffb4b6b8));
    g.fillRoundedRectangle (0.0f, 0.0f, 144.0f, 70.0f, 6.0f);
    g.setColour (juce::Colours::black);
    g.fillRoundedRectangle (3.0f, 3.0f, 138.0f, 64.0f, 4.0f);
    return image;
}

juce::Image Painters::rateSlider (bool lit)
{
    auto image = blank (200, 18, false);
    Graphics g (image);
    g.fillAll (Colour (0xff111213));

    // the copper bar, x 18-181
    fillVertical (g, { 18.0f, 1.0f, 164.0f, 16.0f }, Colour (0xffe3a06a), Colour (0xff7a3c15));
    g.setColour (Colour (0x66ffe0c0));
    g.drawHorizontalLine (1, 18.0f, 182.0f);
    g.setColour (Colour (0x33000000));
    // Grooves every 4 px, from x 22 to 178, darken the bar.
    for (int x = 22; x < 182; x += 4)
        g.drawVerticalLine (x, 2.0f, 16.0f);

    for (int side = 0; side < 2; ++side)
    {
        // Square end buttons sit at x 0 and 182. Both get a minus bar, and the right one adds an
        // upright to make a plus. lit lightens the face and turns the ink orange.
        const float x = side == 0 ? 0.0f : 182.0f;
        const auto top = lit ? Colour (0xff6a6e74) : Colour (0xff44474c);
        raisedFace (g, { x, 0.0f, 18.0f, 18.0f }, 2.0f, top, top.darker (0.7f));
        const auto ink = lit ? Colour (0xffffb070) : Colour (0xffd0d0d0);
        g.setColour (ink);
        g.fillRect (x + 4.5f, 8.2f, 9.0f, 1.6f);
        if (side == 1)
            g.fillRect (x + 8.2f, 4.5f, 1.6f, 9.0f);
    }

    return image;
}

juce::Image Painters::zoomGrip (bool small)
{
    const int width = small ? 14 : 50;
    auto image = blank (width, 14, false);
    Graphics g (image);
    g.fillAll (Colour (0xff151618));

    // In the large version a 38 px light face comes first, then a grip from x 39 to 50; in the
    // small one the grip takes all 14 px.
    const int gripX = small ? 0 : 39;
    if (! small)
        raisedFace (g, { 0.0f, 0.0f, 38.0f, 14.0f }, 2.0f, Colour (0xffe6e6e2), Colour (0xffb0b1ad));

    raisedFace (g, { (float) gripX, 0.0f, (float) (width - gripX), 14.0f }, 2.0f, Colour (0xff3d4045), Colour (0xff1c1e21));
    // Draws a ridge every 3 px, a dark line with a light line to its right, stopping before the
    // last 2 px: x 3, 6 and 9 when small, 42 and 45 when large.
    for (int x = gripX + 3; x < width - 2; x += 3)
    {
        g.setColour (Colour (0xff0a0b0c));
        g.drawVerticalLine (x, 3.0f, 11.0f);
        g.setColour (Colour (0xff5c6067));
        g.drawVerticalLine (x + 1, 3.0f, 11.0f);
    }

    return image;
}

juce::Image Painters::lcdBackground()
{
    // The left 200 x 64 is shown, squeezed into 200 x 48.
    auto image = blank (238, 64, false);
    Graphics g (image);
    g.fillAll (Colour (0xff0b0c0d));
    recess (g, { 0.0f, 0.0f, 200.0f, 64.0f }, 6.0f);
    fillVertical (g, { 3.0f, 3.0f, 194.0f, 58.0f }, Colour (0xff0e1d2a), Colour (0xff06101a));
    g.setColour (juce::Colours::white.withAlpha (0.05f));
    g.fillRect (3.0f, 3.0f, 194.0f, 20.0f);
    // Adds a second, narrow recess right of the screen, from x 202 to 238.
    recess (g, { 202.0f, 0.0f, 36.0f, 64.0f }, 6.0f);
    return image;
}

juce::Image Painters::envelopeBackground()
{
    auto image = blank (202, 76);
    Graphics g (image);
    g.setColour (Colour (0xff2e3238));
    g.fillRoundedRectangle (0.0f, 0.0f, 202.0f, 76.0f, 3.0f);
    fillVertical (g, { 1.0f, 1.0f, 200.0f, 74.0f }, Colour (0xff15181b), Colour (0xff0b0d0f));

    // Draws dotted rows every 10 px from y 6, with a dot every 4 px; every fifth dot, where x % 20
    // == 6, is brighter.
    for (int y = 6; y < 76; y += 10)
        for (int x = 6; x < 202; x += 4)
        {
            g.setColour (Colour (x % 20 == 6 ? 0xff4a5058 : 0xff2c3036));
            g.fillRect (x, y, 1, 1);
        }

    // Draws dotted columns every 20 px from x 6, with dots every 4 px from y 8, in line with the
    // bright dots above.
    for (int x = 6; x < 202; x += 20)
        for (int y = 8; y < 76; y += 4)
        {
            g.setColour (Colour (0xff2c3036));
            g.fillRect (x, y, 1, 1);
        }

    return image;
}
