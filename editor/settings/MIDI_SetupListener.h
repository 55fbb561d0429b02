#pragma once

// The codes the MIDI settings dialog reports to its owner with a value.
enum MidiSetupCode
{
    midiSetupOkClicked = 203,       // value 0: close the dialog
    midiSetupClockToggled = 206,    // value 1 on, 0 off
    midiSetupInputChosen = 300,     // value: 0 = "NONE", n = input device n - 1
    midiSetupOutputChosen = 302     // value: 0 = "NONE", n = output device n - 1
};

// Told of every MidiSetupCode of the MIDI settings dialog.
class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;
    virtual void midiSetupChanged (int code, int value) = 0;
};
