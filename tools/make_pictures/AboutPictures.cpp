/*
 * Paints the about box picture, a 512 x 400 image of a keyboard instrument seen from the front.
 * The ten flag chooses between two layouts: three knob rows and 36 white keys, or two rows and 29
 * white keys. Three local helpers draw a knob, a keyboard and a wooden side piece. The main
 * painter lays down, in order, body shadow, side pieces, brushed panel, badge, knob rows, buttons,
 * key bed, wheels and keyboard, so later steps cover earlier ones where they overlap.
 */
#include "Painters.h"
#include "PictureKit.h"

#include <cmath>

using namespace PictureKit;

namespace
{
    // Draws a knob of radius r centred at (cx, cy): a half-transparent shadow shifted by (1, 1.5),
    // a radial gradient body, and a white pointer from 0.3 r to 0.9 r. The angle is in degrees
    // clockwise from straight up, since x uses sin and y uses minus cos, so 0 points up and 90
    // points right.
    void smallKnob (Graphics& g, float cx, float cy, float r, float angle)
    {
        g.setColour (juce::Colours::black.withAlpha (0.5f));
        g.fillEllipse (cx - r + 1.0f, cy - r + 1.5f, 2.0f * r, 2.0f * r);
        g.setGradientFill (juce::ColourGradient (Colour (0xff4a4d52), cx - r * 0.3f, cy - r * 0.4f,
                                                 Colour (0xff0a0b0c), cx + r, cy + r, true));
        g.fillEllipse (cx - r, cy - r, 2.0f * r, 2.0f * r);
        const auto a = juce::degreesToRadians (angle);
        g.setColour (juce::Colours::white);
        g.drawLine (cx + 0.3f * r * std::sin (a), cy - 0.3f * r * std::cos (a),
                    cx + 0.9f * r * std::sin (a), cy - 0.9f * r * std::cos (a), 1.2f);
    }

    // Fills the area black and splits its width into whiteKeys equal keys, each with a 0.4 px gap
    // on either side, then lays black keys over the boundaries. A black key is 0.64 w wide and
    // starts 0.68 w into key i, so it is centred on the boundary at w (i + 1). The loop stops one
    // short, so no black key hangs past the last white key.
    void keyboard (Graphics& g, Rectangle<float> area, int whiteKeys)
    {
        g.setColour (Colour (0xff050505));
        g.fillRect (area);
        const float w = area.getWidth() / (float) whiteKeys;
        for (int i = 0; i < whiteKeys; ++i)
            fillVertical (g, { area.getX() + w * (float) i + 0.4f, area.getY(), w - 0.8f, area.getHeight() - 1.0f },
                          Colour (0xfff2efe7), Colour (0xffcfcbc0));
        for (int i = 0; i < whiteKeys - 1; ++i)
        {
            // In each group of seven white keys, the gaps after the third and seventh keys get no
            // black key, the pattern of a keyboard starting on C. So 36 keys are five groups plus
            // one, and 29 are four plus one.
            const int step = i % 7;
            if (step == 2 || step == 6)
                continue;
            g.setColour (Colour (0xff111213));
            g.fillRect (area.getX() + w * ((float) i + 0.68f), area.getY(), w * 0.64f, area.getHeight() * 0.6f);
        }
    }

    // Draws a wooden end piece: a brown gradient from left to right, with faint grain lines every
    // 7 px starting 6 px below the top and kept 2 px in from each side.
    void cheek (Graphics& g, Rectangle<float> area)
    {
        g.setGradientFill (juce::ColourGradient::horizontal (Colour (0xff6b3b1f), area.getX(), Colour (0xff3a1d0e), area.getRight()));
        g.fillRoundedRectangle (area, 4.0f);
        g.setColour (Colour (0x22000000));
        for (float y = area.getY() + 6.0f; y < area.getBottom(); y += 7.0f)
            g.drawHorizontalLine ((int) y, area.getX() + 2.0f, area.getRight() - 2.0f);
    }
}

juce::Image Painters::aboutInstrument (bool ten)
{
    auto image = blank (512, 400, false);
    Graphics g (image);
    fillVertical (g, { 0.0f, 0.0f, 512.0f, 400.0f }, Colour (0xff1b1e22), Colour (0xff050607));

    // body: the ten-voice model has a third row of controls, packed closer so
    // the space above the body stays free for the about box's version line
    // and its lamps clear of the line's text.
    const float top = 116.0f;
    const float panelBottom = 248.0f;
    // The body spans x 36 to 476 and y 116 to 348, which is the panel down to 248 plus the 100 px
    // key bed. Its shadow is the same rectangle offset by (4, 8).
    const auto body = Rectangle<float> (36.0f, top, 440.0f, panelBottom + 100.0f - top);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillRoundedRectangle (body.translated (4.0f, 8.0f), 6.0f);

    // The side pieces fill the body's outer 22 px on each side, leaving x 58 to 454 for the panel
    // and key bed.
    cheek (g, { 36.0f, top, 22.0f, body.getHeight() });
    cheek (g, { 454.0f, top, 22.0f, body.getHeight() });

    const auto panel = Rectangle<float> (58.0f, top, 396.0f, panelBottom - top);
    brushedPanel (g, panel.toNearestInt(), Colour (0xff2f3338), Colour (0xff15171a));

    const auto print = Palette::print;
    const auto badge = strokeText (ten ? "DORIZAR-10" : "DORIZAR-5", 70.0f, top + 10.0f, 12.0f);
    strokePath (g, badge, 1.6f, print);
    g.setColour (Colour (0xffc23a2a));
    // The underline's width is measured from the same string as the badge, so the two stay equal
    // in length; both ternaries must name the same text.
    g.fillRect (70.0f, top + 26.0f, strokeTextWidth (ten ? "DORIZAR-10" : "DORIZAR-5", 12.0f), 2.0f);

    const int rows = ten ? 3 : 2;
    // Rows count upward from firstRowY: with ten they sit at 222, 188 and 154, otherwise at 218
    // and 176. The tighter step keeps the top row's knobs (154 - 9 = 145) below the buttons, which
    // end at 142.
    const float firstRowY = ten ? panelBottom - 26.0f : panelBottom - 30.0f;
    const float rowStep = ten ? 34.0f : 42.0f;
    for (int row = 0; row < rows; ++row)
    {
        const float y = firstRowY - rowStep * (float) row;
        for (int i = 0; i < 13; ++i)
        {
            const float x = 84.0f + 28.5f * (float) i;
            // The angle mixes column and row into a spread of settings from -135 to 135 degrees,
            // because the remainder runs 0 to 270. For i = 1 in row 0 it is -135 + 37 = -98.
            smallKnob (g, x, y, 9.0f, -135.0f + (float) ((i * 37 + row * 53) % 271));
            g.setColour (print.withAlpha (0.5f));
            g.fillRect (x - 6.0f, y + 13.0f, 12.0f, 1.0f);
        }
    }

    // programmer buttons with their lamps
    for (int i = 0; i < 8; ++i)
    {
        // Eight buttons run from x 250 to 445, inside the panel's right edge at 454; only the
        // third lamp is passed true.
        const float x = 250.0f + 25.0f * (float) i;
        raisedFace (g, { x, top + 10.0f, 20.0f, 16.0f }, 2.0f, Colour (0xffd2d3cf), Colour (0xff9a9b97));
        lamp (g, { x + 7.0f, top + 3.0f, 6.0f, 6.0f }, Palette::ledRed, i == 2);
    }

    // key bed, wheels and keys
    const auto bed = Rectangle<float> (58.0f, panelBottom, 396.0f, 100.0f);
    fillVertical (g, bed, Colour (0xff101113), Colour (0xff1b1d20));
    for (int w = 0; w < 2; ++w)
    {
        // Two wheel slots sit at x 66 and 88, each a recess with a dark-to-light gradient roller 3
        // px inside it.
        recess (g, { 66.0f + 22.0f * (float) w, panelBottom + 22.0f, 16.0f, 60.0f }, 3.0f);
        fillVertical (g, { 69.0f + 22.0f * (float) w, panelBottom + 26.0f, 10.0f, 52.0f }, Colour (0xff0d0e0f), Colour (0xff3d4045));
    }
    keyboard (g, { 116.0f, panelBottom + 12.0f, 332.0f, 86.0f }, ten ? 36 : 29);

    g.setColour (Colour (0xff0a0a0a));
    // Draws a 6 px plinth under the body's bottom edge at 348.
    g.fillRect (36.0f, panelBottom + 100.0f, 440.0f, 6.0f);
    return image;
}
