#pragma once

class MidiCntrState;

// The device model's side of starting a transfer of whole groups.
namespace GroupTransfer
{
    // Sets transferActive and transferMode; for a receive also bulkReceive, and
    // asks for program 0 of its first group. A transmit is paced by the editor.
    void begin (MidiCntrState& device, int kind, int group);
}
