/*
 * Sets the latency panel's fixed size and stores the values it is handed.
 */
#include "editor/settings/MIDI_Sync.h"

MIDI_Sync::MIDI_Sync()
{
    setSize (310, 80);
}

void MIDI_Sync::setLatencyValues (int mode, int rateCode, const juce::Array<int>& newDelays)
{
    latencyMode = mode;
    rateIndex = rateCode;
    delays = newDelays;
}
