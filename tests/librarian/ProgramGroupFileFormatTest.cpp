/*
 * Checks how ProgramGroupFileFormat writes programs as a run of 159-byte dumps and how findDumps
 * scans any bytes for them. Each dump is F0 and five header bytes ending in the group and slot,
 * then a 152-byte packed record, then F7 at offset 158. records() turns each found dump into 128
 * bytes. The inputs include stray bytes, other messages, cut files, overlapping candidates and
 * random data.
 */
#include <gtest/gtest.h>
#include "librarian/files/ProgramGroupFileFormat.h"
#include "engine/programs/SysExPacking.h"
#include "LibraryTestRecords.h"

using namespace LibraryTestRecords;

namespace
{
juce::MemoryBlock dumpOf (const ByteArray& program, int group = 0, int slot = 0)
{
    // Written as a one-program image, then byte 5, the slot, is overwritten, so a dump can claim
    // any slot.
    auto dump = ProgramGroupFileFormat::image ({ program }, group);
    static_cast<juce::uint8*> (dump.getData())[5] = (juce::uint8) slot;
    return dump;
}

juce::MemoryBlock editBufferDumpOf (const ByteArray& program)
{
    return SysExPacking::packSysEx7 (program);
}
}

TEST (ProgramGroupFileFormat, TheImageIsOneProgramDumpPerProgram)
{
    const auto a = record (1), b = record (2);
    const auto file = ProgramGroupFileFormat::image ({ a, b }, 3);
    ASSERT_EQ (file.getSize(), 2u * 159);

    auto* bytes = static_cast<const juce::uint8*> (file.getData());
    // The group byte stays 3 while the slot byte counts 0, 1 through the image.
    EXPECT_BYTES (slice (file, 0, 6), LibraryTestRecords::bytes ({ 0xF0, 0x01, 0x32, 0x02, 3, 0 }));
    EXPECT_EQ (bytes[158], 0xF7);
    EXPECT_BYTES (slice (file, 159, 6), LibraryTestRecords::bytes ({ 0xF0, 0x01, 0x32, 0x02, 3, 1 }));
    EXPECT_EQ (bytes[317], 0xF7);

    const auto packed = SysExPacking::pack (a.data(), a.size());
    EXPECT_BYTES (slice (file, 6, 152), juce::MemoryBlock (packed.data(), packed.size()));
}

TEST (ProgramGroupFileFormat, DumpsAreFoundWhereverTheyLie)
{
    const auto a = record (1), b = record (2), c = record (3);
    const auto da = dumpOf (a), db = dumpOf (b, 4, 17), dc = dumpOf (c);

    struct Case { const char* what; juce::MemoryBlock file; std::vector<ByteArray> expected; };
    // A nine-byte F0 to F7 message, a packSysEx7 edit-buffer message and a 158-byte piece each
    // yield nothing. Found dumps keep file order whatever their group and slot bytes say.
    const Case cases[] =
    {
        { "empty",                            {},                                                        {} },
        { "nine bytes with F0 and F7",        bytes ({ 0xF0, 1, 2, 3, 4, 5, 6, 7, 0xF7 }),                {} },
        { "one dump",                         da,                                                        { a } },
        { "edit-buffer dump, two dumps",      concat ({ editBufferDumpOf (c), da, db }),                 { a, b } },
        { "stray bytes around and between",   concat ({ bytes ({ 1, 2, 0xF7 }), da, bytes ({ 0xF0, 5 }), db, bytes ({ 9 }) }), { a, b } },
        { "last dump cut short",              concat ({ da, db, slice (dc, 0, 158) }),                   { a, b } },
        { "group and slot bytes ignored",     concat ({ db, da }),                                       { b, a } },
        { "a 158-byte message only",          slice (da, 0, 158),                                        {} },
    };

    for (auto& row : cases)
    {
        const auto dumps = ProgramGroupFileFormat::findDumps (row.file);
        EXPECT_EQ ((size_t) dumps.count, row.expected.size()) << row.what;
        // bytes holds exactly count whole dumps of 159 bytes each.
        EXPECT_EQ (dumps.bytes.getSize(), row.expected.size() * 159) << row.what;
        EXPECT_BYTES (ProgramGroupFileFormat::records (dumps), join (row.expected)) << row.what;
    }
}

TEST (ProgramGroupFileFormat, ADumpNeverStartsInsideADumpAlreadyTaken)
{
    // Byte 6 of the first dump is F0 and the byte 158 places later is F7: taken
    // as a dump only if the scan restarted inside the first dump.
    auto first = dumpOf (record (1));
    auto file = concat ({ first, dumpOf (record (2)) });
    // 168 = 10 + 158, so bytes 10 to 168 form a 159-byte span that starts inside the first dump
    // and ends inside the second.
    static_cast<juce::uint8*> (file.getData())[10] = 0xF0;
    static_cast<juce::uint8*> (file.getData())[168] = 0xF7;

    EXPECT_EQ (ProgramGroupFileFormat::findDumps (file).count, 2);
}

TEST (ProgramGroupFileFormat, EveryTruncationYieldsTheWholeDumpsBeforeTheCut)
{
    std::vector<ByteArray> programs { record (1), record (2), record (3) };
    const auto file = ProgramGroupFileFormat::image (programs, 0);

    for (size_t size = 0; size <= file.getSize(); ++size)
    {
        // Each whole 159 bytes before the cut counts once, and a partial tail counts nothing.
        const auto whole = size <= 9 ? 0 : size / 159;
        EXPECT_EQ ((size_t) ProgramGroupFileFormat::findDumps (slice (file, 0, size)).count, whole) << size;
    }
}

TEST (ProgramGroupFileFormat, EveryImageReadsBackByteForByte)
{
    std::vector<ByteArray> programs;
    // Categories 0 to 19 repeat, so forty differing records make the round trip.
    for (int k = 0; k < 40; ++k)
        programs.push_back (record (k, "Group Program", k % 20));

    const auto file = ProgramGroupFileFormat::image (programs, 2);
    EXPECT_BYTES (ProgramGroupFileFormat::records (ProgramGroupFileFormat::findDumps (file)), join (programs));
}

TEST (ProgramGroupFileFormat, AGroupOfMoreThanFortyDumpsFillsAtMostFortyPrograms)
{
    std::vector<ByteArray> programs;
    for (int k = 0; k < 45; ++k)
        programs.push_back (record (k));

    const auto records = ProgramGroupFileFormat::records (ProgramGroupFileFormat::findDumps (ProgramGroupFileFormat::image (programs, 0)));
    ASSERT_EQ (records.getSize(), 45u * 128);

    // firstRecords keeps at most the first 40 records, 40 * 128 bytes.
    const auto forty = ProgramGroupFileFormat::firstRecords (records, 40);
    EXPECT_BYTES (forty, slice (records, 0, 40 * 128));
    // From 3 * 128 + 5 bytes the five trailing bytes are dropped and three whole records kept.
    EXPECT_BYTES (ProgramGroupFileFormat::firstRecords (slice (records, 0, 3 * 128 + 5), 40), slice (records, 0, 3 * 128));
}

TEST (ProgramGroupFileFormat, RandomBytesNeverReadPastTheEnd)
{
    // A fixed seed makes every run use the same bytes.
    juce::Random random (1234);

    for (int round = 0; round < 200; ++round)
    {
        juce::MemoryBlock file ((size_t) random.nextInt (2000));
        for (size_t i = 0; i < file.getSize(); ++i)
            static_cast<juce::uint8*> (file.getData())[i] = (juce::uint8) (random.nextBool() ? 0xF0 + random.nextInt (8) : random.nextInt (256));

        const auto dumps = ProgramGroupFileFormat::findDumps (file);
        // Each counted dump yields exactly 128 bytes.
        EXPECT_EQ (ProgramGroupFileFormat::records (dumps).getSize(), (size_t) dumps.count * 128);
    }
}
