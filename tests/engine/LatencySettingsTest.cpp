/*
 * Pins the preferences-block layout that LatencySettings reads and writes. The marker int sits at
 * offset 68, six delays at 172 to 192, the mode at 196 and the seventh delay at 200. The tests
 * also cover reset, and the conversion from an array of any length to the fixed seven delays.
 */
#include <gtest/gtest.h>

#include "engine/files/LatencySettings.h"
#include "engine/files/PreferencesBlock.h"
#include "tests/support/BlockBytes.h"

TEST (LatencySettings, StoreWritesMarkerDelaysAndModeOnly)
{
    auto block = PreferencesBlock::fresh();
    const auto before = block;

    LatencySettings::store (block, 5, { 1, 2, 3, 4, 5, 6, 7 });

    // Ints are stored big-endian, so the bytes 0, 0, 1, 77 are 256 + 77 = 333, the marker.
    EXPECT_EQ (bytesAt (block, 68, 4), (std::vector<juce::uint8> { 0, 0, 1, 77 }));

    for (int k = 0; k < 6; ++k)
        EXPECT_EQ (PreferencesBlock::readInt (block, 172 + 4 * k), k + 1);

    EXPECT_EQ (PreferencesBlock::readInt (block, 196), 5);
    EXPECT_EQ (PreferencesBlock::readInt (block, 200), 7);

    // Apart from offsets 68 to 71 and 172 to 203, every byte of the first 400 must be unchanged.
    for (int i = 0; i < 400; ++i)
    {
        const bool latencyByte = (i >= 68 && i < 72) || (i >= 172 && i < 204);

        if (! latencyByte)
        {
            EXPECT_EQ (block[i], before[i]) << "byte " << i;
        }
    }

    EXPECT_TRUE (LatencySettings::hasMarker (block));
    EXPECT_EQ (LatencySettings::readDelays (block), (LatencySettings::Delays { 1, 2, 3, 4, 5, 6, 7 }));
    EXPECT_EQ (LatencySettings::readStoredMode (block), 5);
}

TEST (LatencySettings, ResetGivesMarkerZeroDelaysAndMode402)
{
    auto block = PreferencesBlock::fresh();
    LatencySettings::store (block, 3, { 9, 9, 9, 9, 9, 9, 9 });
    // Zeroing the marker int is enough for hasMarker to report false.
    PreferencesBlock::writeInt (block, 68, 0);
    EXPECT_FALSE (LatencySettings::hasMarker (block));

    LatencySettings::reset (block);

    EXPECT_TRUE (LatencySettings::hasMarker (block));
    EXPECT_EQ (LatencySettings::readDelays (block), LatencySettings::Delays {});
    // Reset writes mode 402, stored big-endian as 0, 0, 1, 146 (256 + 146).
    EXPECT_EQ (bytesAt (block, 196, 4), (std::vector<juce::uint8> { 0, 0, 1, 146 }));
}

TEST (LatencySettings, DelayArrayTakesFirstSevenMissingAsZero)
{
    // Missing entries become 0 and entries past the seventh are dropped.
    EXPECT_EQ (LatencySettings::fromArray ({}), LatencySettings::Delays {});
    EXPECT_EQ (LatencySettings::fromArray ({ 4, 5 }), (LatencySettings::Delays { 4, 5, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (LatencySettings::fromArray ({ 1, 2, 3, 4, 5, 6, 7, 8, 9 }), (LatencySettings::Delays { 1, 2, 3, 4, 5, 6, 7 }));
}
