/*
 * Checks saving and restoring the processor's project state. bankBlock lays it out as a 24-byte
 * header, 40 programs of 128 bytes, the 128-byte current sound at offset 5144 and one index byte.
 * Restoring replaces the programs and the edit buffer, takes the index only when it names one of
 * the 40 programs, and queues state codes without sending anything to the instrument. A preset
 * bank load replaces the programs alone.
 */
#include "ChannelMessagesTestSupport.h"
#include "tests/support/BlockBytes.h"

// The host's project state: the programs, the edit buffer and the host program
// index come back together, and nothing is sent to the instrument.
namespace
{
// A whole bank block: program k filled with k + 1, the given current program and index.
juce::MemoryBlock bankBlock (const ByteArray& current, juce::uint8 index)
{
    // The 24 header characters, without a terminating zero.
    juce::MemoryBlock block ("Ph_5VoxletBankVersion100", 24);

    for (int k = 0; k < 40; ++k)
    {
        const ByteArray program (128, (juce::uint8) (k + 1));
        block.append (program.data(), program.size());
    }

    // 24 + 40 × 128 = 5144, so the current sound starts there and the index byte follows it.
    block.append (current.data(), current.size());
    block.append (&index, 1);
    return block;
}

struct ProjectState : LinkedProcessorTest
{
    void restore (const juce::MemoryBlock& block)
    {
        processor.setStateInformation (block.getData(), (int) block.getSize());
    }
};
}

TEST_F (ProjectState, WholeBlockRestoresProgramsEditBufferAndIndex)
{
    processor.setCurrentProgram (2);
    model().takeStateCodes();

    const ByteArray edited (128, 99);
    restore (bankBlock (edited, 31));

    for (int k = 0; k < 40; ++k)
        ASSERT_EQ (model().programGroup->getProgram (k), ByteArray (128, (juce::uint8) (k + 1))) << k;

    // Program 31 is filled with 32s, so the 99s show that the edit buffer came from the block's
    // current sound.
    EXPECT_EQ (model().programGroup->getEditBuffer(), edited) << "the edit buffer, not program 31";
    EXPECT_EQ (processor.getCurrentProgram(), 31);
    EXPECT_EQ (model().takeStateCodes(), (std::vector<int> { StateCode::EditBufferChanged, StateCode::HostProgramChanged }));
    EXPECT_TRUE (sent().empty());
}

TEST_F (ProjectState, IndexOutsideTheProgramsKeepsTheCurrentOne)
{
    for (int index : { 40, 127, 128, 255 })
    {
        processor.setCurrentProgram (6);
        restore (bankBlock (ByteArray (128, 5), (juce::uint8) index));

        // Indices 40 to 255 leave the current program at 6, yet the edit buffer is still taken
        // from the block.
        EXPECT_EQ (processor.getCurrentProgram(), 6) << index;
        EXPECT_EQ (model().programGroup->getEditBuffer(), ByteArray (128, 5)) << index;
    }
}

TEST_F (ProjectState, SaveThenRestoreGivesBackTheEditedSound)
{
    processor.setCurrentProgram (4);
    processor.setParameter (19, 0.25f);    // FILTER CUTOFF to 30 by automation
    const auto edited = model().programGroup->getEditBuffer();
    ASSERT_EQ (edited[17], 30);

    juce::MemoryBlock project;
    processor.getStateInformation (project);
    // The saved edit buffer sits at 5144, as in bankBlock's layout.
    EXPECT_EQ (bytesAt (project, 5144, 128), edited);

    processor.setCurrentProgram (8);
    processor.setParameter (19, 1.0f);
    restore (project);

    EXPECT_EQ (model().programGroup->getEditBuffer(), edited);
    EXPECT_EQ (processor.getCurrentProgram(), 4);
    EXPECT_EQ (processor.getParameterText (19), "30");
}

// The earlier version saved program `index` itself at 5144.
TEST_F (ProjectState, BlockOfTheEarlierVersionRestoresItsStoredProgram)
{
    // With an empty current sound, the block is just header, programs and index byte, and stored
    // is program 12, all 13s.
    auto block = bankBlock ({}, 12);
    const auto stored = bytesAt (block, 24 + 12 * 128, 128);
    // Cuts off the index byte, leaving header and programs, before program 12's bytes and the
    // index are appended.
    block.setSize (24 + 40 * 128);
    block.append (stored.data(), stored.size());
    const juce::uint8 index = 12;
    block.append (&index, 1);

    restore (block);

    EXPECT_EQ (model().programGroup->getProgram (12), stored);
    EXPECT_EQ (model().programGroup->getEditBuffer(), stored);
    EXPECT_EQ (processor.getCurrentProgram(), 12);
    EXPECT_TRUE (sent().empty());
}

TEST_F (ProjectState, PresetBankLoadLeavesEditBufferAndIndex)
{
    processor.setCurrentProgram (9);
    model().programGroup->setEditBufferByte (17, 3);
    const auto editBuffer = model().programGroup->getEditBuffer();
    model().takeStateCodes();

    const auto bank = bankBlock (ByteArray (128, 77), 30);
    // Only the programs change: program 30 becomes the block's 31s, while the block's current
    // sound of 77s and its index 30 are ignored.
    processor.restorePresetBankPrograms (bank.getData(), (int) bank.getSize());

    EXPECT_EQ (model().programGroup->getProgram (30), ByteArray (128, 31));
    EXPECT_EQ (model().programGroup->getEditBuffer(), editBuffer);
    EXPECT_EQ (processor.getCurrentProgram(), 9);
    EXPECT_TRUE (model().takeStateCodes().empty());
    EXPECT_TRUE (sent().empty());
}
