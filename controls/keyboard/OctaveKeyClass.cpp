/*
 * Draws the note-range miniature, shading the notes outside the 65 keys. A press or drag picks the
 * white key under the pointer and stores its snapped note as the keyboardBaseNote preference.
 */
#include "controls/keyboard/OctaveKeyClass.h"
#include "controls/images/Pictures.h"
#include "controls/keyboard/KeyboardMath.h"
#include "controls/parameters/Scaled.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

OctaveKeyClass::OctaveKeyClass (MidiCntrState* deviceModel)
    : device (deviceModel), picture (Pictures::get (PictureId::octaveMap))
{
    // Opaque only when the picture loaded and so covers the component.
    setOpaque (picture.isValid());
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
}

void OctaveKeyClass::setBaseNote (int note)
{
    baseNote = KeyboardMath::snapBaseNote (note);
    repaint();
}

void OctaveKeyClass::setScale (double c)
{
    scale = c;
    setBounds (Scaled::px (c, 55.0), Scaled::px (c, 37.0), Scaled::px (c, 269.0), Scaled::px (c, 16.0));
}

void OctaveKeyClass::chooseAt (int x)
{
    if (x < 0 || x > getWidth() || scale <= 0.0)
        return;

    // Converts the pointer x to unscaled picture units before the lookup.
    setBaseNote (KeyboardMath::whiteKeyUnder ((double) x / scale - 25.0 * scale));
    // Stores the snapped value, not the raw note under the pointer.
    device->setPreferenceByte (PreferencesLayout::keyboardBaseNote, baseNote);
}

void OctaveKeyClass::mouseDown (const juce::MouseEvent& e)  { chooseAt (e.x); }
void OctaveKeyClass::mouseDrag (const juce::MouseEvent& e)  { chooseAt (e.x); }

void OctaveKeyClass::paint (juce::Graphics& g)
{
    const auto c = scale;
    const auto height = Scaled::px (c, 18.0);

    if (picture.isValid())
        g.drawImage (picture, 0, 0, Scaled::px (c, 269.0), height, 0, 0, picture.getWidth(), picture.getHeight());

    g.setColour (juce::Colour (0x66000000));
    // Base 24 shades up to notePosition 50; the upper shading starts at base + 65 = 89, which is
    // at 7 x 25 + 11 = 186.
    g.fillRect (0, 0, Scaled::px (c, (double) KeyboardMath::notePosition (baseNote)), height);
    g.fillRect (juce::jmax (Scaled::px (c, (double) KeyboardMath::notePosition (baseNote + KeyboardMath::numKeys)), 0), 0,
                juce::roundToInt (270.0 * c), height);
}
