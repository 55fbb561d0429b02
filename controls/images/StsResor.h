#pragma once

#include <juce_graphics/juce_graphics.h>

// The shared image set of the controls: the pictures several controls draw,
// taken from the process-wide decoded pictures, and the operations that put
// them on screen. Scaling happens at draw time through the destination
// rectangle; no scaled copies are kept.
class StsResor
{
public:
    StsResor();   // loads the key pictures

    void loadIcons();                 // knob strip and the three knob scales
    void loadEnvelopeBackground();

    void drawWhiteKey (juce::Graphics& g, float scale, bool held) const;
    void drawBlackKey (juce::Graphics& g, float scale, bool held) const;
    void drawEnvelopeBackground (juce::Graphics& g, float scale) const;

    // One knob for a control of unscaled width `width`; frame 0-60.
    void drawKnob (juce::Graphics& g, int width, int frame, int iconKind, float scale) const;

    // Source x of a knob frame in the strip (frames 7, 19, 31, 43 and 55 start
    // one pixel earlier than 60 x frame for each threshold passed).
    static constexpr int knobFrameSourceX (int frame)
    {
        int x = 60 * frame;

        for (int threshold : { 6, 18, 30, 42, 54 })
            if (frame > threshold)
                --x;

        return x;
    }

    juce::Image knobStrip;
    juce::Image knobIcons[3];
    juce::Image envelopeBackground;
    juce::Image whiteKey, whiteKeyDown, blackKey, blackKeyDown;
};
