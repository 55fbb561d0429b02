/*
 * Paints the panel strip, grid rows, scroll thumbs, scroll gradients and model badges from the
 * PictureKit helpers. Opaque pictures start black and alpha pictures start transparent, so any row
 * or column left unpainted keeps that background.
 */
#include "Painters.h"
#include "PictureKit.h"

using namespace PictureKit;

juce::Image Painters::panelStrip()
{
    // The keyboard shows its top 1746 x 23 as a grip strip; the edit bar shows
    // the whole of it stretched.
    auto image = blank (2180, 184, false);
    Graphics g (image);
    brushedPanel (g, { 0, 0, 2180, 184 }, Palette::panelTop, Palette::panelBottom);
    brushedPanel (g, { 0, 0, 2180, 23 }, Colour (0xff3a3e43), Colour (0xff24272b));
    g.setColour (Colour (0xff030303));
    g.drawHorizontalLine (23, 0.0f, 2180.0f);
    g.setColour (Colour (0xff3c4046));
    g.drawHorizontalLine (24, 0.0f, 2180.0f);
    return image;
}

juce::Image Painters::gridRow()
{
    // Row 0 is never painted and stays transparent; the gradient covers rows 1 to 59, and rows 60
    // and 61 are dark separators.
    auto image = blank (240, 62);
    Graphics g (image);
    fillVertical (g, { 0.0f, 1.0f, 240.0f, 59.0f }, Colour (0xffa7b0b8), Colour (0xff5e666d));
    g.setColour (Colour (0xffe6ecf0));
    g.drawHorizontalLine (1, 0.0f, 240.0f);
    g.setColour (Colour (0xff101214));
    g.drawHorizontalLine (60, 0.0f, 240.0f);
    g.drawHorizontalLine (61, 0.0f, 240.0f);
    return image;
}

namespace
{
    Image thumb (int width, int height)
    {
        auto image = blank (width, height, false);
        Graphics g (image);
        g.fillAll (Colour (0xff1f2224));
        const auto area = Rectangle<float> (0.0f, 0.0f, (float) width, (float) height).reduced (1.0f, 0.5f);
        raisedFace (g, area, 3.0f, Colour (0xff8e969e), Colour (0xff4a5158));

        // Draws three grip ridges, at the centre and 3 px either side; each is a dark row over a
        // light one. For height 31 the centre is 15.5, so the light rows start at 12.5, 15.5 and
        // 18.5 and blend across two pixel rows.
        for (int i = -1; i <= 1; ++i)
        {
            const float y = (float) height / 2.0f + 3.0f * (float) i;
            g.setColour (Colour (0xff2a2e32));
            g.fillRect (area.getX() + 3.0f, y - 1.0f, area.getWidth() - 6.0f, 1.0f);
            g.setColour (Colour (0xffb8c0c8));
            g.fillRect (area.getX() + 3.0f, y, area.getWidth() - 6.0f, 1.0f);
        }
        return image;
    }
}

juce::Image Painters::gridThumb() { return thumb (14, 31); }
juce::Image Painters::listThumb() { return thumb (25, 43); }

juce::Image Painters::scrollGradient (bool horizontal)
{
    // The bars stretch one column (horizontal) or one row (vertical) of it.
    auto image = blank (horizontal ? 153 : 16, horizontal ? 18 : 153, false);
    Graphics g (image);
    const auto light = Colour (0xffc3c7cc), dark = Colour (0xff6a6f75);
    const auto area = image.getBounds().toFloat();

    // Only 14 of the 18 rows (or 16 columns) get the gradient; the rest stays black.
    if (horizontal)
        fillVertical (g, area.withHeight (14.0f), light, dark);
    else
        fillHorizontal (g, area.withWidth (14.0f), light, dark);

    return image;
}

juce::Image Painters::modelBadge (bool ten)
{
    auto image = blank (300, 60);
    Graphics g (image);
    const juce::String name (ten ? "DORIZAR-10" : "DORIZAR-5");
    const float height = 26.0f;
    // Right-aligns the text at x = 290: "DORIZAR-5" at height 26 is 26/6 × (5.6 × 9 − 1.6) ≈ 211.5
    // wide, so x ≈ 78.5.
    const float x = 290.0f - strokeTextWidth (name, height);
    const auto letters = strokeText (name, x, 12.0f, height);

    // The wider translucent black stroke under the print stroke leaves a dark outline of about 0.6
    // px on each side.
    strokePath (g, letters.createPathWithRoundedCorners (0.0f), 4.2f, juce::Colours::black.withAlpha (0.6f));
    strokePath (g, letters, 3.0f, Palette::print);
    g.setColour (Colour (0xffc23a2a));
    // The red bar spans exactly the text width and sits below the letters, which end at y = 38.
    g.fillRect (x, 45.0f, 290.0f - x, 3.0f);
    return image;
}
