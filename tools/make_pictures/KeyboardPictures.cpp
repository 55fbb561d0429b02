/*
 * Paints keyboard pictures: white and black keys at rest and held, the wheel well, a turning wheel
 * strip, a velocity box and a map of all 128 notes. key chooses one of the two local key painters.
 * wheelStrip draws every wheel frame into one strip, each frame showing the same cylinder turned a
 * further 4 degrees.
 */
#include "Painters.h"
#include "PictureKit.h"

#include <cmath>

using namespace PictureKit;

namespace
{
    Image whiteKey (bool held)
    {
        // Draws a 25 x 152 key on a dark ground. The face covers x 1 to 24, so column 0 stays dark
        // as the gap to the neighbouring key.
        auto image = blank (25, 152, false);
        Graphics g (image);
        g.fillAll (Colour (0xff1a1a1a));

        const auto top = held ? Colour (0xffd9d6cc) : Colour (0xfff6f4ee);
        const auto bottom = held ? Colour (0xffc4c0b4) : Colour (0xffe2dfd6);
        // A held key shows a shorter lip, 4 px against 8. The face ends at 152 - lip - 1, so the
        // bottom row stays dark.
        const float lip = held ? 4.0f : 8.0f;
        fillVertical (g, { 1.0f, 0.0f, 23.0f, 152.0f - lip - 1.0f }, top, bottom);

        // the front lip of the key
        fillVertical (g, { 1.0f, 152.0f - lip - 1.0f, 23.0f, lip }, Colour (0xffb9b5aa), Colour (0xff8f8b80));
        g.setColour (Colour (0xfffdfcf8));
        g.drawVerticalLine (1, 0.0f, 152.0f - lip - 1.0f);
        g.setColour (Colour (0xffa7a398));
        g.drawVerticalLine (23, 0.0f, 151.0f);

        if (held)   // the neighbours' shade falls on a pressed key
            fillVertical (g, { 1.0f, 0.0f, 23.0f, 10.0f }, Colour (0x55000000), Colour (0x00000000));

        return image;
    }

    Image blackKey (bool held)
    {
        auto image = blank (16, 100);
        Graphics g (image);
        g.setColour (Colour (0xff020202));
        // The outline starts 3 px above the image, so its top corners are cut off: the key's back
        // edge is square and only the front is rounded.
        g.fillRoundedRectangle (0.0f, -3.0f, 16.0f, 103.0f, 2.0f);

        // When held, the lighter front tip shrinks from 11 px to 5 px and the highlight stripe
        // dims. The body ends at 100 - tip - 1, which is 88 px at rest.
        const float tip = held ? 5.0f : 11.0f;
        fillVertical (g, { 2.0f, 0.0f, 12.0f, 100.0f - tip - 1.0f }, Colour (0xff2a2b2e), Colour (0xff17181a));
        fillVertical (g, { 2.0f, 100.0f - tip - 1.0f, 12.0f, tip }, Colour (0xff4a4c50), Colour (0xff1e1f21));
        g.setColour (juce::Colours::white.withAlpha (held ? 0.12f : 0.22f));
        g.fillRect (4.0f, 2.0f, 1.5f, 100.0f - tip - 6.0f);
        return image;
    }
}

juce::Image Painters::key (bool black, bool held)
{
    return black ? blackKey (held) : whiteKey (held);
}

juce::Image Painters::wheelWell()
{
    auto image = blank (81, 206);
    Graphics g (image);
    recess (g, { 0.0f, 0.0f, 81.0f, 206.0f }, 6.0f);

    // a centre-detent notch on the right-hand rail
    g.setColour (Colour (0xff6d7279));
    g.fillRect (64.0f, 101.0f, 10.0f, 4.0f);
    // Tick marks alternate below and above the notch at growing distance: i = 1 gives y 94, i = 2
    // gives 121, i = 3 gives 76, and so on out to 22 and 175.
    for (int i = 1; i < 10; ++i)
    {
        g.setColour (juce::Colours::white.withAlpha (0.12f));
        g.fillRect (66.0f, 103.0f + (float) ((i % 2 == 0 ? 1 : -1) * i * 9), 6.0f, 1.0f);
    }
    return image;
}

juce::Image Painters::wheelStrip()
{
    // 35 frames 54 px apart, each 55 x 200; frame 17 is the rest position and
    // the marker moves up as the value rises.
    auto strip = blank (1888, 200);
    Graphics g (strip);
    g.fillAll (Colour (0xff08090a));

    constexpr float radius = 96.0f, centreY = 100.0f;

    for (int frame = 0; frame < 35; ++frame)
    {
        // Frame f's cylinder spans x 54 f + 3 to 54 f + 51, so the last frame ends at 1887, inside
        // the 1888 px strip.
        const float x = 54.0f * (float) frame + 3.0f;
        const float w = 48.0f;
        auto cylinder = juce::ColourGradient::vertical (Colour (0xff0c0d0e), 2.0f, Colour (0xff0c0d0e), 198.0f);
        cylinder.addColour (0.45, Colour (0xff3e4146));
        g.setGradientFill (cylinder);
        g.fillRect (x, 2.0f, w, 196.0f);

        // Frame 17 gives a turn of 0; frame 0 gives -68 degrees and frame 34 gives +68.
        const float turn = (float) (frame - 17) * 4.0f;

        for (int rib = -30; rib <= 30; ++rib)
        {
            // Ribs sit every 6 degrees, shifted by the remainder of turn so they scroll from frame
            // to frame. Ribs at 84 degrees or more are dropped, since there sin flattens and they
            // would crowd the rim. Positive angles rise because y subtracts radius times sin, and
            // cos fades the ribs toward top and bottom.
            const float a = (float) rib * 6.0f + std::fmod (turn, 6.0f);
            if (std::abs (a) >= 84.0f)
                continue;
            const float y = centreY - radius * std::sin (juce::degreesToRadians (a));
            const float light = std::cos (juce::degreesToRadians (a));
            g.setColour (juce::Colours::black.withAlpha (0.55f * light));
            g.fillRect (x, y, w, 1.0f);
            g.setColour (juce::Colours::white.withAlpha (0.10f * light));
            g.fillRect (x, y + 1.0f, w, 1.0f);
        }

        // The marker follows turn itself: frame 17 puts it at y 100 with alpha 0.95, and frame 34
        // puts it near y 11 with alpha about 0.57.
        const float markerY = centreY - radius * std::sin (juce::degreesToRadians (turn));
        g.setColour (Colour (0xfff0eee8).withAlpha (0.35f + 0.6f * std::cos (juce::degreesToRadians (turn))));
        g.fillRect (x, markerY - 1.5f, w, 3.0f);

        // Dark 8 px gradients on both edges round the cylinder off sideways.
        fillHorizontal (g, { x, 2.0f, 8.0f, 196.0f }, Colour (0x88000000), Colour (0x00000000));
        fillHorizontal (g, { x + w - 8.0f, 2.0f, 8.0f, 196.0f }, Colour (0x00000000), Colour (0x88000000));
    }

    return strip;
}

juce::Image Painters::velocityBox()
{
    auto image = blank (27, 13);
    Graphics g (image);
    recess (g, { 0.0f, 0.0f, 27.0f, 13.0f }, 2.0f);
    return image;
}

juce::Image Painters::octaveMap()
{
    // 128 notes at 25 px per octave: 7 white keys in each 25 px.
    auto image = blank (269, 18, false);
    Graphics g (image);
    g.fillAll (Colour (0xff1a1b1d));

    // Each 25 px octave holds seven white keys of 25 / 7 px each; black keys are centred on the
    // white-key boundaries 1, 2, 4, 5 and 6.
    const float whiteWidth = 25.0f / 7.0f;
    const int whiteSteps[] = { 0, 2, 4, 5, 7, 9, 11 };
    const int blackSteps[] = { 1, 3, 6, 8, 10 };
    const float blackCentres[] = { 1.0f, 2.0f, 4.0f, 5.0f, 6.0f };

    for (int octave = 0; octave < 11; ++octave)
    {
        const float x0 = 25.0f * (float) octave;
        for (int i = 0; i < 7; ++i)
        {
            // Keys above note 127 are skipped. Octave 10 starts at note 120 and keeps five white
            // keys, the last ending near x 268, just inside the 269 px image.
            if (octave * 12 + whiteSteps[i] > 127)
                break;
            // Note 60 gets a bluish shade so it stands out from the other white keys.
            const auto shade = octave * 12 + whiteSteps[i] == 60 ? Colour (0xffcfe3ee) : Colour (0xffe8e6df);
            g.setColour (shade);
            g.fillRect (x0 + whiteWidth * (float) i + 0.3f, 1.0f, whiteWidth - 0.6f, 16.0f);
        }
        for (int i = 0; i < 5; ++i)
        {
            if (octave * 12 + blackSteps[i] > 127)
                break;
            g.setColour (Colour (0xff111111));
            g.fillRect (x0 + whiteWidth * blackCentres[i] - 1.1f, 1.0f, 2.2f, 10.0f);
        }
    }

    return image;
}
