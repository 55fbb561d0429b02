/*
 * Checks GroupStore's layout. build writes a 13-byte leading marker, the ten groups at 5120 bytes
 * each and a 13-byte trailing marker, 51226 bytes in all. parse returns an optional per group, set
 * only for groups the data fully covers, and it never checks the markers.
 */
#include <gtest/gtest.h>

#include "engine/files/GroupStore.h"

namespace
{
// Byte i is (seed * 31 + i * 7 + 1) mod 256, so groups with different seeds differ, and any prefix
// of a longer pattern equals the shorter pattern.
ByteArray patternGroup (int seed, size_t size = (size_t) ProgramRecord::groupSize)
{
    ByteArray bytes (size);

    for (size_t i = 0; i < size; ++i)
        bytes[i] = (juce::uint8) (seed * 31 + (int) i * 7 + 1);

    return bytes;
}

// Copies count bytes of the store, starting at from.
ByteArray storeBytes (const juce::MemoryBlock& store, size_t from, size_t count)
{
    auto* data = static_cast<const juce::uint8*> (store.getData());
    return ByteArray (data + from, data + from + count);
}

GroupStore::Groups patternGroups()
{
    GroupStore::Groups groups;

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
        groups[(size_t) g] = patternGroup (g);

    return groups;
}
}

TEST (GroupStore, BuildLaysOutMarkersAndTenGroups)
{
    const auto groups = patternGroups();
    const auto store = GroupStore::build (groups);

    // 13 + 10 * 5120 + 13 = 51226.
    ASSERT_EQ (store.getSize(), 51226u);
    EXPECT_EQ (store.toString().substring (0, 13), "Rezuv12 Data>");
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (store.getData()) + 51213, 13), "<Rezuv12 Data");

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
        EXPECT_EQ (storeBytes (store, (size_t) (13 + 5120 * g), 5120), groups[(size_t) g]) << "group " << g;
}

TEST (GroupStore, EveryGroupTakesExactly5120Bytes)
{
    auto groups = patternGroups();
    // The first 5120 bytes of this 6000-byte pattern equal patternGroup (100, 5120), which is what
    // is expected after the cut.
    groups[0] = patternGroup (100, 6000);   // longer: cut
    groups[1] = patternGroup (101, 100);    // shorter: padded
    groups[2].clear();                      // empty: zeros

    const auto store = GroupStore::build (groups);
    ASSERT_EQ (store.getSize(), 51226u);

    EXPECT_EQ (storeBytes (store, 13, 5120), patternGroup (100, 5120));

    auto padded = patternGroup (101, 100);
    padded.resize (5120, 0);
    EXPECT_EQ (storeBytes (store, 13 + 5120, 5120), padded);
    EXPECT_EQ (storeBytes (store, 13 + 10240, 5120), ByteArray (5120, 0));

    for (int g = 3; g < ProgramRecord::numGroups; ++g)
        EXPECT_EQ (storeBytes (store, (size_t) (13 + 5120 * g), 5120), groups[(size_t) g]) << "group " << g;
}

TEST (GroupStore, ParseTakesOnlyGroupsTheStoreCoversCompletely)
{
    const auto full = GroupStore::build (patternGroups());

    struct Case { size_t size; int groupsCovered; };
    // Group g is taken only if bytes up to 13 + 5120 * (g + 1) - 1 are present. So 5133 covers
    // group 0 but 5132 does not, and 51213 covers all ten without the trailing marker.
    const Case cases[] {
        { 0, 0 }, { 1, 0 }, { 13, 0 }, { 1000, 0 }, { 1001, 0 },
        { 5132, 0 }, { 5133, 1 }, { 10253, 2 }, { 51212, 9 }, { 51213, 10 }, { 51225, 10 }, { 51226, 10 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.size);
        const juce::MemoryBlock store (full.getData(), c.size);
        const auto stored = GroupStore::parse (store);

        for (int g = 0; g < ProgramRecord::numGroups; ++g)
        {
            SCOPED_TRACE (g);
            ASSERT_EQ (stored[(size_t) g].has_value(), g < c.groupsCovered);

            if (g < c.groupsCovered)
            {
                EXPECT_EQ (*stored[(size_t) g], patternGroup (g));
            }
        }
    }
}

TEST (GroupStore, MarkersAreNotChecked)
{
    auto store = GroupStore::build (patternGroups());
    // The markers are overwritten along with the groups and bytes are added past the end, yet
    // parse still returns all ten groups.
    store.fillWith (0x5A);
    store.append ("extra bytes past the end", 24);

    const auto stored = GroupStore::parse (store);

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
    {
        ASSERT_TRUE (stored[(size_t) g].has_value());
        EXPECT_EQ (*stored[(size_t) g], ByteArray (5120, 0x5A));
    }
}
