/*
 * Checks the built-in factory program data: a 25626-byte blob with 13-byte text markers around
 * five groups of 5120 bytes, each group holding forty 128-byte program records. factoryGroup
 * returns one group's slice, or 5120 zeros for an index outside 0 to 4. Further tests check known
 * names, every captioned byte against the bounds in ProgramParameterTable, the uniqueness of
 * names, and the exact contents of the basic program.
 */
#include <gtest/gtest.h>
#include "engine/parameters/ProgramParameterTable.h"
#include "engine/programs/FactoryPrograms.h"
#include "engine/programs/ProgramNameCoding.h"

namespace
{
// A program's name is the 16 bytes at offset 65 of its 128-byte record, decoded and stripped of
// trailing spaces.
juce::String nameOf (int group, int program)
{
    const auto bytes = FactoryPrograms::factoryGroup (group);
    return ProgramNameCoding::decodeBytes (bytes.data() + program * 128 + 65, 16).trimEnd();
}
}

TEST (FactoryPrograms, LayoutAndMarkers)
{
    // 13 + 5 * 5120 + 13 = 25626.
    ASSERT_EQ (FactoryPrograms::factoryProgramDataSize(), 25626);
    const auto* data = reinterpret_cast<const char*> (FactoryPrograms::factoryProgramData());
    EXPECT_EQ (juce::String (data, 13), "Dorzr05 Data>");
    EXPECT_EQ (juce::String (data + 25613, 13), "<Dorzr05 Data");

    for (int j = 0; j < 5; ++j)
        EXPECT_EQ (0, std::memcmp (FactoryPrograms::factoryGroup (j).data(), data + 13 + 5120 * j, 5120)) << j;

    // An out-of-range group comes back as zeros rather than failing.
    EXPECT_EQ (FactoryPrograms::factoryGroup (5), ByteArray (5120, 0));
    EXPECT_EQ (FactoryPrograms::factoryGroup (-1), ByteArray (5120, 0));
}

TEST (FactoryPrograms, GroupsStartWithTheirKnownNames)
{
    const char* group0[] { "It's a Dorizar 5", "After Ringer", "Forever Keys", "Funk Bass II", "Formant Seraphim" };
    const char* group4[] { "BRASS", "LOW STRINGS", "MUTED CLAVINET", "PERCUSSIVE E PIANO" };

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (nameOf (0, i), group0[i]);

    // Names are decoded from 16 bytes, so longer expected names are cut first: "PERCUSSIVE E
    // PIANO" compares as "PERCUSSIVE E PIA".
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (nameOf (4, i), juce::String (group4[i]).substring (0, 16).trimEnd());
}

TEST (FactoryPrograms, EveryRecordIsInRangeWithUniqueNames)
{
    ProgramParameterTable table;
    juce::StringArray names;

    for (int g = 0; g < 5; ++g)
    {
        const auto group = FactoryPrograms::factoryGroup (g);

        for (int p = 0; p < 40; ++p)
        {
            const auto* record = group.data() + p * 128;

            for (int b = 0; b < 128; ++b)
            {
                // Bytes without a caption have no range to check; byte 93 is checked separately
                // below and must be 0.
                if (table.getCaption (b).isEmpty() || b == 93)
                    continue;

                EXPECT_GE (record[b], table.getMinimum (b)) << "group " << g << " program " << p << " byte " << b;
                EXPECT_LE (record[b], table.getMaximum (b)) << "group " << g << " program " << p << " byte " << b;
            }

            EXPECT_EQ (record[93], 0);

            // Bytes 94 to 127 must all be zero.
            for (int b = 94; b < 128; ++b)
                EXPECT_EQ (record[b], 0) << "byte " << b;

            // Here the name field is read as 20 raw characters, and each must be printable ASCII.
            const auto name = juce::String (reinterpret_cast<const char*> (record + 65), 20);
            EXPECT_TRUE (name.containsOnly (" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~")) << name;
            EXPECT_FALSE (name.trim().isEmpty());
            names.add (name.trimEnd());
        }
    }

    const auto count = names.size();
    names.removeDuplicates (true);
    // removeDuplicates (true) ignores case, so names differing only in case also count as
    // duplicates.
    EXPECT_EQ (names.size(), count) << "factory names are unique";
}

TEST (FactoryPrograms, BasicProgram)
{
    const auto& basic = FactoryPrograms::basicProgram();
    ASSERT_EQ (basic.size(), 128u);
    EXPECT_EQ (juce::String (reinterpret_cast<const char*> (basic.data() + 65), 20), "Basic Program       ");

    // Byte index and value of each non-zero parameter byte of the basic program; apart from bytes
    // 55 to 62 and the name, every other byte is zero.
    const std::pair<int, int> set[] { { 0, 48 }, { 1, 48 }, { 3, 1 }, { 8, 63 }, { 9, 63 }, { 12, 1 }, { 14, 120 },
                                      { 17, 120 }, { 20, 1 }, { 21, 86 }, { 24, 1 }, { 27, 1 }, { 45, 29 }, { 46, 29 },
                                      { 47, 100 }, { 48, 100 }, { 49, 16 }, { 50, 16 }, { 51, 1 }, { 63, 127 },
                                      { 64, 127 }, { 86, 6 }, { 88, 127 } };
    ByteArray expected (128, 0);

    for (auto [byte, value] : set)
        expected[(size_t) byte] = (juce::uint8) value;

    for (int b = 55; b <= 62; ++b)
        expected[(size_t) b] = 127;

    // The name bytes are copied from the basic program itself, so this comparison checks only the
    // parameter bytes; the name is checked above.
    std::copy (basic.begin() + 65, basic.begin() + 85, expected.begin() + 65);
    EXPECT_EQ (basic, expected);
}
