#include "engine/device/MidiCntrState.h"

void MidiCntrState::exchangeHostMidi (juce::MidiBuffer& hostBuffer, int, int)
{
    const juce::ScopedLock sl (deviceLock);
    hostBuffer.clear();
}
