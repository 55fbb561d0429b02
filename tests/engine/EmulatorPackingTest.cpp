/*
 * Checks that packing turns a record into groups of eight bytes and that unpacking restores it.
 * Each group is a header byte holding the top bits of up to seven record bytes, followed by those
 * bytes' low seven bits. The expected layouts are worked out by hand: 18 full groups cover record
 * bytes 0 to 125, and a 19th group at packed offset 144 holds the last two.
 */
#include <gtest/gtest.h>
#include "tests/support/EmulatorPacking.h"

using EmulatorPacking::Packed;
using EmulatorPacking::Record;

namespace
{
    // Record whose every byte is value, for the uniform-fill cases.
    Record filled (juce::uint8 value)
    {
        Record record;
        record.fill (value);
        return record;
    }
}

TEST (EmulatorPacking, AllSevenFsPackToFullGroupsAndAShortLastGroup)
{
    const auto packed = EmulatorPacking::pack (filled (0x7f));

    // 0x7f has no top bit, so each header is zero and each data byte passes through unchanged.
    for (size_t group = 0; group < 18; ++group)
    {
        EXPECT_EQ (packed[group * 8], 0x00) << "group " << group;

        for (size_t i = 1; i < 8; ++i)
            EXPECT_EQ (packed[group * 8 + i], 0x7f) << "group " << group << " byte " << i;
    }

    // Bytes 144 to 151 are the header, record bytes 126 and 127, then five zero pad bytes.
    const std::vector<juce::uint8> last (packed.begin() + 144, packed.end());
    EXPECT_EQ (last, (std::vector<juce::uint8> { 0x00, 0x7f, 0x7f, 0x00, 0x00, 0x00, 0x00, 0x00 }));
}

TEST (EmulatorPacking, TopBitOfFirstByteGoesToTheFirstHeader)
{
    Record record {};
    record[0] = 0x80;

    Packed expected {};
    // Record position 0 maps to header bit 0.
    expected[0] = 0x01;

    EXPECT_EQ (EmulatorPacking::pack (record), expected);
    EXPECT_EQ (EmulatorPacking::unpack (expected.data()), record);
}

TEST (EmulatorPacking, HeaderBitsFollowTheBytePositionInTheGroup)
{
    Record record {};
    record[7 + 3] = 0xff;      // group 1, position 3
    record[127] = 0x81;        // group 18, position 1

    const auto packed = EmulatorPacking::pack (record);

    // Position 3 sets header bit 3 (0x08), and the data byte keeps only 0xff's low seven bits.
    EXPECT_EQ (packed[8], 0x08);
    EXPECT_EQ (packed[8 + 1 + 3], 0x7f);
    // 127 = 18 * 7 + 1, so 0x81 splits into header bit 1 (0x02) and data 0x01 at offset 144 + 1 +
    // 1.
    EXPECT_EQ (packed[144], 0x02);
    EXPECT_EQ (packed[144 + 2], 0x01);
}

TEST (EmulatorPacking, EveryPackedByteIsMidiData)
{
    const auto packed = EmulatorPacking::pack (filled (0xff));

    for (auto byte : packed)
        EXPECT_LT (byte, 0x80);
}

TEST (EmulatorPacking, RoundTripKeepsEveryByte)
{
    // A fixed seed gives the same random records on every run.
    juce::Random random (7);
    std::vector<Record> records { filled (0x00), filled (0xff), filled (0x80), filled (0x7f) };

    for (int n = 0; n < 20; ++n)
    {
        Record record;

        for (auto& b : record)
            b = (juce::uint8) random.nextInt (256);

        records.push_back (record);
    }

    for (const auto& record : records)
        EXPECT_EQ (EmulatorPacking::unpack (EmulatorPacking::pack (record).data()), record);
}
