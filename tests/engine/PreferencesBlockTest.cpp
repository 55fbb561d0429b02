/*
 * Checks the 400-byte preferences block: its table of default values, the bytes a fresh block gets
 * from that table, the big-endian four-byte integer accessors and their bounds, and how file bytes
 * become a block. Loading is expected to reject files under 400 bytes and keep longer ones whole.
 * It is also expected to replace a keyboard velocity outside 20 to 127 with 100.
 */
#include <gtest/gtest.h>

#include "engine/files/PreferencesBlock.h"
#include "engine/files/PreferencesLayout.h"
#include "tests/support/BlockBytes.h"

namespace
{
// Reads one byte as unsigned, because MemoryBlock indexing yields a char, which may be signed and
// would make bytes of 128 and above compare as negative.
juce::uint8 byteAt (const juce::MemoryBlock& block, int position)
{
    return (juce::uint8) block[position];
}
}

TEST (PreferencesBlock, DefaultsTableMatchesTheByteMap)
{
    struct Row { int position; bool isInt; int value; };
    const Row expected[] {
        { 0, false, 255 }, { 1, false, 255 }, { 2, false, 255 }, { 3, false, 100 },
        { 28, true, 1000 }, { 60, true, 1 }, { 222, false, 100 },
    };

    // Checked first, and fatally, so that the loop below never indexes past the end of the
    // defaults table.
    ASSERT_EQ (std::size (PreferencesBlock::defaults), std::size (expected));

    for (size_t i = 0; i < std::size (expected); ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (PreferencesBlock::defaults[i].position, expected[i].position);
        EXPECT_EQ (PreferencesBlock::defaults[i].isInt, expected[i].isInt);
        EXPECT_EQ (PreferencesBlock::defaults[i].value, expected[i].value);
    }
}

TEST (PreferencesBlock, FreshBlockHoldsExactlyTheDefaults)
{
    // Every byte not named in the defaults table must stay zero.
    std::vector<juce::uint8> expected (400, 0);
    expected[0] = expected[1] = expected[2] = 255;
    expected[3] = 100;
    // Integers are written big-endian, so 1000 = 3 × 256 + 232 fills bytes 28 to 31 with 0, 0, 3
    // and 232.
    expected[30] = 3;      // 1000 at 28
    expected[31] = 232;
    expected[63] = 1;      // 1 at 60
    expected[222] = 100;

    const auto block = PreferencesBlock::fresh();
    ASSERT_EQ (block.getSize(), 400u);
    EXPECT_EQ (bytesAt (block, 0, 400), expected);
}

TEST (PreferencesBlock, IntsAreBigEndianAndBoundsChecked)
{
    struct Case { int position; int value; std::vector<juce::uint8> bytes; };
    // 396 is the last position where four bytes still fit in 400; INT_MIN is 0x80000000, so only
    // its top byte, 128, is set.
    const Case cases[] {
        { 28, 1000, { 0, 0, 3, 232 } },
        { 60, -1, { 255, 255, 255, 255 } },
        { 0, 0x01020304, { 1, 2, 3, 4 } },
        { 396, std::numeric_limits<int>::min(), { 128, 0, 0, 0 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.position);
        juce::MemoryBlock block (400, true);
        PreferencesBlock::writeInt (block, c.position, c.value);
        EXPECT_EQ (bytesAt (block, c.position, 4), c.bytes);
        EXPECT_EQ (PreferencesBlock::readInt (block, c.position), c.value);
    }

    // At these positions a four-byte value does not fit (397 would need byte 400, one past the
    // end), so writing must leave the block untouched and reading must return 0.
    for (int position : { -1, 397, 400, 100000 })
    {
        SCOPED_TRACE (position);
        juce::MemoryBlock block (400, true);
        PreferencesBlock::writeInt (block, position, -1);
        EXPECT_EQ (block, juce::MemoryBlock (400, true));
        EXPECT_EQ (PreferencesBlock::readInt (block, position), 0);
    }
}

TEST (PreferencesBlock, FileBytesBecomeTheBlockOnlyFromFourHundredOn)
{
    // Sizes from empty up to one byte short of 400 all load as nothing.
    for (size_t size : { (size_t) 0, (size_t) 1, (size_t) 222, (size_t) 223, (size_t) 399 })
    {
        SCOPED_TRACE (size);
        EXPECT_FALSE (PreferencesBlock::fromFileBytes (juce::MemoryBlock (size, true)).has_value());
    }

    for (size_t size : { (size_t) 400, (size_t) 500, (size_t) 4096 })
    {
        SCOPED_TRACE (size);
        juce::MemoryBlock file (size);

        // A varied byte pattern, so a block that dropped, reordered or zeroed bytes would not
        // equal the file.
        for (size_t i = 0; i < size; ++i)
            file[i] = (char) (i * 7 + 50);

        // Byte 222 is pinned to 64, a value inside 20 to 127.
        file[222] = 64;

        const auto block = PreferencesBlock::fromFileBytes (file);
        ASSERT_TRUE (block.has_value());
        // For 400 bytes and more, the block equals the entire file, bytes past 400 included.
        EXPECT_EQ (*block, file);
    }
}

TEST (PreferencesBlock, KeyboardVelocityOutsideTwentyTo127LoadsAs100)
{
    struct Case { int stored; int loaded; };
    // 19 and 128 are the first values outside the range on each side; 20 and 127 are the last ones
    // kept.
    const Case cases[] {
        { 0, 100 }, { 10, 100 }, { 19, 100 }, { 20, 20 }, { 64, 64 },
        { 127, 127 }, { 128, 100 }, { 200, 100 }, { 255, 100 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored);
        auto file = PreferencesBlock::fresh();
        file[PreferencesLayout::keyboardVelocity] = (char) c.stored;

        const auto block = PreferencesBlock::fromFileBytes (file);
        ASSERT_TRUE (block.has_value());
        EXPECT_EQ (byteAt (*block, PreferencesLayout::keyboardVelocity), c.loaded);
    }
}
