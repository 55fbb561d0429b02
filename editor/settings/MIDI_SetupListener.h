#pragma once

// Told of what the user did in the MIDI settings: a code and its value.
class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;
    virtual void midiSetupChanged (int code, int value) = 0;
};
