#include "engine/ports/MIDI_PORTS_Control.h"

MIDI_PORTS_Control::MIDI_PORTS_Control() = default;
MIDI_PORTS_Control::~MIDI_PORTS_Control() = default;

void MIDI_PORTS_Control::timerCallback()   { stopTimer(); }

void MIDI_PORTS_Control::refreshInputNames() {}
void MIDI_PORTS_Control::refreshOutputNames() {}
bool MIDI_PORTS_Control::deviceListDiffers (const juce::Array<juce::MidiDeviceInfo>&, bool) const { return false; }
void MIDI_PORTS_Control::refreshDeviceList (bool) {}
void MIDI_PORTS_Control::closePort (bool, int) {}
bool MIDI_PORTS_Control::openInput (int, juce::MidiInputCallback*) { return false; }
bool MIDI_PORTS_Control::openOutput (int) { return false; }
void MIDI_PORTS_Control::sendProgramChange (int, int) {}
void MIDI_PORTS_Control::sendControlChange (int, int, int) {}
void MIDI_PORTS_Control::sendPolyPressure (int, int, int) {}
void MIDI_PORTS_Control::sendChannelPressure (int, int) {}
void MIDI_PORTS_Control::sendPitchBend (int, int) {}
void MIDI_PORTS_Control::sendNoteOn (int, int, int) {}
void MIDI_PORTS_Control::sendNoteOff (int, int) {}
void MIDI_PORTS_Control::sendBlockNow (const juce::MidiBuffer&) {}
void MIDI_PORTS_Control::sendBlockDelayed (const juce::MidiBuffer&, int, double) {}
void MIDI_PORTS_Control::sendMessageDelayed (const juce::MidiMessage&, int, int, double) {}
void MIDI_PORTS_Control::sendSysEx (const juce::MemoryBlock&) {}
