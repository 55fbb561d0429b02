/*
 * Measures the smallest glyph height that the keyboard panel and a knob draw at scales from 1 down
 * to 0.38, by painting them through GlyphHeights.
 */
#include <gtest/gtest.h>

#include "controls/keyboard/KeyBrd.h"
#include "controls/parameters/StsCont.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/GlyphHeights.h"

// The smallest text the keyboard panel and a knob draw, at each scale the editor allows.
namespace
{
    GlyphHeights::Drawn drawnBy (juce::Component& c)
    {
        // jmax keeps the image at least 1 x 1 when a side is zero.
        juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
        GlyphHeights heights (image);
        juce::Graphics g (heights);
        c.paintEntireComponent (g, false);
        return { heights.smallest, heights.glyphs };
    }

    // At 0.7 the keyboard's smallest size, 10, scales to 7 and the knob's 11 scales to 7.7. From
    // 0.5 down both stay at 7, a floor the text never goes below.
    struct Case { float scale; float keyboard, knob; };

    // Status line 12, value 11, "Note Velocity" 10; the knob's value text 11.
    const Case cases[] =
    {
        { 1.0f,  10.0f, 11.0f },
        { 0.7f,   7.0f,  7.7f },
        { 0.5f,   7.0f,  7.0f },
        { 0.38f,  7.0f,  7.0f },
    };
}

TEST (ControlTextFloor, KeyboardPanelTextsAtEachScale)
{
    MidiCntrState device;
    KeyBrd keyboard (&device);

    for (const auto& c : cases)
    {
        keyboard.setScale (c.scale, 0, 1000, 172);
        const auto drawn = drawnBy (keyboard);
        EXPECT_GT (drawn.glyphs, 15) << c.scale;       // "OFF-LINE", "Note Velocity" and the value
        EXPECT_FLOAT_EQ (drawn.smallest, c.keyboard) << c.scale;
    }
}

TEST (ControlTextFloor, KnobValueTextAtEachScale)
{
    VoxletAudioProcessor processor;
    StsCont knob (&processor);
    // The knob is bound to parameter 0 and given a value with text, so it has something to draw.
    knob.bindToParameter (0);
    knob.setValueAndText (60, "-60");

    for (const auto& c : cases)
    {
        knob.setScale (c.scale);
        const auto drawn = drawnBy (knob);
        EXPECT_GT (drawn.glyphs, 0) << c.scale;
        EXPECT_FLOAT_EQ (drawn.smallest, c.knob) << c.scale;
    }
}
