/*
 * Checks the three-way merges a save performs before it writes. Each merge takes the bytes now on
 * disk, the base this instance loaded and this instance's current bytes, and returns what to
 * write. A field this instance changed is written from ours; any other field keeps the file's
 * bytes, so another instance's edits survive. Preferences merge field by field, with four-byte
 * ints taken whole, and the group store merges per 128-byte program record. A missing or too short
 * file leaves ours as the result.
 */
#include <gtest/gtest.h>

#include "engine/files/GroupStore.h"
#include "engine/files/PreferencesBlock.h"
#include "engine/files/SettingsMerge.h"
#include "engine/programs/FactoryPrograms.h"

// What a save writes over the file another instance may have written meanwhile.
namespace
{
// Takes the block by value and returns the copy, so every case can start from the same const base.
juce::MemoryBlock withByte (juce::MemoryBlock block, int position, int value)
{
    block[position] = (char) value;
    return block;
}

// Same copy pattern for a four-byte field, written through PreferencesBlock::writeInt.
juce::MemoryBlock withInt (juce::MemoryBlock block, int position, int value)
{
    PreferencesBlock::writeInt (block, position, value);
    return block;
}

// Every group holds 5120 bytes, forty 128-byte records, all of one fill value, so any record the
// merge takes from elsewhere shows up as a different fill.
juce::MemoryBlock storeOf (int fill)
{
    GroupStore::Groups groups;

    for (auto& g : groups)
        g.assign (5120, (juce::uint8) fill);

    return GroupStore::build (groups);
}

juce::MemoryBlock withRecord (juce::MemoryBlock store, int group, int program, int fill)
{
    // Records follow a 13-byte header at 5120 bytes per group and 128 per program; for example,
    // group 1 program 3 starts at 13 + 5120 + 384 = 5517.
    const auto start = 13 + 5120 * group + 128 * program;

    for (int i = 0; i < 128; ++i)
        store[start + i] = (char) fill;

    return store;
}

int recordFill (const juce::MemoryBlock& store, int group, int program)
{
    // Reading the first byte is enough because withRecord fills a whole record with one value.
    return (juce::uint8) store[13 + 5120 * group + 128 * program];
}
}

TEST (SettingsMerge, PreferencesKeepWhatTheOtherInstanceChanged)
{
    const auto base = PreferencesBlock::fresh();
    // Ours differs from base in two fields only, so every case shows whether the file's own edits
    // to other fields come through.
    const auto ours = withByte (withInt (base, 28, 1200), 7, 1);         // scale and clock changed here

    struct Case { const char* name; juce::MemoryBlock file; juce::MemoryBlock expected; };
    // The 399-byte file is one byte short of a full block and is treated like no file. A field
    // both instances changed goes to ours, and an int we left is taken whole from the file.
    const Case cases[] {
        { "unchanged file",             base,                                   ours },
        { "no file",                    {},                                     ours },
        { "file too short to be one",   juce::MemoryBlock (399, true),          ours },
        { "other changed the channel",  withByte (base, 6, 9),                  withByte (ours, 6, 9) },
        { "other changed the scale too", withInt (base, 28, 2000),              ours },
        { "other changed the model",    withInt (base, 32, 1),                  withInt (ours, 32, 1) },
        { "other changed one byte of an int we left", withInt (base, 60, 258),  withInt (ours, 60, 258) },
    };

    for (const auto& c : cases)
        EXPECT_EQ (SettingsMerge::mergePreferences (c.file, base, ours), c.expected) << c.name;
}

TEST (SettingsMerge, IntFieldsGoWholeOtherBytesAlone)
{
    auto base = PreferencesBlock::fresh();
    const auto ours = withInt (base, 172, 0x00000101);                    // delay 0: low two bytes changed
    const auto theirs = withInt (base, 172, 0x01000000);                  // its top byte changed

    const auto merged = SettingsMerge::mergePreferences (theirs, base, ours);
    EXPECT_EQ (PreferencesBlock::readInt (merged, 172), 0x00000101) << "never a mix of two values";

    // preferenceFieldLength tells the merge how many bytes form the field starting at a position;
    // these positions pin the single-byte and the four-byte kinds.
    for (int position : { 4, 6, 7, 10, 11, 64, 220, 222 })
        EXPECT_EQ (SettingsMerge::preferenceFieldLength (position), 1) << position;

    for (int position : { 12, 28, 60, 68, 172, 196, 200 })
        EXPECT_EQ (SettingsMerge::preferenceFieldLength (position), 4) << position;
}

TEST (SettingsMerge, LongerPreferenceFilesKeepTheirLengthAndBytes)
{
    const auto base = PreferencesBlock::fresh();
    auto file = base;
    // The zero-filled extension past the known fields stands for bytes this code does not know,
    // and byte 450 marks one of them.
    file.setSize (500, true);
    file[450] = 42;

    // The merge keeps the file's length and its unknown trailing bytes while still applying our
    // change at byte 7.
    const auto merged = SettingsMerge::mergePreferences (file, base, withByte (base, 7, 1));
    ASSERT_EQ (merged.getSize(), 500u);
    EXPECT_EQ (merged[450], 42);
    EXPECT_EQ (merged[7], 1);
}

TEST (SettingsMerge, GroupStoreKeepsEveryInstancesPrograms)
{
    const auto base = storeOf (1);
    // Ours changes two records, one of them the last slot of group 9, over a store filled with 1.
    const auto ours = withRecord (withRecord (base, 1, 3, 50), 9, 39, 51);

    struct Case { const char* name; juce::MemoryBlock file; std::vector<std::tuple<int, int, int>> expected; };
    // With no file or with a 1000-byte file that is no store, the result is ours laid over base,
    // and (2, 4) shows a base record. A file cut after group 0 still gives up its group 0 record
    // (0, 5).
    const Case cases[] {
        { "no file",               {},                                     { { 1, 3, 50 }, { 9, 39, 51 }, { 2, 4, 1 } } },
        { "file of 1000 bytes",    juce::MemoryBlock (1000, true),         { { 1, 3, 50 }, { 0, 0, 1 } } },
        { "other changed another", withRecord (base, 2, 4, 60),            { { 1, 3, 50 }, { 9, 39, 51 }, { 2, 4, 60 } } },
        { "other changed ours too", withRecord (base, 1, 3, 61),           { { 1, 3, 50 } } },
        { "file cut after group 0", juce::MemoryBlock (withRecord (base, 0, 5, 62).getData(), 13 + 5120),
                                   { { 0, 5, 62 }, { 1, 3, 50 }, { 2, 4, 1 } } },
    };

    for (const auto& c : cases)
    {
        const auto merged = SettingsMerge::mergeGroupStore (c.file, base, ours);
        // The output always has the full store size, whatever length the file had.
        ASSERT_EQ (merged.getSize(), 51226u) << c.name;
        EXPECT_EQ (merged.toString().substring (0, 13), "Rezuv12 Data>") << c.name;

        for (auto [group, program, fill] : c.expected)
            EXPECT_EQ (recordFill (merged, group, program), fill) << c.name << ": group " << group << " program " << program;
    }
}
