#pragma once

#include <juce_graphics/juce_graphics.h>

// Drawing helpers shared by the picture painters. Everything is drawn with the
// framework's software renderer and no fonts, so the output is the same on
// every machine.
namespace PictureKit
{
    using juce::Colour;
    using juce::Graphics;
    using juce::Image;
    using juce::Path;
    using juce::Rectangle;

    // The palette of the whole front panel: light falls from the top.
    namespace Palette
    {
        inline const Colour panelTop { 0xff2c2f33 };
        inline const Colour panelBottom { 0xff16181b };
        inline const Colour edgeLight { 0xff5a5f66 };
        inline const Colour edgeDark { 0xff050607 };
        inline const Colour faceLight { 0xffe4e4e2 };
        inline const Colour faceDark { 0xff9c9d9f };
        inline const Colour ledRed { 0xffff3b24 };
        inline const Colour ledRedOff { 0xff4a1410 };
        inline const Colour ledGreen { 0xff3cff5a };
        inline const Colour ledGreenOff { 0xff123a18 };
        inline const Colour print { 0xffe8e6e0 };
    }

    Image blank (int width, int height, bool withAlpha = true);

    void fillVertical (Graphics& g, Rectangle<float> area, Colour top, Colour bottom);
    void fillHorizontal (Graphics& g, Rectangle<float> area, Colour left, Colour right);

    // A rounded, top-lit raised face with a dark rim.
    void raisedFace (Graphics& g, Rectangle<float> area, float corner, Colour top, Colour bottom);

    // A recessed well: dark inside, lit lower edge.
    void recess (Graphics& g, Rectangle<float> area, float corner);

    // A round lamp with a soft glow when lit.
    void lamp (Graphics& g, Rectangle<float> area, Colour colour, bool lit);

    // A dark panel with faint horizontal brushing.
    void brushedPanel (Graphics& g, Rectangle<int> area, Colour top, Colour bottom);

    // Letters and digits drawn as strokes ("DORIZAR-5"); the box is one glyph
    // cell tall, glyphs are 4/6 of its height wide plus spacing.
    Path strokeText (const juce::String& text, float x, float y, float height);
    float strokeTextWidth (const juce::String& text, float height);

    void strokePath (Graphics& g, const Path& p, float thickness, Colour colour);

    // Copies `frame` into `strip` at (x, y).
    void paste (Image& strip, const Image& frame, int x, int y);
}
