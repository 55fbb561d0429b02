/*
 * Shared drawing helpers: blank canvases, gradient fills, framed faces, wells, lamps, brushed
 * panels and a small stroke font. Each helper paints into a Graphics the caller owns and keeps no
 * state, so painters compose them in order, with later layers covering earlier ones. The stroke
 * font reads glyphs from a table of point lists on a 4 × 6 grid and scales them by height / 6.
 */
#include "PictureKit.h"

namespace PictureKit
{
Image blank (int width, int height, bool withAlpha)
{
    // The image is cleared on creation: ARGB starts fully transparent and RGB starts black. A
    // software image keeps the pixels in memory for the software renderer.
    return Image (withAlpha ? Image::ARGB : Image::RGB, width, height, true, juce::SoftwareImageType());
}

void fillVertical (Graphics& g, Rectangle<float> area, Colour top, Colour bottom)
{
    g.setGradientFill (juce::ColourGradient::vertical (top, area.getY(), bottom, area.getBottom()));
    g.fillRect (area);
}

void fillHorizontal (Graphics& g, Rectangle<float> area, Colour left, Colour right)
{
    g.setGradientFill (juce::ColourGradient::horizontal (left, area.getX(), right, area.getRight()));
    g.fillRect (area);
}

void raisedFace (Graphics& g, Rectangle<float> area, float corner, Colour top, Colour bottom)
{
    g.setColour (Palette::edgeDark);
    g.fillRoundedRectangle (area, corner);

    // The face sits 1 px inside the rim with its corner radius reduced by 1 (never below 0),
    // leaving a 1 px dark border.
    auto face = area.reduced (1.0f);
    g.setGradientFill (juce::ColourGradient::vertical (top, face.getY(), bottom, face.getBottom()));
    g.fillRoundedRectangle (face, juce::jmax (0.0f, corner - 1.0f));

    g.setColour (juce::Colours::white.withAlpha (0.35f));
    // Draws a 35% white highlight on the face's top row, kept clear of the rounded corners by the
    // corner radius at each end.
    g.drawHorizontalLine ((int) face.getY(), face.getX() + corner, face.getRight() - corner);
}

void recess (Graphics& g, Rectangle<float> area, float corner)
{
    g.setColour (Palette::edgeLight);
    g.fillRoundedRectangle (area, corner);
    g.setColour (Palette::edgeDark);
    // The dark fill covers all but the bottom row, so only a 1 px light line shows along the lower
    // edge.
    g.fillRoundedRectangle (area.withTrimmedBottom (1.0f), corner);
    auto inside = area.reduced (1.0f);
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xff08090a), inside.getY(),
                                                       juce::Colour (0xff1b1d20), inside.getBottom()));
    g.fillRoundedRectangle (inside, juce::jmax (0.0f, corner - 1.0f));
}

void lamp (Graphics& g, Rectangle<float> area, Colour colour, bool lit)
{
    g.setColour (Palette::edgeDark);
    g.fillEllipse (area);
    // The inset uses 12% of the width on all four sides, so a non-square area gets an uneven rim.
    auto glass = area.reduced (area.getWidth() * 0.12f);
    const auto centre = glass.getCentre();
    const auto inner = lit ? colour.brighter (0.6f) : colour.withMultipliedBrightness (0.55f);
    const auto outer = lit ? colour : colour.withMultipliedBrightness (0.3f);
    // The radial gradient is centred 15% of the glass height above the glass centre and reaches
    // the outer colour at the glass's lower-left corner. Lit lamps go from 0.6 brighter to the
    // base colour; unlit ones go from 55% to 30% brightness.
    g.setGradientFill (juce::ColourGradient (inner, centre.x, centre.y - glass.getHeight() * 0.15f,
                                             outer, glass.getX(), glass.getBottom(), true));
    g.fillEllipse (glass);
    g.setColour (juce::Colours::white.withAlpha (lit ? 0.7f : 0.25f));
    g.fillEllipse (glass.getX() + glass.getWidth() * 0.25f, glass.getY() + glass.getHeight() * 0.12f,
                   glass.getWidth() * 0.3f, glass.getHeight() * 0.25f);
}

void brushedPanel (Graphics& g, Rectangle<int> area, Colour top, Colour bottom)
{
    fillVertical (g, area.toFloat(), top, bottom);

    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        // Tints rows in a five-row cycle: y = 0..4 gives phases 0, 2, 4, 1, 3, so two rows in five
        // lighten and three darken, each by 2.5%.
        const int phase = (y * 7) % 5;
        g.setColour ((phase < 2 ? juce::Colours::white : juce::Colours::black).withAlpha (0.025f));
        g.drawHorizontalLine (y, (float) area.getX(), (float) area.getRight());
    }

    // The edge lines are drawn after the brushing, over the first and last rows of the area.
    g.setColour (juce::Colours::white.withAlpha (0.18f));
    g.drawHorizontalLine (area.getY(), (float) area.getX(), (float) area.getRight());
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawHorizontalLine (area.getBottom() - 1, (float) area.getX(), (float) area.getRight());
}

namespace
{
    // Glyphs on a 4 x 6 grid; each string is a list of strokes "x,y x,y ...|...".
    const char* glyphStrokes (juce::juce_wchar c)
    {
        switch (c)
        {
            // Points are x,y in grid units, with x from 0 to 4 and y from 0 (top) to 6; '|'
            // separates strokes that are not joined. '0' reuses the 'O' outline with a slash.
            case 'A': return "0,6 2,0 4,6|0.7,4 3.3,4";
            case 'D': return "0,0 0,6 2.4,6 4,4.4 4,1.6 2.4,0 0,0";
            case 'I': return "2,0 2,6|1,0 3,0|1,6 3,6";
            case 'O': return "1.2,0 2.8,0 4,1.2 4,4.8 2.8,6 1.2,6 0,4.8 0,1.2 1.2,0";
            case 'R': return "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6";
            case 'Z': return "0,0 4,0 0,6 4,6";
            case '-': return "0.6,3.4 3.4,3.4";
            case '0': return "1.2,0 2.8,0 4,1.2 4,4.8 2.8,6 1.2,6 0,4.8 0,1.2 1.2,0|0.4,5.2 3.6,0.8";
            case '1': return "1,1.2 2.4,0 2.4,6|1.2,6 3.6,6";
            case '5': return "4,0 0.4,0 0,3 3,2.8 4,3.8 4,5 3,6 0,6";
            // Characters without an entry still take a full advance in strokeText.
            default:  return "";
        }
    }

    constexpr float glyphAdvance = 5.6f;   // grid units per character
}

Path strokeText (const juce::String& text, float x, float y, float height)
{
    // Computes one grid unit; a glyph is 4 units wide and each character advances 5.6 units,
    // leaving 1.6 units between glyphs.
    const float unit = height / 6.0f;
    Path path;

    for (auto c : text)
    {
        for (auto& stroke : juce::StringArray::fromTokens (glyphStrokes (c), "|", ""))
        {
            auto points = juce::StringArray::fromTokens (stroke, " ", "");
            for (int i = 0; i < points.size(); ++i)
            {
                const float px = x + unit * points[i].upToFirstOccurrenceOf (",", false, false).getFloatValue();
                const float py = y + unit * points[i].fromFirstOccurrenceOf (",", false, false).getFloatValue();
                // The first point of each stroke starts a new subpath, so the strokes of a glyph
                // and separate glyphs are never joined.
                if (i == 0)
                    path.startNewSubPath (px, py);
                else
                    path.lineTo (px, py);
            }
        }
        x += unit * glyphAdvance;
    }

    return path;
}

float strokeTextWidth (const juce::String& text, float height)
{
    // Takes n advances less the trailing gap after the last glyph: at height 6, "A" is 4 wide and
    // "AA" is 9.6. Stroke thickness is not included.
    return text.isEmpty() ? 0.0f : height / 6.0f * (glyphAdvance * (float) text.length() - (glyphAdvance - 4.0f));
}

void strokePath (Graphics& g, const Path& p, float thickness, Colour colour)
{
    g.setColour (colour);
    // Square caps extend every stroke end by half the thickness.
    g.strokePath (p, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::square));
}

void paste (Image& strip, const Image& frame, int x, int y)
{
    // Each call makes its own Graphics on the strip, and the frame is composited with its alpha.
    Graphics g (strip);
    g.drawImageAt (frame, x, y);
}
}
