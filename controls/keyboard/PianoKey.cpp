#include "controls/keyboard/PianoKey.h"
#include "controls/keyboard/KeyboardMath.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

PianoKey::PianoKey (MidiCntrState* deviceModel, int keyIndex)
    : device (deviceModel), type (KeyboardMath::isBlackKey (keyIndex) ? 1 : 0), index (keyIndex)
{
    // Opaque only when it has a picture that covers it.
    const auto& images = device->sharedImages;
    setOpaque (isBlack() ? images.blackKey.isValid() && ! images.blackKey.hasAlphaChannel() : images.whiteKey.isValid());
}

PianoKey::~PianoKey()
{
    stopTimer();
}

void PianoKey::press (int y)
{
    if (pressed)
        return;

    // The thresholds are those of the unscaled keyboard.
    const auto unscaledY = scale > 0.0f ? (int) std::floor ((double) y / (double) scale) : y;
    const auto preference = (int) (juce::int8) device->getPreferenceByte (PreferencesLayout::keyboardVelocity);
    const auto v = KeyboardMath::pressVelocity (preference, isBlack(), unscaledY);

    if (v <= 0)
        return;

    // The computer keys may take the base higher; the keys on screen stay on
    // the highest window the octave chooser shows.
    const auto base = juce::jmin (device->getPreferenceByte (PreferencesLayout::keyboardBaseNote), KeyboardMath::highestBaseNote);
    const auto note = base + index;

    if (note > 127)
        return;

    velocity = v;
    soundingNote = note;
    soundingChannel = device->midiChannel.load();
    device->sendNoteOn (soundingChannel, note, v);
    pressed = true;
    startTimer (showPressMilliseconds);
}

void PianoKey::release()
{
    if (! pressed)
        return;

    device->sendNoteOff (soundingChannel, soundingNote);
    velocity = 0;
    soundingNote = -1;
    pressed = false;
    startTimer (showReleaseMilliseconds);
}

void PianoKey::timerCallback()
{
    stopTimer();
    repaint();
}

void PianoKey::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);

    if (isBlack())
        device->sharedImages.drawBlackKey (g, scale, pressed);
    else
        device->sharedImages.drawWhiteKey (g, scale, pressed);

    paintedPressed = pressed;
}
