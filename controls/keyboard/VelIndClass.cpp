/*
 * Draws and edits the velocity bar: a rounded track whose dark top part shrinks as the value
 * rises, a box showing the number (or "KBD" while the value is still the initial -1), and a
 * caption fitted to end before the pitch wheel. A drag over the bar goes through setValue, which
 * clamps the value, stores the preference byte through the device model and repaints. Every drawn
 * size comes from the scale that setScale stores.
 */
#include "controls/keyboard/VelIndClass.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "controls/parameters/Scaled.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

VelIndClass::VelIndClass (MidiCntrState* deviceModel)
    : device (deviceModel), valueBox (Pictures::get (PictureId::velocityBox))
{
}

void VelIndClass::setValue (int v)
{
    v = juce::jlimit (0, 127, v);

    // An unchanged value returns early, so a drag that stays on one value neither rewrites the
    // preference nor repaints.
    if (v == value)
        return;

    value = v;
    device->setPreferenceByte (PreferencesLayout::keyboardVelocity, v);
    repaint (0, Scaled::px (scale, 16.0f), Scaled::px (scale, 60.0f), Scaled::px (scale, 102.0f));
}

void VelIndClass::setScale (float s)
{
    scale = s;
    setBounds (Scaled::rect (s, baseX, baseY, baseWidth, baseHeight));
}

void VelIndClass::mouseDown (const juce::MouseEvent& e)
{
    // Only a press within the left 40 scaled pixels arms dragging; after a press further right,
    // later drags are ignored.
    dragging = (float) e.x < 40.0f * scale;
}

void VelIndClass::mouseDrag (const juce::MouseEvent& e)
{
    // The pointer's y maps straight to the value, so y 27 gives 100; a y above 0 or beyond 127 is
    // clamped by setValue.
    if (dragging)
        setValue (127 - e.y);
}

void VelIndClass::paint (juce::Graphics& g)
{
    const auto s = scale;
    g.setColour (juce::Colours::black);

    if (valueBox.isValid())
        g.drawImage (valueBox, Scaled::px (s, 26.0f), Scaled::px (s, 16.0f), Scaled::px (s, 27.0f), Scaled::px (s, 13.0f),
                     0, 0, valueBox.getWidth(), valueBox.getHeight());

    const juce::Rectangle<float> track (0.0f, 16.0f * s, 15.0f * s, 103.0f * s);
    g.setColour (juce::Colour (0x66374c53));
    g.fillRoundedRectangle (track, 3.0f * s);
    g.setColour (juce::Colour (0xff101010));
    // The dark part spans (127 - value)/127 of the track from its top: none at 127, about half at
    // 64.
    g.fillRoundedRectangle (track.withHeight ((float) (127 - value) * 103.0f * s / 127.0f), 3.0f * s);
    g.setColour (juce::Colour (0xff4d5051));
    g.drawRoundedRectangle (track, 3.0f * s, 1.6f * s);

    g.setColour (juce::Colour (0xff76bdd2));
    const auto valueHeight = Scaled::legibleTextHeight (11.0f, s);
    g.setFont (Fonts::arial (valueHeight));
    g.drawFittedText (value < 0 ? juce::String ("KBD") : juce::String (value),
                      Scaled::px (s, 26.0f), Scaled::px (s, 16.0f), Scaled::px (s, 25.0f),
                      juce::jmax (Scaled::px (s, 13.0f), (int) std::ceil (valueHeight)),
                      juce::Justification::centredTop, 1, 0.7f);

    g.setColour (juce::Colours::white);
    const auto font = captionFont();
    g.setFont (font);
    g.drawFittedText (caption, 0, 0, captionRoom(), juce::jmax (Scaled::px (s, 13.0f), (int) std::ceil (font.getHeight())),
                      juce::Justification::centredLeft, 1, captionSquash);
}

int VelIndClass::captionRoom() const
{
    return Scaled::px (scale, (float) captionRoomWidth);
}

// Where the legible height would not fit left of the pitch wheel even squeezed,
// the letters are made smaller rather than cut.
juce::Font VelIndClass::captionFont() const
{
    auto font = Fonts::arial (Scaled::legibleTextHeight (10.0f, scale));
    const auto needed = font.getStringWidthFloat (caption) * captionSquash;
    const auto room = (float) captionRoom() - 0.5f;

    // Scaling by room/needed makes the squeezed caption just fit: needing 90 pixels with 73.5 of
    // room gives 0.82 of the height.
    if (needed > room && room > 0.0f)
        font.setHeight (font.getHeight() * room / needed);

    return font;
}
