/*
 * Packs and unpacks the per-note byte the device model keeps for notes held by computer keys.
 * releaseAll ends every such note on its stored channel.
 */
#include "engine/device/ComputerKeyNotes.h"
#include "engine/device/MidiCntrState.h"

namespace ComputerKeyNotes
{
juce::uint8 heldBy (int semitone, int channel)
{
    // For example, semitone 4 on channel 3 packs to 0x25. Adding 1 to the semitone keeps every
    // held note nonzero.
    return (juce::uint8) (((channel - 1) & 0x0f) << 4 | ((semitone + 1) & 0x0f));
}

int keyOf (juce::uint8 held)       { return held & 0x0f; }
int channelOf (juce::uint8 held)   { return (held >> 4) + 1; }

int releaseAll (MidiCntrState& device)
{
    auto& notes = device.computerKeyNotes;
    int released = 0;

    for (size_t note = 0; note < notes.size(); ++note)
    {
        const auto held = notes[note];

        if (held == 0)
            continue;

        // The entry is cleared before its note-off is sent, so a note is never ended twice.
        notes[note] = 0;
        device.sendNoteOff (channelOf (held), (int) note);
        ++released;
    }

    return released;
}
}
