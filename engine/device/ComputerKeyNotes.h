#pragma once

#include <juce_core/juce_core.h>

class MidiCntrState;

// What the device model keeps per note a computer key holds: 1 + the key's
// semitone in the low four bits, the MIDI channel of its note-on less 1 in the
// high four (0 when no key holds the note).
namespace ComputerKeyNotes
{
    juce::uint8 heldBy (int semitone, int channel);
    int keyOf (juce::uint8 held);         // 1 + the semitone, 0 for none
    int channelOf (juce::uint8 held);

    // Ends every note a computer key still holds, each on the channel it
    // started on; returns how many it ended.
    int releaseAll (MidiCntrState& device);
}
