#include "engine/device/MidiCntrState.h"

void MidiCntrState::openMidiPort (bool, int) {}

void MidiCntrState::openSavedPorts()
{
    midiPorts = std::make_unique<MIDI_PORTS_Control>();
}

void MidiCntrState::closePorts() {}
