/*
 * Fills the StsResor picture members from the shared decoded pictures and draws them. The
 * constructor loads only the four key pictures. The knob and envelope pictures stay empty until
 * loadIcons or loadEnvelopeBackground is called. Each draw call paints at the Graphics origin,
 * with the size taken from the picture table times the scale and truncated to an int. An empty
 * picture is skipped without any error.
 */
#include "controls/images/StsResor.h"
#include "controls/images/Pictures.h"

namespace
{
    // Truncates toward zero rather than rounding: 25 x 1.5 = 37.5 gives 37.
    int trunc (float v) { return (int) v; }

    // Stretches the whole source picture into (0, 0, w, h); an invalid image draws nothing.
    void drawWhole (juce::Graphics& g, const juce::Image& image, int w, int h)
    {
        if (image.isValid())
            g.drawImage (image, 0, 0, w, h, 0, 0, image.getWidth(), image.getHeight());
    }
}

StsResor::StsResor()
{
    whiteKey = Pictures::get (PictureId::whiteKey);
    whiteKeyDown = Pictures::get (PictureId::whiteKeyDown);
    blackKey = Pictures::get (PictureId::blackKey);
    blackKeyDown = Pictures::get (PictureId::blackKeyDown);
}

// Call before drawKnob, or drawKnob paints only the shadow ellipse.
void StsResor::loadIcons()
{
    knobStrip = Pictures::get (PictureId::knobStrip);
    knobIcons[0] = Pictures::get (PictureId::knobScale0);
    knobIcons[1] = Pictures::get (PictureId::knobScale1);
    knobIcons[2] = Pictures::get (PictureId::knobScale2);
}

void StsResor::loadEnvelopeBackground()
{
    envelopeBackground = Pictures::get (PictureId::envelopeBackground);
}

void StsResor::drawWhiteKey (juce::Graphics& g, float scale, bool held) const
{
    drawWhole (g, held ? whiteKeyDown : whiteKey, trunc (25.0f * scale), trunc (152.0f * scale));
}

void StsResor::drawBlackKey (juce::Graphics& g, float scale, bool held) const
{
    drawWhole (g, held ? blackKeyDown : blackKey, trunc (16.0f * scale), trunc (100.0f * scale));
}

void StsResor::drawEnvelopeBackground (juce::Graphics& g, float scale) const
{
    drawWhole (g, envelopeBackground, trunc (202.0f * scale), trunc (76.0f * scale));
}

void StsResor::drawKnob (juce::Graphics& g, int width, int frame, int iconKind, float scale) const
{
    // JUCE draws an RGB image with the opacity of the current colour, so this alpha of 0xbb dims
    // the scale icon.
    g.setColour (juce::Colour (0xbb000000));

    struct Icon { int sx, sy, sw, sh, span; };
    // For each icon kind: the source rectangle (sx, sy, sw, sh) and the span used to centre it in
    // the control.
    static constexpr Icon icons[] = { { 16, 10, 50, 50, 50 }, { 16, 10, 50, 48, 50 }, { 6, 10, 70, 60, 70 } };

    if (iconKind >= 0 && iconKind < 3 && knobIcons[iconKind].isValid())
    {
        const auto& icon = icons[iconKind];
        // The centring offset uses integer division before scaling: width 60 and span 50 give (60
        // - 50) / 2 = 5, drawn at x = 5 x scale.
        g.drawImage (knobIcons[iconKind],
                     trunc ((float) ((width - icon.span) / 2) * scale), 0,
                     trunc ((float) icon.sw * scale), trunc ((float) icon.sh * scale),
                     icon.sx, icon.sy, icon.sw, icon.sh);
    }

    // The knob's left edge in unscaled units: width 60 gives h = 11, so the 56 px frame spans x 11
    // to 67 and the shadow starts at 18.
    const int h = (width - 38) / 2;
    g.setColour (juce::Colour (0x88000000));
    g.fillEllipse ((float) (h + 7) * scale, 17.0f * scale, 30.0f * scale, 30.0f * scale);

    if (! knobStrip.isValid())
        return;

    // An opaque colour, so the knob frame is drawn at full opacity.
    g.setColour (juce::Colour (0xff000000));
    const int size = trunc (56.0f * scale);
    // The frame is clamped to 0-60 before the lookup: frame 60 gives source x 3600 - 5 = 3595, and
    // a 56 px frame from there ends at 3651, inside the 3655 px strip.
    g.drawImage (knobStrip, trunc ((float) h * scale), trunc (10.0f * scale), size, size,
                 knobFrameSourceX (juce::jlimit (0, 60, frame)), 0, 56, 56);
}
