/*
 * Checks how a program record's name bytes become display text and how its category byte is read,
 * including records too short to hold them.
 */
#include "engine/programs/ProgramDisplayName.h"

#include <gtest/gtest.h>

namespace
{
// Writes the name bytes from ProgramRecord::nameOffset onward into a zeroed record and drops those
// that fall past size, so short records can be built.
ByteArray recordWithName (std::initializer_list<int> nameBytes, size_t size = ProgramRecord::size)
{
    ByteArray record (size, 0);
    size_t i = ProgramRecord::nameOffset;

    for (auto b : nameBytes)
        if (i < size)
            record[i++] = (juce::uint8) b;

    return record;
}
}

TEST (ProgramDisplayName, ShowsPrintableBytesAndBlanksForTheRest)
{
    struct Case { std::initializer_list<int> bytes; size_t size; const char* expected; };

    // Every byte outside 32 to 126, including 0, 127 and 128 and up, becomes one space, so the
    // text keeps the name's length. A 68-byte record leaves room for only three name bytes.
    const Case cases[] =
    {
        { { 'B', 'r', 'a', 's', 's', ' ', '1' },                       128, "Brass 1" },
        { { 'A', 0, 'B' },                                             128, "A B" },          // not cut at 0
        { { 'A', 31, 'B', 127, 'C', 128, 'D', 255, 'E' },              128, "A B C D E" },
        { { ' ', '~', '!' },                                           128, " ~!" },          // 32 and 126 kept
        { { 'X', 'X', 'X', 'X', 'X', 'X', 'X', 'X',
            'X', 'X', 'X', 'X', 'X', 'X', 'X', 'Y', 'Z' },             128, "XXXXXXXXXXXXXXXY" }, // 16 characters
        { { 'S', 'h', 'o', 'r', 't' },                                  68, "Sho" },          // record ends inside the name
        { {},                                                            0, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ProgramDisplayName::fromRecord (recordWithName (c.bytes, c.size)), c.expected);
}

TEST (ProgramDisplayName, CategoryIsByte93OrZeroWhenMissing)
{
    ByteArray record (ProgramRecord::size, 0);
    record[93] = 23;
    EXPECT_EQ (ProgramDisplayName::categoryOf (record), 23);
    record[93] = 255;
    EXPECT_EQ (ProgramDisplayName::categoryOf (record), 255);

    // Byte 93 exists up to a size of 94; at 93 bytes or fewer the category reads as 0.
    record.resize (94);
    EXPECT_EQ (ProgramDisplayName::categoryOf (record), 255);
    record.resize (93);
    EXPECT_EQ (ProgramDisplayName::categoryOf (record), 0);
    EXPECT_EQ (ProgramDisplayName::categoryOf ({}), 0);
}
