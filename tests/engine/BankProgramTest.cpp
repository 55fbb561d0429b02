/*
 * Tests the program group store: how it is initialised, how a name sits in a record, how reads and
 * writes past either end behave, how a buffer of program dumps replaces or extends the group, and
 * how the edit buffer is set, padded and stored. Dumps are built with the emulator's own message
 * packing, so loading them must give back the very records that were packed.
 */
#include <gtest/gtest.h>
#include "engine/programs/Bank_Program.h"
#include "engine/programs/FactoryPrograms.h"
#include "tests/support/EmulatorMessages.h"

namespace
{
ByteArray record (juce::uint8 fill)
{
    // A 128-byte record with every byte set to fill.
    return ByteArray (128, fill);
}

// Program k of a run of dumps: bytes of every value, bit 7 in about half of them.
EmulatorPacking::Record dumpedRecord (int k)
{
    EmulatorPacking::Record bytes;

    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (juce::uint8) (k * 37 + (int) i * 11 + 0x80);

    return bytes;
}

ByteArray asBytes (const EmulatorPacking::Record& r)
{
    return ByteArray (r.begin(), r.end());
}

// A run of program dumps as the instrument sends them, with its own packing.
juce::MemoryBlock dumps (int count)
{
    juce::MemoryBlock block;

    for (int k = 0; k < count; ++k)
    {
        // Dumps for group 0, programs 0 to count - 1, appended in order.
        const auto dump = EmulatorMessages::programDump (0, k, dumpedRecord (k));
        block.append (dump.data(), dump.size());
    }

    return block;
}

std::unique_ptr<Bank_Program> basicGroup()
{
    auto group = std::make_unique<Bank_Program> ("test");
    // Basic mode fills the group with 40 copies of the Basic Program.
    group->initialise (Bank_Program::basicMode);
    return group;
}
}

TEST (BankProgram, InitialiseModes)
{
    Bank_Program factory ("Program Group");
    factory.initialise (Bank_Program::factoryMode);
    EXPECT_EQ (factory.getProgramData(), FactoryPrograms::factoryGroup (0));
    EXPECT_EQ (factory.getEditBuffer(), FactoryPrograms::basicProgram());

    Bank_Program basic ("basic");
    basic.initialise (Bank_Program::basicMode);
    ASSERT_EQ (basic.getNumPrograms(), 40);

    for (int i = 0; i < 40; ++i)
        EXPECT_EQ (basic.getProgram (i), FactoryPrograms::basicProgram());
}

TEST (BankProgram, NamesAreStoredIn16BytesAndTrimmed)
{
    Bank_Program group ("g");
    group.initialise (Bank_Program::basicMode);
    auto before = group.getProgram (3);

    group.setProgramName (3, "Pads");
    const auto after = group.getProgram (3);

    // The name takes the 16 bytes from offset 65, padded with spaces; getProgramName returns it
    // trimmed.
    EXPECT_EQ (juce::String (reinterpret_cast<const char*> (after.data() + 65), 16), "Pads            ");
    EXPECT_TRUE (std::equal (after.begin() + 81, after.begin() + 85, before.begin() + 81)) << "bytes 81-84 unchanged";
    EXPECT_EQ (group.getProgramName (3), "Pads");
    EXPECT_EQ (group.getProgramName (40), "") << "a slot past the end has no name";
    EXPECT_EQ (group.getProgramName (-1), "");
}

TEST (BankProgram, StorageRuleAppendsPastTheEndAndIgnoresNegativeSlots)
{
    auto owner = basicGroup();
    auto& group = *owner;
    // A slot past the end is appended as the next slot, not placed at index 45.
    group.setProgram (45, record (7));
    ASSERT_EQ (group.getNumPrograms(), 41);
    EXPECT_EQ (group.getProgram (40), record (7)) << "slot 45 lands as slot 40";

    // A negative slot writes nothing.
    group.setProgram (-1, record (9));
    EXPECT_EQ (group.getNumPrograms(), 41);
    EXPECT_EQ (group.getProgram (0), FactoryPrograms::basicProgram());
}

TEST (BankProgram, ReadsPastTheEndGiveZerosOrNothing)
{
    Bank_Program empty ("");
    EXPECT_TRUE (empty.getProgram (0).empty());
    // An empty group still gives a 128-byte block and a 157-byte SysEx, with zeros where there is
    // no data.
    EXPECT_EQ (empty.getProgramBlock (0).getSize(), 128u);
    EXPECT_EQ (empty.getEditBuffer(), ByteArray (128, 0));
    EXPECT_EQ (empty.getEditBufferByte (-1), 0);
    EXPECT_EQ (empty.getEditBufferByte (128), 0);
    EXPECT_EQ (empty.getProgramAsSysEx (-5).getSize(), 157u);
}

TEST (BankProgram, LoadFromSysExDumpsFollowsTheCountRule)
{
    struct Case { int dumps; int expectedPrograms; int lastReplaced; };
    // Fewer than 99 dumps replace slots 0 to count - 1 and keep the rest; slots beyond 39 are
    // appended, so 98 dumps give 98 programs.
    const Case cases[] {
        { 99, 99, 98 },   // exactly 99 replaces the group
        { 98, 98, 97 },   // 98 replaces 0-97, slots 40-97 appended
        { 10, 40, 9 },    // 10 replaces 0-9, keeps 10-39
        { 0, 40, -1 },
    };

    for (const auto& c : cases)
    {
        auto owner = basicGroup();
    auto& group = *owner;
        auto buffer = dumps (c.dumps);
        group.loadFromSysExDumps (buffer);

        EXPECT_EQ (group.getNumPrograms(), c.expectedPrograms) << c.dumps;
        // The loader empties the buffer it reads.
        EXPECT_EQ (buffer.getSize(), 0u) << "the buffer is consumed";

        for (int k = 0; k <= c.lastReplaced; ++k)
            EXPECT_EQ (group.getProgram (k), asBytes (dumpedRecord (k))) << c.dumps << " slot " << k;

        // The first slot not replaced still holds the Basic Program whenever it is below 40.
        if (c.lastReplaced + 1 < 40)
        {
            EXPECT_EQ (group.getProgram (c.lastReplaced + 1), FactoryPrograms::basicProgram()) << c.dumps;
        }
    }
}

TEST (BankProgram, ShortDumpBufferLeavesTheGroup)
{
    auto owner = basicGroup();
    auto& group = *owner;
    // 158 zero bytes hold no dump, so the group is left as it was.
    juce::MemoryBlock buffer (158, true);
    group.loadFromSysExDumps (buffer);
    EXPECT_EQ (group.getProgramData(), basicGroup()->getProgramData());
}

TEST (BankProgram, EditBufferOperations)
{
    auto owner = basicGroup();
    auto& group = *owner;
    // A 10-byte buffer is padded with zeros to 128.
    group.setEditBuffer (ByteArray (10, 5));
    auto expected = ByteArray (128, 0);
    std::fill (expected.begin(), expected.begin() + 10, 5);
    EXPECT_EQ (group.getEditBuffer(), expected) << "missing bytes become 0";

    group.setEditBufferByte (20, 77);
    // storeEditBuffer copies the edit buffer into slot 2 and returns the stored record, so the
    // byte set just before is in it.
    const auto stored = group.storeEditBuffer (2);
    EXPECT_EQ (group.getProgram (2), group.getEditBuffer());
    EXPECT_EQ (static_cast<const juce::uint8*> (stored.getData())[20], 77);

    juce::MemoryBlock block (128);
    block.fillWith (9);
    // Slot 5 and the edit buffer are both set from the same block.
    group.setProgramAndEditBuffer (5, block);
    EXPECT_EQ (group.getProgram (5), record (9));
    EXPECT_EQ (group.getEditBuffer(), record (9));
}
