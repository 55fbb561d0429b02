#include "engine/device/MidiCntrState.h"

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) {}
void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) {}
