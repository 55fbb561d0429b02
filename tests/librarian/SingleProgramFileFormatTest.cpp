/*
 * Checks the single-program file. image wraps one 128-byte record in a 157-byte system-exclusive
 * message that starts F0 and ends F7. read looks at the first complete F0 to F7 message in a file
 * and returns the record, or nothing. The cases pin which first messages are taken and show that
 * no truncated file yields a record.
 */
#include <gtest/gtest.h>
#include "librarian/files/ProgramGroupFileFormat.h"
#include "librarian/files/SingleProgramFileFormat.h"
#include "engine/programs/SysExPacking.h"
#include "LibraryTestRecords.h"

using namespace LibraryTestRecords;

TEST (SingleProgramFileFormat, TheImageIsTheEditBufferDump)
{
    const auto program = record (5, "Warm Pad", 3);
    const auto file = SingleProgramFileFormat::image (program);

    ASSERT_EQ (file.getSize(), 157u);
    EXPECT_BYTES (slice (file, 0, 4), bytes ({ 0xF0, 0x01, 0x32, 0x03 }));
    EXPECT_EQ (static_cast<const juce::uint8*> (file.getData())[156], 0xF7);
    EXPECT_EQ (SingleProgramFileFormat::read (file), program);
}

TEST (SingleProgramFileFormat, TheFirstMessageCounts)
{
    const auto a = record (1), b = record (2), c = record (3);
    // packSysEx7 gives the same 157-byte message as image: the "no F7" and "no F0" cases cut its
    // last and its first byte.
    const auto editBuffer = SysExPacking::packSysEx7 (c);
    const auto dumps = ProgramGroupFileFormat::image ({ a, b }, 0);
    juce::MemoryBlock rawMessage (128, true);
    static_cast<juce::uint8*> (rawMessage.getData())[0] = 0xF0;
    static_cast<juce::uint8*> (rawMessage.getData())[127] = 0xF7;

    struct Case { const char* what; juce::MemoryBlock file; std::optional<ByteArray> expected; };
    const Case cases[] =
    {
        { "empty",                             {},                                               std::nullopt },
        { "nine bytes with F0 and F7",         bytes ({ 0xF0, 1, 2, 3, 4, 5, 6, 7, 0xF7 }),       std::nullopt },
        { "edit-buffer dump, two dumps",       concat ({ editBuffer, dumps }),                   c },
        { "two dumps",                         dumps,                                            a },
        { "stray bytes before the message",    concat ({ bytes ({ 7, 0xF7, 9 }), editBuffer }),   c },
        { "no F7",                             slice (editBuffer, 0, 156),                       std::nullopt },
        { "no F0",                             slice (editBuffer, 1, 156),                       std::nullopt },
        { "a message of another length first", concat ({ bytes ({ 0xF0, 1, 0xF7 }), editBuffer }), std::nullopt },
        { "a 128-byte message",                rawMessage,                                       ByteArray (static_cast<const juce::uint8*> (rawMessage.getData()),
                                                                                                            static_cast<const juce::uint8*> (rawMessage.getData()) + 128) },
    };

    // Bytes before the first F0 are skipped, but the first complete message decides: one of the
    // wrong length refuses the file rather than being passed over. A group file yields its first
    // program, and a 128-byte message comes back as its own raw bytes.
    for (auto& row : cases)
        EXPECT_EQ (SingleProgramFileFormat::read (row.file), row.expected) << row.what;
}

TEST (SingleProgramFileFormat, EveryTruncationOfAFileIsReadOrRefusedWhole)
{
    const auto program = record (9);
    const auto file = SingleProgramFileFormat::image (program);

    // Every size from 0 to 156 bytes must give nothing, never a partial record.
    for (size_t size = 0; size < file.getSize(); ++size)
        EXPECT_EQ (SingleProgramFileFormat::read (slice (file, 0, size)), std::nullopt) << size;

    EXPECT_EQ (SingleProgramFileFormat::read (file), program);
}
