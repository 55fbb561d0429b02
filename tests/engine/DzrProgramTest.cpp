#include <gtest/gtest.h>
#include "engine/programs/DZR_Program.h"
#include "engine/programs/FactoryPrograms.h"
#include "engine/programs/SysExPacking.h"

TEST (DzrProgram, StartsAsTheBasicProgram)
{
    DZR_Program program;
    EXPECT_EQ (program.programData, FactoryPrograms::basicProgram());
    EXPECT_EQ (program.getName(), "Basic Program   ");
}

TEST (DzrProgram, SetProgramBlockTakesOnlyWholeRecords)
{
    DZR_Program program;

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
    program.programData.clear();
    EXPECT_EQ (program.getName(), "AAAAAAAAAAAAAAAA");

    program.setProgramData (ByteArray (128, 0));
    program.setName ("Hi");
    EXPECT_EQ (program.getName(), "Hi              ");
    EXPECT_EQ (program.name, "Hi              ");
}

TEST (DzrProgram, LoadFromDataBySize)
{
    ByteArray record (128);

    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (juce::uint8) (i * 2 + 1);

    const auto editDump = SysExPacking::packSysEx7 (record);
    juce::MemoryBlock programDump;
    const juce::uint8 header[] { 0xF0, 0x01, 0x32, 0x02, 3, 4 };
    programDump.append (header, 6);
    programDump.append (static_cast<const char*> (editDump.getData()) + 4, 153);

    struct Case { juce::MemoryBlock block; bool accepted; };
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
