#include "engine/device/MidiCntrState.h"

void MidiCntrState::openMidiPort (bool, int) {}

void MidiCntrState::openSavedPorts()
{
    midiPorts = std::make_unique<MIDI_PORTS_Control>();
}

void MidiCntrState::closePorts() {}

int MidiCntrState::findInputPort (const juce::String&) const   { return 0; }
int MidiCntrState::findOutputPort (const juce::String&) const  { return 0; }
void MidiCntrState::selectInputPort (int) {}
void MidiCntrState::selectOutputPort (int) {}
