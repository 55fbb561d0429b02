/*
 * Paints the small control pictures: button faces, lamps, switches, caption and library buttons,
 * and value boxes. Each painter creates its own image with blank, draws into it through a Graphics
 * and returns it; they share only PictureKit helpers and Palette colours. Several pictures hold an
 * off and an on state, as two frames side by side or two rows stacked. One loop paints both, with
 * its index choosing colours and positions.
 */
#include "Painters.h"
#include "PictureKit.h"

using namespace PictureKit;

// Builds a 100 px wide bar of the given height: a light-to-dark vertical gradient, a highlight on
// the top row and a shadow on the bottom row. Each end has a dark outer column with a bevel column
// inside it.
juce::Image Painters::buttonFace (int height)
{
    auto image = blank (100, height, false);
    Graphics g (image);
    const auto h = (float) height;

    fillVertical (g, { 0.0f, 0.0f, 100.0f, h }, Colour (0xffe6e6e3), Colour (0xff9fa0a2));
    g.setColour (Colour (0xfff7f7f5));
    g.drawHorizontalLine (0, 0.0f, 100.0f);
    g.setColour (Colour (0xff76777a));
    g.drawHorizontalLine (height - 1, 0.0f, 100.0f);

    // end columns: a dark rim outside, a bevel inside
    g.setColour (Colour (0xff2f3033));
    g.drawVerticalLine (0, 0.0f, h);
    g.drawVerticalLine (99, 0.0f, h);
    g.setColour (Colour (0xffc4c5c6));
    g.drawVerticalLine (1, 1.0f, h - 1.0f);
    g.setColour (Colour (0xff7d7e81));
    g.drawVerticalLine (98, 1.0f, h - 1.0f);
    return image;
}

juce::Image Painters::switchLed()
{
    // Holds two frames in a 28 x 9 image. The dark frame at x 0 is 14 wide; the lit frame at x 15
    // is 13 wide, so it ends at 28, the picture's right edge.
    auto image = blank (28, 9);
    Graphics g (image);

    for (int frame = 0; frame < 2; ++frame)
    {
        // The lit frame has 13 columns left of the picture's edge.
        const auto area = Rectangle<float> ((float) (frame * 15), 0.0f, frame == 1 ? 13.0f : 14.0f, 9.0f);
        g.setColour (Palette::edgeDark);
        g.fillRoundedRectangle (area, 2.5f);
        const auto glass = area.reduced (1.5f);
        const auto colour = frame == 1 ? Palette::ledRed : Palette::ledRedOff;
        // The lit frame's gradient starts brighter (0.7 against 0.3) and its highlight line is
        // more opaque, so on and off differ in glow as well as colour.
        g.setGradientFill (juce::ColourGradient::vertical (frame == 1 ? colour.brighter (0.7f) : colour.brighter (0.3f), glass.getY(),
                                                           colour, glass.getBottom()));
        g.fillRoundedRectangle (glass, 1.5f);
        g.setColour (juce::Colours::white.withAlpha (frame == 1 ? 0.55f : 0.18f));
        g.fillRect (glass.getX() + 2.0f, glass.getY() + 0.5f, glass.getWidth() - 4.0f, 1.0f);
    }

    return image;
}

juce::Image Painters::checkLamp (int kind)
{
    auto image = blank (20, 11);
    Graphics g (image);
    // kind picks red, grey or dark red. jlimit clamps any other value to 0 or 2, while the
    // brightness and highlight choices below still test kind == 0 alone.
    const Colour colours[] = { Palette::ledRed, Colour (0xff8c8f93), Colour (0xff8a1a12) };
    const auto area = Rectangle<float> (0.5f, 0.5f, 19.0f, 10.0f);

    g.setColour (Palette::edgeDark);
    g.fillRoundedRectangle (area, 4.0f);
    const auto glass = area.reduced (1.5f);
    const auto colour = colours[juce::jlimit (0, 2, kind)];
    g.setGradientFill (juce::ColourGradient::vertical (colour.brighter (kind == 0 ? 0.6f : 0.25f), glass.getY(),
                                                       colour.darker (0.35f), glass.getBottom()));
    g.fillRoundedRectangle (glass, 3.0f);
    g.setColour (juce::Colours::white.withAlpha (kind == 0 ? 0.6f : 0.3f));
    g.fillRoundedRectangle (glass.getX() + 3.0f, glass.getY() + 0.8f, glass.getWidth() - 6.0f, 1.6f, 0.8f);
    return image;
}

// Kind 0 gives two 25 px faces side by side with a 1 px gap; kinds 1 and 2 give a single 51 px
// face. kind indexes both colour arrays directly, so it must be 0, 1 or 2.
juce::Image Painters::parameterButton (int kind)
{
    auto image = blank (52, 70);
    Graphics g (image);
    const Colour tops[] = { Colour (0xffd2d3cf), Colour (0xff5d6166), Colour (0xffdcd8cc) };
    const Colour bottoms[] = { Colour (0xff9a9b97), Colour (0xff2a2d31), Colour (0xffa39f92) };
    const auto top = tops[kind], bottom = bottoms[kind];

    auto face = [&] (Rectangle<float> area)
    {
        raisedFace (g, area, 4.0f, top, bottom);
        g.setColour (juce::Colours::black.withAlpha (0.18f));
        // Darkens a 4 px band ending 1 px above the face's bottom, kept 3 px in from each side, as
        // a lower lip.
        g.fillRect (area.reduced (3.0f, 0.0f).removeFromBottom (5.0f).withTrimmedBottom (1.0f));
    };

    if (kind == 0)
    {
        face ({ 0.5f, 0.5f, 25.0f, 69.0f });
        face ({ 26.5f, 0.5f, 25.0f, 69.0f });
    }
    else
    {
        face ({ 0.5f, 0.5f, 51.0f, 69.0f });
    }

    return image;
}

// Draws a 2 x 2 grid of 13 px lamps in 15 px cells: row 0 red, row 1 green. Column 1 passes true
// and column 0 passes false.
juce::Image Painters::parameterLeds()
{
    auto image = blank (30, 30);
    Graphics g (image);
    const Colour colours[] = { Palette::ledRed, Palette::ledGreen };

    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            lamp (g, { column * 15.0f + 1.0f, row * 15.0f + 1.0f, 13.0f, 13.0f }, colours[row], column == 1);

    return image;
}

// Draws two 15 px rows of three glyphs: a bar, a square outline and a cross. Row 0 has light grey
// glyphs on nothing; row 1 has white glyphs on dark squares, with the third square red.
juce::Image Painters::captionButtons()
{
    auto image = blank (54, 30);
    Graphics g (image);

    for (int row = 0; row < 2; ++row)
    {
        const float y = row * 15.0f;
        const auto ink = row == 0 ? Colour (0xffd8d8d8) : juce::Colours::white;

        if (row == 1)
        {
            g.setColour (Colour (0xff3a3d42));
            g.fillRoundedRectangle (0.5f, y + 0.5f, 16.0f, 14.0f, 2.0f);
            g.fillRoundedRectangle (18.5f, y + 0.5f, 16.0f, 14.0f, 2.0f);
            g.setColour (Colour (0xffb3261e));
            g.fillRoundedRectangle (36.5f, y + 0.5f, 16.0f, 14.0f, 2.0f);
        }

        g.setColour (ink);
        g.fillRect (4.0f, y + 10.0f, 9.0f, 1.6f);
        g.drawRect (Rectangle<float> (22.5f, y + 3.5f, 9.0f, 8.0f), 1.4f);

        Path cross;
        cross.startNewSubPath (40.5f, y + 3.5f);
        cross.lineTo (48.5f, y + 11.5f);
        cross.startNewSubPath (48.5f, y + 3.5f);
        cross.lineTo (40.5f, y + 11.5f);
        strokePath (g, cross, 1.7f, ink);
    }

    return image;
}

namespace
{
    // Draws a dark rounded outline, a gradient face inset 2 px, and a thin highlight kept 8 px in
    // from each end. The 12 px corner radius makes the rounded ends.
    void libButtonShape (Graphics& g, Rectangle<float> area)
    {
        g.setColour (Palette::edgeDark);
        g.fillRoundedRectangle (area, 12.0f);
        const auto face = area.reduced (2.0f);
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff50545a), face.getY(), Colour (0xff222427), face.getBottom()));
        g.fillRoundedRectangle (face, 10.0f);
        g.setColour (juce::Colours::white.withAlpha (0.22f));
        g.fillRoundedRectangle (face.getX() + 8.0f, face.getY() + 1.0f, face.getWidth() - 16.0f, 2.0f, 1.0f);
    }
}

juce::Image Painters::libButtonBody()
{
    auto image = blank (200, 48);
    Graphics g (image);
    // The 240 px shape is drawn into a 200 px image, so the right rounded end falls outside and
    // only the left end shows.
    libButtonShape (g, { 0.0f, 0.0f, 240.0f, 48.0f });
    return image;
}

juce::Image Painters::libButtonCap()
{
    auto image = blank (10, 48);
    Graphics g (image);
    // The 50 px shape starts at x -40, so only its last 10 px, the right rounded end, land in the
    // image.
    libButtonShape (g, { -40.0f, 0.0f, 50.0f, 48.0f });
    return image;
}

juce::Image Painters::closeBox()
{
    auto image = blank (30, 30);
    Graphics g (image);
    g.setColour (Colour (0xff457089));
    g.fillEllipse (1.0f, 1.0f, 28.0f, 28.0f);
    // Draws a 28 px blue disc with a 23 px dark disc set 2.5 px inside it, then a cross stroked 3
    // px wide between 10 and 20 on both axes.
    g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff2a2e33), 4.0f, Colour (0xff0d0e10), 26.0f));
    g.fillEllipse (3.5f, 3.5f, 23.0f, 23.0f);

    Path cross;
    cross.startNewSubPath (10.0f, 10.0f);
    cross.lineTo (20.0f, 20.0f);
    cross.startNewSubPath (20.0f, 10.0f);
    cross.lineTo (10.0f, 20.0f);
    strokePath (g, cross, 3.0f, Colour (0xffeeeeee));
    return image;
}

juce::Image Painters::globalSwitch()
{
    auto image = blank (40, 12);
    Graphics g (image);

    for (int frame = 0; frame < 2; ++frame)
    {
        // Frames sit at x 0.5 and 20.5, each 19 x 11; the fill colour and knob position differ by
        // frame.
        const auto track = Rectangle<float> (frame * 20.0f + 0.5f, 0.5f, 19.0f, 11.0f);
        g.setColour (Palette::edgeDark);
        g.fillRoundedRectangle (track, 5.5f);
        g.setColour (frame == 1 ? Colour (0xff3d86b4) : Colour (0xff2b2e33));
        g.fillRoundedRectangle (track.reduced (1.0f), 4.5f);
        // Off, the knob starts 1 px in from the left. On, it starts at right - 10.5, so in frame 1
        // it spans 29 to 38.5, 1 px short of the track's right edge at 39.5.
        const auto knobX = frame == 1 ? track.getRight() - 10.5f : track.getX() + 1.0f;
        g.setGradientFill (juce::ColourGradient::vertical (Colour (0xffeeeeec), 1.5f, Colour (0xffa4a6a8), 10.5f));
        g.fillEllipse (knobX, 1.5f, 9.5f, 9.0f);
    }

    return image;
}

juce::Image Painters::globalValueBox()
{
    auto image = blank (200, 18);
    Graphics g (image);
    // The half-pixel inset makes the 1 px border, centred on the rectangle's edge, cover whole
    // pixels inside the 200 x 18 image.
    const auto area = Rectangle<float> (0.5f, 0.5f, 199.0f, 17.0f);
    g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff0a0b0c), 0.0f, Colour (0xff1d2024), 18.0f));
    g.fillRoundedRectangle (area, 3.0f);
    g.setColour (Colour (0xff457089));
    g.drawRoundedRectangle (area, 3.0f, 1.0f);
    return image;
}
