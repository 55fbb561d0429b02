/*
 * Reads and writes the latency settings as ints at fixed positions of the preferences block: a
 * marker, the delays and a mode. Delays read back are clamped, and comparing clamped values with
 * raw ones tells whether the stored delays were in range.
 */
#include "engine/files/LatencySettings.h"
#include "engine/files/PreferencesBlock.h"

namespace LatencySettings
{
using namespace PreferencesLayout;

static int delayPosition (size_t k)
{
    // The first six delays lie 4 apart from latencyDelays; any later index goes to latencyDelay6.
    return k < 6 ? latencyDelays + 4 * (int) k : latencyDelay6;
}

bool hasMarker (const juce::MemoryBlock& preferences)
{
    return PreferencesBlock::readInt (preferences, latencyMarker) == latencyMarkerValue;
}

void store (juce::MemoryBlock& preferences, int mode, const Delays& delays)
{
    PreferencesBlock::writeInt (preferences, latencyMarker, latencyMarkerValue);

    for (size_t k = 0; k < delays.size(); ++k)
        PreferencesBlock::writeInt (preferences, delayPosition (k), delays[k]);

    PreferencesBlock::writeInt (preferences, latencyModeStored, mode);
}

void reset (juce::MemoryBlock& preferences)
{
    // The empty braces set every delay to zero.
    store (preferences, latencyModeAfterReset, {});
}

int limitDelay (int milliseconds)
{
    return juce::jlimit (0, maxLatencyDelay, milliseconds);
}

static Delays readStoredDelays (const juce::MemoryBlock& preferences)
{
    Delays delays {};

    for (size_t k = 0; k < delays.size(); ++k)
        delays[k] = PreferencesBlock::readInt (preferences, delayPosition (k));

    return delays;
}

Delays readDelays (const juce::MemoryBlock& preferences)
{
    auto delays = readStoredDelays (preferences);

    for (auto& d : delays)
        d = limitDelay (d);

    return delays;
}

bool delaysInRange (const juce::MemoryBlock& preferences)
{
    // Equal only when clamping changed nothing, that is, when every stored delay lay in
    // 0..maxLatencyDelay.
    return readStoredDelays (preferences) == readDelays (preferences);
}

int readStoredMode (const juce::MemoryBlock& preferences)
{
    return PreferencesBlock::readInt (preferences, latencyModeStored);
}

Delays fromArray (const juce::Array<int>& delays)
{
    Delays result {};

    // Indexing a juce::Array past its end yields 0, so a shorter array leaves the remaining delays
    // at 0.
    for (size_t k = 0; k < result.size(); ++k)
        result[k] = limitDelay (delays[(int) k]);

    return result;
}
}
