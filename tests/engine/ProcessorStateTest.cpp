/*
 * Checks how the processor writes and reads its host state. A bank block is a 24-byte header,
 * forty 128-byte programs from byte 24, the 128-byte edit buffer at 5144 and the current program
 * index at 5272, 5273 bytes in all. A program block is a 28-byte header followed by the edit
 * buffer, 156 bytes in all. Saving either block first copies the edit buffer into the current
 * program. Restoring reads by position, and short or null input restores only whole programs or
 * nothing. State codes are drained with takeStateCodes before a restore, so the check afterwards
 * sees only what that restore posted.
 */
#include <gtest/gtest.h>
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/BlockBytes.h"
#include "support/SettingsFolder.h"

#include <cstring>

namespace
{
struct ProcessorState : ::testing::Test
{
    // Each test starts from an empty settings folder, so every processor begins from the same
    // stored groups.
    ProcessorState()  { TestSettings::clear(); }

    // Builds a full 5273-byte bank: the header, then 5249 bytes of one value covering the 40
    // programs (5120), the edit buffer (128) and the current program byte.
    static juce::MemoryBlock bankBlockWith (juce::uint8 fill)
    {
        juce::MemoryBlock block;
        block.append ("Ph_5VoxletBankVersion100", 24);
        juce::MemoryBlock body (40 * 128 + 129);
        body.fillWith (fill);
        block.append (body.getData(), body.getSize());
        return block;
    }
};
}

TEST_F (ProcessorState, FreshPluginSavesTheEditBufferAsProgramZero)
{
    VoxletAudioProcessor p;
    p.deviceModel.programGroup->setEditBufferByte (17, 99);
    const auto editBuffer = p.deviceModel.programGroup->getEditBuffer();

    juce::MemoryBlock block;
    p.getStateInformation (block);

    // 24 bytes of header and 40 * 128 = 5120 of programs end at 5144; the 128-byte edit buffer and
    // one index byte make 5273.
    ASSERT_EQ (block.getSize(), 5273u);
    EXPECT_EQ (juce::String (static_cast<const char*> (block.getData()), 24), "Ph_5VoxletBankVersion100");
    EXPECT_EQ (bytesAt (block, 5144, 128), editBuffer);
    EXPECT_EQ (bytesAt (block, 5272, 1)[0], 0);
    // Saving copied the edit buffer into program 0, the current program of a fresh instance.
    EXPECT_EQ (p.deviceModel.programGroup->getProgram (0), editBuffer);
    EXPECT_EQ (p.deviceModel.hostProgramIndex.load(), 0);
}

TEST_F (ProcessorState, SavedCurrentProgramIsTheEditBuffer)
{
    VoxletAudioProcessor p;
    p.setCurrentProgram (7);
    p.deviceModel.programGroup->setEditBufferByte (17, 99);

    juce::MemoryBlock block;
    p.getStateInformation (block);

    // Programs are compared after the save, so slot 7 already holds the changed edit buffer.
    for (int k = 0; k < 40; ++k)
        ASSERT_EQ (bytesAt (block, 24 + 128 * k, 128), p.deviceModel.programGroup->getProgram (k)) << k;

    EXPECT_EQ (bytesAt (block, 5144, 128), p.deviceModel.programGroup->getEditBuffer());
    EXPECT_EQ (bytesAt (block, 5144 + 17, 1)[0], 99);
    EXPECT_EQ (bytesAt (block, 5272, 1)[0], 7);
}

TEST_F (ProcessorState, PresetBankProgramsKeepTheCurrentProgramAndPostNothing)
{
    VoxletAudioProcessor p;
    p.setCurrentProgram (5);
    const auto editBuffer = p.deviceModel.programGroup->getEditBuffer();
    // Drains the codes left from construction and setCurrentProgram, so the last check sees only
    // what the restore posts.
    p.deviceModel.takeStateCodes();

    const auto block = bankBlockWith (33);
    p.restorePresetBankPrograms (block.getData(), (int) block.getSize());

    for (int k = 0; k < 40; ++k)
        EXPECT_EQ (p.deviceModel.programGroup->getProgram (k), ByteArray (128, 33));

    // Only the programs are replaced: the block's index byte (33) is not applied, and the edit
    // buffer keeps its bytes.
    EXPECT_EQ (p.getCurrentProgram(), 5);
    EXPECT_EQ (p.deviceModel.programGroup->getEditBuffer(), editBuffer);
    EXPECT_TRUE (p.deviceModel.takeStateCodes().empty());
}

TEST_F (ProcessorState, BankRoundTrip)
{
    juce::MemoryBlock saved;
    {
        VoxletAudioProcessor first;
        first.deviceModel.programGroup->setProgramName (11, "Round Trip");
        first.setCurrentProgram (11);
        first.getStateInformation (saved);
    }

    VoxletAudioProcessor second;
    second.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (second.getProgramName (11), "Round Trip");

    juce::MemoryBlock again;
    // Setting 11 again makes the second save copy the edit buffer into the same slot as the first
    // save did, so the two blocks can match byte for byte.
    second.setCurrentProgram (11);
    second.getStateInformation (again);
    EXPECT_EQ (again, saved);
}

TEST_F (ProcessorState, ShortBankBlocksRestoreOnlyWholePrograms)
{
    struct Case { int size; int restoredPrograms; };
    // Programs restored are the whole 128-byte records after the 24-byte header, at most 40. For
    // example, 24 + 128 * 3 + 5 = 413 gives 389 / 128 = 3, and 5143 gives 5119 / 128 = 39.
    const Case cases[] { { 0, 0 }, { 1, 0 }, { 24, 0 }, { 24 + 127, 0 }, { 24 + 128, 1 },
                         { 24 + 128 * 3 + 5, 3 }, { 5143, 39 }, { 5144, 40 }, { 5273, 40 }, { 9000, 40 } };

    for (const auto& c : cases)
    {
        VoxletAudioProcessor p;
        const auto original = p.deviceModel.programGroup->getProgramData();
        auto block = bankBlockWith (77);
        // Cuts the full bank to the case's size; programs past the cut must keep their original
        // bytes.
        block.setSize ((size_t) c.size, true);

        p.setStateInformation (block.getData(), c.size);

        for (int k = 0; k < 40; ++k)
        {
            const auto expected = k < c.restoredPrograms ? ByteArray (128, 77)
                                                         : ByteArray (original.begin() + k * 128, original.begin() + (k + 1) * 128);
            ASSERT_EQ (p.deviceModel.programGroup->getProgram (k), expected) << "size " << c.size << " program " << k;
        }
    }

    VoxletAudioProcessor p;
    const auto programs = p.deviceModel.programGroup->getProgramData();
    const auto editBuffer = p.deviceModel.programGroup->getEditBuffer();
    p.deviceModel.takeStateCodes();

    // A null pointer with a full size is ignored: no program, edit buffer or state code changes.
    p.setStateInformation (nullptr, 5273);

    EXPECT_EQ (p.deviceModel.programGroup->getProgramData(), programs);
    EXPECT_EQ (p.deviceModel.programGroup->getEditBuffer(), editBuffer);
    EXPECT_TRUE (p.deviceModel.takeStateCodes().empty());
}

// The header is not compared: a block of another header or version is read by
// position like any other.
TEST_F (ProcessorState, BankBlocksOfAnotherHeaderOrVersionAreReadByPosition)
{
    const char* headers[] { "Ph_5VoxletBankVersion200", "Ph_5VoxletBankVersion099", "Ph_5VoxletSettingsVersi",
                            "XXXXXXXXXXXXXXXXXXXXXXXX", "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0" };

    for (const auto* header : headers)
    {
        SCOPED_TRACE (header);
        VoxletAudioProcessor p;
        auto block = bankBlockWith (0x9c);
        std::memcpy (block.getData(), header, 24);

        p.setStateInformation (block.getData(), (int) block.getSize());

        for (int k = 0; k < 40; ++k)
            ASSERT_EQ (p.deviceModel.programGroup->getProgram (k), ByteArray (128, 0x9c)) << "program " << k;
    }
}

TEST_F (ProcessorState, ProgramBlockSavesAndRestoresTheCurrentProgram)
{
    VoxletAudioProcessor p;
    p.setCurrentProgram (4);
    p.deviceModel.programGroup->setEditBufferByte (20, 1);

    juce::MemoryBlock block;
    p.getCurrentProgramStateInformation (block);
    // A 28-byte header plus the 128-byte edit buffer.
    ASSERT_EQ (block.getSize(), 156u);
    EXPECT_EQ (juce::String (static_cast<const char*> (block.getData()), 28), "Ph_5VoxletSettingsVersion100");
    EXPECT_EQ (bytesAt (block, 28, 128), p.deviceModel.programGroup->getEditBuffer());
    // Saving this block also copied the edit buffer into the current program, slot 4.
    EXPECT_EQ (p.deviceModel.programGroup->getProgram (4), p.deviceModel.programGroup->getEditBuffer());

    juce::MemoryBlock other (156);
    other.fillWith (12);
    p.deviceModel.takeStateCodes();
    // The block is all 12s, header included, and is still taken. Its last 128 bytes become both
    // the edit buffer and program 4, posting one EditBufferChanged code.
    p.setCurrentProgramStateInformation (other.getData(), 156);
    EXPECT_EQ (p.deviceModel.programGroup->getEditBuffer(), ByteArray (128, 12));
    EXPECT_EQ (p.deviceModel.programGroup->getProgram (4), ByteArray (128, 12));
    EXPECT_EQ (p.deviceModel.takeStateCodes(), (std::vector<int> { StateCode::EditBufferChanged }));
}

TEST_F (ProcessorState, ShortProgramBlocksAreIgnored)
{
    VoxletAudioProcessor p;
    const auto editBuffer = p.deviceModel.programGroup->getEditBuffer();
    juce::MemoryBlock block (155);
    block.fillWith (3);

    // Any size below 156 is ignored, as is a null pointer with the full size; the edit buffer
    // keeps its bytes.
    for (int size : { 0, 1, 28, 100, 155 })
        p.setCurrentProgramStateInformation (block.getData(), size);

    p.setCurrentProgramStateInformation (nullptr, 156);
    EXPECT_EQ (p.deviceModel.programGroup->getEditBuffer(), editBuffer);
}
