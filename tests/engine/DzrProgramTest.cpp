/*
 * Checks DZR_Program on its own. A new program holds the factory basic program. setProgramBlock
 * and loadFromData replace the data only for input of an accepted size, and otherwise leave it as
 * it was. getName and setName work on a 16-character name padded with spaces.
 */
#include <gtest/gtest.h>
#include "engine/programs/DZR_Program.h"
#include "engine/programs/FactoryPrograms.h"
#include "tests/support/EmulatorMessages.h"

TEST (DzrProgram, StartsAsTheBasicProgram)
{
    DZR_Program program;
    EXPECT_EQ (program.programData, FactoryPrograms::basicProgram());
    EXPECT_EQ (program.getName(), "Basic Program   ");
}

TEST (DzrProgram, SetProgramBlockTakesOnlyWholeRecords)
{
    DZR_Program program;

    // Blocks of 0, 127 and 129 bytes are each refused, so the basic program survives all three;
    // only the 128-byte block afterwards replaces it, here with zeros.
    for (size_t size : { 0u, 127u, 129u })
    {
        juce::MemoryBlock block (size, true);
        program.setProgramBlock (block);
        EXPECT_EQ (program.programData, FactoryPrograms::basicProgram()) << size;
    }

    juce::MemoryBlock whole (128, true);
    program.setProgramBlock (whole);
    EXPECT_EQ (program.programData, ByteArray (128, 0));
}

TEST (DzrProgram, GetNameShowsControlAndMissingBytesAsA)
{
    DZR_Program program;
    // With no data at all, each of the 16 name characters reads as 'A'.
    program.programData.clear();
    EXPECT_EQ (program.getName(), "AAAAAAAAAAAAAAAA");

    program.setProgramData (ByteArray (128, 0));
    // A shorter name is padded with spaces to 16 characters, both in what getName returns and in
    // the name field itself.
    program.setName ("Hi");
    EXPECT_EQ (program.getName(), "Hi              ");
    EXPECT_EQ (program.name, "Hi              ");
}

TEST (DzrProgram, LoadFromDataBySize)
{
    // Odd bytes from 1 to 255: bit 7 set in the upper half, the last two bytes included.
    EmulatorPacking::Record instrumentRecord;

    for (size_t i = 0; i < instrumentRecord.size(); ++i)
        instrumentRecord[i] = (juce::uint8) (i * 2 + 1);

    const ByteArray record (instrumentRecord.begin(), instrumentRecord.end());
    const auto editBufferDump = EmulatorMessages::editBufferDump (instrumentRecord);
    const auto programDumpBytes = EmulatorMessages::programDump (3, 4, instrumentRecord);
    const juce::MemoryBlock editDump (editBufferDump.data(), editBufferDump.size());
    const juce::MemoryBlock programDump (programDumpBytes.data(), programDumpBytes.size());

    struct Case { juce::MemoryBlock block; bool accepted; };
    // Three inputs are accepted and each yields the same record: the bare 128-byte record, a
    // 157-byte edit buffer dump and a 159-byte program dump. Blocks of 158 and 160 bytes, one
    // either side of the program dump size, and an empty block are refused, and each leaves the
    // basic program in place.
    const Case cases[] {
        { juce::MemoryBlock (record.data(), 128), true },
        { editDump, true },
        { programDump, true },
        { juce::MemoryBlock (158, true), false },
        { juce::MemoryBlock (160, true), false },
        { juce::MemoryBlock(), false },
    };

    for (const auto& c : cases)
    {
        DZR_Program program;
        EXPECT_EQ (program.loadFromData (c.block), c.accepted) << c.block.getSize();
        EXPECT_EQ (program.programData, c.accepted ? record : FactoryPrograms::basicProgram()) << c.block.getSize();
    }
}
