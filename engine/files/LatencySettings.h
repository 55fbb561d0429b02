#pragma once

#include <juce_core/juce_core.h>
#include <array>

#include "engine/files/PreferencesLayout.h"

// The latency mode and delays kept inside the preferences block, guarded by a
// marker.
namespace LatencySettings
{
    using Delays = std::array<int, PreferencesLayout::numLatencyDelays>;

    bool hasMarker (const juce::MemoryBlock& preferences);

    // Marker, delays and mode into the block.
    void store (juce::MemoryBlock& preferences, int mode, const Delays& delays);

    // Marker set, delays 0, mode 402.
    void reset (juce::MemoryBlock& preferences);

    // Every delay is kept within 0-1000 ms, wherever it comes from.
    int limitDelay (int milliseconds);

    // The stored delays, limited; delaysInRange is false when any needed limiting.
    Delays readDelays (const juce::MemoryBlock& preferences);
    bool delaysInRange (const juce::MemoryBlock& preferences);
    int readStoredMode (const juce::MemoryBlock& preferences);

    // The first seven entries, limited; missing ones are 0.
    Delays fromArray (const juce::Array<int>& delays);
}
