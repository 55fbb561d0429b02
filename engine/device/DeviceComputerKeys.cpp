#include "engine/device/ComputerKeyNotes.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/parameters/ValueTexts.h"

// Shifted letters of the computer keyboard play an octave of notes above the
// keyboard's base note; four more step the octave and the velocity.
namespace
{
    // The keys of semitones 0-11, as characters and as the key codes the
    // key-state query takes.
    constexpr char semitoneKeys[] = "zsxdcvgbhnjm";
    constexpr int numSemitones = 12;

    constexpr int highestNote = 127;
    constexpr int lowestSendableVelocity = 1;
    constexpr int octaveStep = 12;
    constexpr int highestOctaveToRaise = 115;
    constexpr int velocityStep = 5;
    constexpr int lowestVelocityToLower = 4;
    constexpr int highestVelocityToRaise = 122;

    int semitoneOf (int character)
    {
        for (int s = 0; s < numSemitones; ++s)
            if (semitoneKeys[s] == character)
                return s;

        return -1;
    }

    int keyCodeOf (int semitone)
    {
        return semitoneKeys[semitone] - ('a' - 'A');
    }
}

juce::String keyNoteName (int note)
{
    return noteName (note);
}

bool MidiCntrState::handleComputerKey (int ch)
{
    const auto semitone = semitoneOf (ch);

    if (semitone >= 0)
    {
        playComputerKeyNote (semitone);
        return true;
    }

    if (ch == 'o' || ch == 'p')
    {
        shiftKeyboardOctave (ch);
        return true;
    }

    if (ch == 'u' || ch == 'i')
    {
        stepKeyboardVelocity (ch);
        return true;
    }

    return false;
}

// Each held note remembers the key that started it and its channel, so a key
// released after the octave or the channel moved still ends its own note.
bool MidiCntrState::playComputerKeyNote (int semitone)
{
    if (! juce::isPositiveAndBelow (semitone, numSemitones))
        return false;

    const auto note = juce::jmin (getPreferenceByte (PreferencesLayout::keyboardBaseNote), highestNote + 1) + semitone;

    if (note > highestNote || computerKeyNotes[(size_t) note] != 0)
        return false;

    // Velocity 0 would be a note-off.
    const auto velocity = juce::jlimit (lowestSendableVelocity, 127, getPreferenceByte (PreferencesLayout::keyboardVelocity));
    const auto channel = midiChannel.load();
    computerKeyNotes[(size_t) note] = ComputerKeyNotes::heldBy (semitone, channel);
    sendNoteOn (channel, note, velocity);
    statusText = "Play Chn: " + juce::String (channel) + " Key: " + keyNoteName (note) + " Vel: " + juce::String (velocity);
    return true;
}

void MidiCntrState::shiftKeyboardOctave (int ch)
{
    auto base = juce::jmin (getPreferenceByte (PreferencesLayout::keyboardBaseNote), highestNote);

    if (ch == 'o' && base > 0)
        base = juce::jmax (0, base - octaveStep);
    else if (ch == 'p' && base < highestOctaveToRaise)
        base += octaveStep;

    setPreferenceByte (PreferencesLayout::keyboardBaseNote, base);
    statusText = "Octave " + juce::String (base / octaveStep - 2);
    postStateCode (StateCode::OctaveIndicatorChanged);
}

void MidiCntrState::stepKeyboardVelocity (int ch)
{
    auto velocity = getPreferenceByte (PreferencesLayout::keyboardVelocity);

    if (ch == 'u' && velocity > lowestVelocityToLower)
        velocity = juce::jmax (lowestSendableVelocity, velocity - velocityStep);
    else if (ch == 'i' && velocity < highestVelocityToRaise)
        velocity += velocityStep;

    setPreferenceByte (PreferencesLayout::keyboardVelocity, velocity);
    statusText = "Note Velocity: " + juce::String (velocity);
    postStateCode (StateCode::VelocityIndicatorChanged);
}

// One note per call: the first key, Z to M, that is up while a note it started
// still sounds.
bool MidiCntrState::releaseComputerKeys()
{
    if (getPreferenceByte (PreferencesLayout::computerKeysEnabled) != 1)
        return false;

    statusText = {};

    for (int semitone = 0; semitone < numSemitones; ++semitone)
    {
        if (isComputerKeyDown != nullptr && isComputerKeyDown (keyCodeOf (semitone)))
            continue;

        for (size_t note = 0; note < computerKeyNotes.size(); ++note)
        {
            const auto held = computerKeyNotes[note];

            if (ComputerKeyNotes::keyOf (held) != semitone + 1)
                continue;

            computerKeyNotes[note] = 0;
            sendNoteOff (ComputerKeyNotes::channelOf (held), (int) note);
            return true;
        }
    }

    return false;
}

void MidiCntrState::setStatusText (const juce::String& text)
{
    statusText = text;
}
