/*
 * Builds bank and preset files byte by byte and checks that PresetFileFormat reads their programs
 * back and refuses files too short to hold them. It also checks that the images written from a
 * processor read back the same way. A bank file is a 24-byte header, 40 records of 128 bytes, one
 * more 128-byte block and an index byte: 24 + 5120 + 128 + 1 = 5273.
 */
#include <gtest/gtest.h>
#include "librarian/files/PresetFileFormat.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "LibraryTestRecords.h"

using namespace LibraryTestRecords;

namespace
{
juce::MemoryBlock bankFile (const std::vector<ByteArray>& programs)
{
    auto file = concat ({ text ("Ph_5VoxletBankVersion100"), join (programs), block (record (99)) });
    const juce::uint8 index = 7;
    file.append (&index, 1);
    return file;
}

std::vector<ByteArray> fortyPrograms()
{
    std::vector<ByteArray> programs;
    for (int k = 0; k < 40; ++k)
        programs.push_back (record (k));
    return programs;
}
}

TEST (PresetFileFormat, ABankFileGivesItsFortyPrograms)
{
    const auto programs = fortyPrograms();
    const auto file = bankFile (programs);
    ASSERT_EQ (file.getSize(), 5273u);

    EXPECT_EQ (PresetFileFormat::bankPrograms (file), programs);
    // Cut to 5144 = 24 + 40 * 128 bytes the file still reads, so the trailing block and index byte
    // are not needed.
    EXPECT_EQ (PresetFileFormat::bankPrograms (slice (file, 0, 5144)), programs);
}

TEST (PresetFileFormat, BankFilesUnder5144BytesAreRefused)
{
    const auto file = bankFile (fortyPrograms());

    // Empty, the header alone, the header plus one program, and one byte short of all forty.
    for (size_t size : { (size_t) 0, (size_t) 24, (size_t) 152, (size_t) 5143 })
        EXPECT_EQ (PresetFileFormat::bankPrograms (slice (file, 0, size)), std::nullopt) << size;
}

TEST (PresetFileFormat, APresetFileGivesItsProgram)
{
    const auto program = record (4);
    const auto file = concat ({ text ("Ph_5VoxletSettingsVersion100"), block (program) });
    ASSERT_EQ (file.getSize(), 156u);

    EXPECT_EQ (PresetFileFormat::presetProgram (file), program);
    // The 28 header bytes are not checked: any text of that length reads the same.
    EXPECT_EQ (PresetFileFormat::presetProgram (concat ({ text ("XXXXXXXXXXXXXXXXXXXXXXXXXXXX"), block (program) })), program);

    // Any size below 28 + 128 = 156 gives no program.
    for (size_t size : { (size_t) 0, (size_t) 28, (size_t) 155 })
        EXPECT_EQ (PresetFileFormat::presetProgram (slice (file, 0, size)), std::nullopt) << size;
}

TEST (PresetFileFormat, TheProcessorsBlocksAreTheFilesAndReadBack)
{
    VoxletAudioProcessor processor;
    auto& group = *processor.deviceModel.programGroup;

    for (int k = 0; k < 40; ++k)
        group.setProgramBlock (k, block (record (k + 100)));

    const auto bank = PresetFileFormat::bankImage (processor);
    ASSERT_EQ (bank.getSize(), 5273u);
    EXPECT_BYTES (slice (bank, 0, 24), text ("Ph_5VoxletBankVersion100"));

    const auto programs = PresetFileFormat::bankPrograms (bank);
    ASSERT_TRUE (programs.has_value());
    for (int k = 0; k < 40; ++k)
        EXPECT_EQ ((*programs)[(size_t) k], record (k + 100)) << k;

    const auto preset = PresetFileFormat::presetImage (processor);
    ASSERT_EQ (preset.getSize(), 156u);
    EXPECT_BYTES (slice (preset, 0, 28), text ("Ph_5VoxletSettingsVersion100"));
    // The preset image carries the group's edit buffer, not one of its slots.
    EXPECT_EQ (PresetFileFormat::presetProgram (preset), group.getEditBuffer());
}
