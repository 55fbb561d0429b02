/*
 * Paints the rotary knob frames and the scales behind them. knobFrame draws one knob turned to
 * frameAngle, and knobStrip pastes all 61 frames into one strip at x offsets from
 * StsResor::knobFrameSourceX. knobScale draws a white disc with tick rays around scaleX, scaleY,
 * plus sign or waveform marks chosen by kind. polar turns an angle measured clockwise from the top
 * into a point, and every angle here uses that convention.
 */
#include "Painters.h"
#include "PictureKit.h"
#include "controls/images/StsResor.h"

#include <cmath>

using namespace PictureKit;

namespace
{
    // The knob sits at (22, 22) of its 56 x 56 frame, radius 15: exactly over
    // the shadow the image set draws beneath it. The scale pictures put their
    // ring around (44, 42), where that knob lands over them.
    constexpr float knobX = 22.0f, knobY = 22.0f, knobRadius = 15.0f;
    constexpr float scaleX = 44.0f, scaleY = 42.0f;

    juce::Point<float> polar (float cx, float cy, float radius, float degreesFromTop)
    {
        const auto a = juce::degreesToRadians (degreesFromTop);
        return { cx + radius * std::sin (a), cy - radius * std::cos (a) };
    }

    // Steps 4.5 degrees per frame: frame 0 is -135, frame 30 points straight up, and frame 60 is
    // +135.
    float frameAngle (int frame) { return -135.0f + 4.5f * (float) frame; }

    Image knobFrame (int frame)
    {
        auto image = blank (56, 55);
        Graphics g (image);
        const auto angle = frameAngle (frame);

        // Stacks four discs with radius 18 down to 15, each at alpha 0.12 and offset (2, 3), so
        // the shadow darkens toward its middle.
        for (int i = 0; i < 4; ++i)   // soft shadow, down and to the right
        {
            g.setColour (juce::Colours::black.withAlpha (0.12f));
            const float r = knobRadius + 3.0f - (float) i;
            g.fillEllipse (knobX + 2.0f - r, knobY + 3.0f - r, 2.0f * r, 2.0f * r);
        }

        // skirt with a knurled edge that turns with the knob
        g.setColour (Colour (0xff050505));
        g.fillEllipse (knobX - knobRadius, knobY - knobRadius, 2.0f * knobRadius, 2.0f * knobRadius);
        // Places 36 ribs 10 degrees apart by the knob's angle, so they turn with it. Each rib is
        // lit by cos (a + 30) of its absolute angle, so the bright side stays put: a rib at -30
        // degrees, upper left, gets full light.
        for (int i = 0; i < 36; ++i)
        {
            const auto a = angle + 10.0f * (float) i;
            const auto light = 0.5f + 0.5f * std::cos (juce::degreesToRadians (a + 30.0f));
            Path rib;
            rib.startNewSubPath (polar (knobX, knobY, knobRadius - 2.6f, a));
            rib.lineTo (polar (knobX, knobY, knobRadius - 0.6f, a));
            strokePath (g, rib, 0.9f, Colour (0xff3a3c40).withMultipliedBrightness (0.4f + 0.9f * light));
        }

        g.setColour (juce::Colours::white.withAlpha (0.28f));
        g.drawEllipse (knobX - knobRadius + 0.5f, knobY - knobRadius + 0.5f, 2.0f * knobRadius - 1.0f, 2.0f * knobRadius - 1.0f, 0.6f);

        // cap, lit from the top left
        const float cap = knobRadius - 3.0f;
        // The radial gradient is centred 4 px left of and 6 px above the middle, and reaches dark
        // at the cap's lower right.
        g.setGradientFill (juce::ColourGradient (Colour (0xff45484d), knobX - 4.0f, knobY - 6.0f,
                                                 Colour (0xff0b0c0d), knobX + cap, knobY + cap, true));
        g.fillEllipse (knobX - cap, knobY - cap, 2.0f * cap, 2.0f * cap);
        g.setColour (juce::Colours::black.withAlpha (0.7f));
        g.drawEllipse (knobX - cap, knobY - cap, 2.0f * cap, 2.0f * cap, 0.8f);

        Path pointer;
        pointer.startNewSubPath (polar (knobX, knobY, 4.0f, angle));
        // The pointer runs from radius 4 to 14 along the frame's angle, with rounded ends.
        pointer.lineTo (polar (knobX, knobY, knobRadius - 1.0f, angle));
        g.setColour (juce::Colours::white);
        g.strokePath (pointer, juce::PathStrokeType (2.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        return image;
    }

    void drawSaw (Graphics& g, float cx, float cy)
    {
        Path p;
        p.startNewSubPath (cx - 4.0f, cy + 2.5f);
        p.lineTo (cx, cy - 2.5f);
        p.lineTo (cx, cy + 2.5f);
        p.lineTo (cx + 4.0f, cy - 2.5f);
        strokePath (g, p, 1.3f, juce::Colours::white);
    }

    void drawTriangle (Graphics& g, float cx, float cy)
    {
        Path p;
        p.startNewSubPath (cx - 4.5f, cy + 2.5f);
        p.lineTo (cx, cy - 2.5f);
        p.lineTo (cx + 4.5f, cy + 2.5f);
        strokePath (g, p, 1.3f, juce::Colours::white);
    }

    void drawSquare (Graphics& g, float cx, float cy)
    {
        Path p;
        p.startNewSubPath (cx - 4.0f, cy + 2.5f);
        p.lineTo (cx - 4.0f, cy - 2.5f);
        p.lineTo (cx, cy - 2.5f);
        p.lineTo (cx, cy + 2.5f);
        p.lineTo (cx + 4.0f, cy + 2.5f);
        p.lineTo (cx + 4.0f, cy - 2.5f);
        strokePath (g, p, 1.3f, juce::Colours::white);
    }

    void drawSignMarks (Graphics& g)
    {
        // The marks sit at ±94.5 degrees on radius 20, just below the horizontal: the plus lands
        // near (63.9, 43.6) and the minus near (24.1, 43.6).
        const auto minus = polar (scaleX, scaleY, 20.0f, -94.5f);
        const auto plus = polar (scaleX, scaleY, 20.0f, 94.5f);
        g.setColour (juce::Colours::white);
        g.fillRect (minus.x - 2.5f, minus.y - 0.8f, 5.0f, 1.6f);
        g.fillRect (plus.x - 2.5f, plus.y - 0.8f, 5.0f, 1.6f);
        g.fillRect (plus.x - 0.8f, plus.y - 2.5f, 1.6f, 5.0f);
        g.drawEllipse (scaleX - 1.6f, 13.5f, 3.2f, 5.0f, 1.2f);
    }
}

juce::Image Painters::knobStrip()
{
    auto strip = blank (3655, 55);

    for (int frame = 0; frame <= 60; ++frame)
        paste (strip, knobFrame (frame), StsResor::knobFrameSourceX (frame), 0);

    return strip;
}

juce::Image Painters::knobScale (int kind)
{
    auto image = blank (80, 80);
    Graphics g (image);

    g.setColour (juce::Colours::white);
    g.fillEllipse (scaleX - 16.5f, scaleY - 16.5f, 33.0f, 33.0f);

    // Draws eleven rays 27 degrees apart, six knob frames each, from -135 to 135; the ends and the
    // middle (i = 0, 5, 10) are drawn thicker.
    for (int i = 0; i <= 10; ++i)
    {
        Path ray;
        const auto a = -135.0f + 27.0f * (float) i;
        ray.startNewSubPath (polar (scaleX, scaleY, 18.0f, a));
        ray.lineTo (polar (scaleX, scaleY, 21.0f, a));
        strokePath (g, ray, i % 5 == 0 ? 1.8f : 1.3f, juce::Colours::white);
    }

    // Kind 1 adds sign marks, and kind 2 adds three waveform glyphs at left, top and right; any
    // other kind gets only the disc and rays.
    if (kind == 1)
        drawSignMarks (g);

    if (kind == 2)
    {
        drawSaw (g, 17.0f, scaleY);
        drawTriangle (g, scaleX, 14.0f);
        drawSquare (g, 71.0f, scaleY);
    }

    return image;
}
