/*
 * Checks the transfer helpers on their own, with no device or emulator. TransmitPlan maps a kind,
 * source group, start group and step index to the program to send, and gives a plan's length.
 * SysExPacking::programDump must give exactly the bytes the emulator's own builder gives.
 * ProgramWrite::renamedCopy writes a name and category into a 128-byte copy of an edit buffer.
 */
#include <gtest/gtest.h>
#include "editor/transfer/ProgramWrite.h"
#include "editor/transfer/TransmitPlan.h"
#include "engine/programs/ProgramDumpMessage.h"
#include "tests/support/EmulatorMessages.h"

TEST (TransferPlan, TransmitSendsEachProgramOnceToItsDestination)
{
    using Step = TransmitPlan::Step;
    struct Case { int kind, source, start, index; std::optional<Step> expected; };
    // Kind 107 at index 41 gives a step of 1, 1, 1 because 41 = 1 × 40 + 1. Only the last step of
    // a plan, index 39 or 199, carries true.
    const Case cases[]
    {
        { 100, 3, 7, 0,   Step { 3, 7, 0, false } },
        { 100, 3, 7, 39,  Step { 3, 7, 39, true } },
        { 100, 3, 7, 40,  std::nullopt },
        { 100, 3, 7, -1,  std::nullopt },
        { 107, 0, 0, 41,  Step { 1, 1, 1, false } },
        { 107, 0, 0, 199, Step { 4, 4, 39, true } },
        { 107, 0, 0, 200, std::nullopt },
        { 108, 0, 5, 0,   Step { 5, 5, 0, false } },
        { 108, 0, 5, 80,  Step { 7, 7, 0, false } },
        { 108, 0, 5, 199, Step { 9, 9, 39, true } },
        { 0,   0, 0, 0,   std::nullopt },   // a receive sends nothing
        { 100, 10, 2, 0,  std::nullopt },   // no such source group
    };

    for (const auto& c : cases)
        EXPECT_EQ (TransmitPlan::step (c.kind, c.source, c.start, c.index), c.expected)
            << "kind " << c.kind << " start " << c.start << " index " << c.index;

    struct Length { int kind, start, programs; };
    // Kind 107 from group 3 covers groups 3 and 4, which is 80 programs, while 108 from group 5
    // runs through group 9. A start out of range, a source group of 10 or a receive kind gives 0.
    const Length lengths[] { { 100, 9, 40 }, { 107, 0, 200 }, { 107, 3, 80 }, { 108, 5, 200 },
                             { 107, 5, 0 }, { 100, 10, 0 }, { 9, 0, 0 }, { 108, -1, 0 } };

    for (const auto& l : lengths)
        EXPECT_EQ (TransmitPlan::length (l.kind, l.start), l.programs) << "kind " << l.kind << " start " << l.start;
}

TEST (TransferPlan, ProgramDumpIsWhatTheInstrumentReads)
{
    EmulatorPacking::Record record {};

    // i × 37 + 0x81 makes the bytes vary, many with the high bit set, so any packing that loses or
    // moves bits shows up in the comparison.
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (juce::uint8) (i * 37 + 0x81);

    const auto sent = SysExPacking::programDump (6, 33, ByteArray (record.begin(), record.end()));
    const auto* bytes = static_cast<const juce::uint8*> (sent.getData());

    EXPECT_EQ (EmulatorMessages::Bytes (bytes, bytes + sent.getSize()), EmulatorMessages::programDump (6, 33, record));
}

TEST (TransferPlan, WrittenProgramCarriesNameAndCategory)
{
    ByteArray editBuffer (128);

    // 200 - i differs at every index, so a byte copied to the wrong place fails the check below.
    for (size_t i = 0; i < editBuffer.size(); ++i)
        editBuffer[i] = (juce::uint8) (200 - i);

    struct Case { juce::String name; int category; const char* bytes; int storedCategory; };
    const Case cases[]
    {
        { "Warm Pad",               3, "Warm Pad        ", 3 },
        { "A Name Far Too Long!",  19, "A Name Far Too L", 19 },
        { "",                      25, "                ", 25 },   // the "*/*" items of the menu
        { "Tab\there",             -4, "Tab here        ", 0 },
    };

    for (const auto& c : cases)
    {
        const auto record = ProgramWrite::renamedCopy (editBuffer, c.name, c.category);
        ASSERT_EQ (record.size(), 128u);
        // The name sits in bytes 65 to 80, cut to 16 characters or padded with spaces.
        EXPECT_EQ (juce::String::fromUTF8 ((const char*) record.data() + 65, 16), c.bytes);
        EXPECT_EQ (record[93], c.storedCategory);

        for (size_t i = 0; i < 128; ++i)
        {
            // Apart from the name field and category byte 93, every byte must be copied from the
            // edit buffer unchanged.
            if (i < 65 || (i > 80 && i != 93))
            {
                ASSERT_EQ (record[i], editBuffer[i]) << "byte " << i;
            }
        }
    }

    // A 94-byte buffer filled with 1s still gives a full 128-byte record.
    EXPECT_EQ (ProgramWrite::renamedCopy (ByteArray (94, 1), "x", 2).size(), 128u);
}
