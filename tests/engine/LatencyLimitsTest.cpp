/*
 * Feeds out-of-range latency delays into MidiCntrState in two ways: through a damaged preferences
 * file, and through setLatencySettings. It checks that every delay slot, the current delay and the
 * stored preference ints come back limited to the table's expected value. Each pass clears the
 * test settings folder first, so one case's file cannot leak into the next.
 */
#include <gtest/gtest.h>

#include "engine/device/MidiCntrState.h"
#include "engine/files/LatencySettings.h"
#include "engine/files/PreferencesBlock.h"
#include "tests/support/SettingsFolder.h"

// Latency delays stay within the slider's 0-1000 ms wherever they come from.
namespace
{
// stored is what goes into the file or the setter; used is what the device must report after
// limiting.
struct Limit { int stored; int used; };

// Values in range pass through unchanged; 1001 and 86400000 limit to 1000, while -1 and the
// smallest int limit to 0.
const Limit limits[] { { 0, 0 }, { 250, 250 }, { 1000, 1000 }, { 1001, 1000 }, { 86400000, 1000 },
                       { -1, 0 }, { std::numeric_limits<int>::min(), 0 } };

// Builds a fresh block with the marker int 333 at offset 68, then the same delay in all seven
// slots.
juce::MemoryBlock preferencesWithDelays (int delay)
{
    auto block = PreferencesBlock::fresh();
    LatencySettings::Delays delays;
    delays.fill (0);
    PreferencesBlock::writeInt (block, 68, 333);

    // Slots 0 to 5 go to offsets 172 to 192, and slot 6 goes to 200, skipping 196, which holds the
    // mode.
    for (size_t k = 0; k < delays.size(); ++k)
        PreferencesBlock::writeInt (block, k < 6 ? 172 + 4 * (int) k : 200, delay);

    return block;
}
}

TEST (LatencyLimits, DamagedFileDelaysAreLimitedInUseAndInTheBlock)
{
    for (const auto& limit : limits)
    {
        SCOPED_TRACE (limit.stored);
        TestSettings::clear();
        TestSettings::writeFile ("p5plugst.dat", preferencesWithDelays (limit.stored));

        // The device is built after the file is written, so what it reports is what it loaded.
        MidiCntrState device;

        for (size_t k = 0; k < device.latencyDelays.size(); ++k)
            EXPECT_EQ (device.latencyDelays[k].load(), limit.used) << "delay " << k;

        EXPECT_EQ (device.currentLatencyDelay(), limit.used);
        // The block itself is rewritten with limited values, not just the live copies.
        EXPECT_EQ (device.getPreferenceInt (172), limit.used);
        EXPECT_EQ (device.getPreferenceInt (200), limit.used);
    }

    TestSettings::clear();
}

TEST (LatencyLimits, SettingDelaysLimitsThem)
{
    TestSettings::clear();
    MidiCntrState device;

    juce::Array<int> delays;

    for (const auto& limit : limits)
        delays.add (limit.stored);

    device.setLatencySettings (0, delays);

    // The limits table has exactly seven rows, one per delay slot, so row k's stored value lands
    // in slot k.
    for (size_t k = 0; k < 7; ++k)
    {
        EXPECT_EQ (device.latencyDelays[k].load(), limits[k].used) << "delay " << k;
        EXPECT_EQ (device.getPreferenceInt (k < 6 ? 172 + 4 * (int) k : 200), limits[k].used) << "delay " << k;
    }

    device.latencyDelays[0] = 5000;    // however it got there
    device.sampleRateCode = 0;
    // A value put straight into the atomic, past any setter, is still limited on read.
    EXPECT_EQ (device.currentLatencyDelay(), 1000);
    TestSettings::clear();
}
