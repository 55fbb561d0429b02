/*
 * Checks ProgramParameterTable against a separately written row for each of the 128 program bytes,
 * first on the raw columns and then through the checked getters. It also checks the host parameter
 * mapping in both directions, the receive map from NRPN number to byte, the fallback values for
 * out-of-range reads, and that rebuilding the control layout gives the same arrays again.
 * Read-only tests share one static table. The rebuild test changes the table, so it makes its own.
 */
#include <gtest/gtest.h>
#include "engine/parameters/ProgramParameterTable.h"
#include "tests/support/HostParameterNames.h"

#include <climits>

namespace
{
    // The program record's bytes as the instrument documents them, written out
    // independently of the table's own data.
    struct ExpectedRow
    {
        // The program byte this row describes; rows are listed in byte order and the value also
        // serves as the index into every column.
        int byte;
        const char* caption;
        // hostIndex is -1 for a byte with no host parameter of its own.
        int section, displayKind, minimum, maximum, hostIndex;   // the host name is HostParameterNames::names[hostIndex]
        // Raw layout columns in the order they are listed here; getControlBounds is checked later
        // as Rectangle (x, y, width, height), which is a different order.
        int x, controlKind, y, width, height;
    };

    // Exactly 128 rows, asserted below. Byte 100 has maximum 399 and hostIndex -1, yet host index
    // 0 maps to it; the program-number tests below check that case on its own.
    const ExpectedRow expectedRows[] =
    {
        {   0, "FREQUENCY",           1, 13,  0, 120,  2,  25,     3,    12, 66, 60 },
        {   1, "FREQUENCY",           2, 13,  0, 120,  3,  25,     3,    12, 66, 60 },
        {   2, "FINE",                2, 21,  0, 120,  4, 110,     3,    12, 66, 60 },
        {   3, "SHAPE SAWTOOTH",      1, 12,  0,   1,  5, 116,   103,    29, 26, 35 },
        {   4, "SHAPE PULSE",         1, 12,  0,   1,  6, 164,   103,    29, 26, 35 },
        {   5, "SHAPE SAWTOOTH",      2, 12,  0,   1,  7, 199,   103,    29, 26, 35 },
        {   6, "SHAPE TRIANGLE",      2, 12,  0,   1,  8, 247,   103,    29, 26, 35 },
        {   7, "SHAPE PULSE",         2, 12,  0,   1,  9, 295,   103,    29, 26, 35 },
        {   8, "PULSE WIDTH",         1,  0,  0, 120, 10, 218,     3,    12, 66, 60 },
        {   9, "PULSE WIDTH",         2,  0,  0, 120, 11, 349,     3,    12, 66, 60 },
        {  10, "SYNC",                1, 12,  0,   1, 12, 308,   103,    29, 26, 35 },
        {  11, "LOW FREQ",            2, 12,  0,   1, 13, 440,   103,    29, 26, 35 },
        {  12, "KEYBOARD",            2, 12,  0,   1, 14, 488,   103,    29, 26, 35 },
        {  13, "RATE",                8,  0,  0, 120, 15,  25,     3,    12, 66, 60 },
        {  14, "MIX OSC A",           4,  0,  0, 120, 16,  25,     3,    12, 66, 60 },
        {  15, "MIX OSC B",           4,  0,  0, 120, 17, 110,     3,    12, 66, 60 },
        {  16, "MIX NOISE",           4,  0,  0, 120, 18, 195,     3,    12, 66, 60 },
        {  17, "FILTER CUTOFF",      11,  0,  0, 120, 19,  79,     3,    12, 66, 60 },
        {  18, "FILTER RESONANCE",   11,  0,  0, 120, 20, 164,     3,    12, 66, 60 },
        {  19, "FILTER KEYBOARD",    11, 70,  0,   2, 21, 338,   111,    29, 26, 35 },
        {  20, "REV",                11, 12,  0,   1, 22,  26,   110,    29, 26, 35 },
        {  21, "LFO FREQUENCY",       7,  0,  0, 120, 23, 103,     3,    12, 66, 60 },
        {  22, "LFO INITIAL AMT",     7,  0,  0, 120, 24,  20,     3,    12, 66, 60 },
        {  23, "LFO SHAPE SAW",       7, 12,  0,   1, 25, 193,   103,    29, 26, 35 },
        {  24, "LFO SHAPE TRI",       7, 12,  0,   1, 26, 241,   103,    29, 26, 35 },
        {  25, "LFO SHAPE SQR",       7, 12,  0,   1, 27, 289,   103,    29, 26, 35 },
        {  26, "WHEEL SRC MIX",       6,  0,  0, 120, 28,  20,     3,    12, 66, 60 },
        {  27, "WHEEL FREQ A",        6, 12,  0,   1, 29,  97,   103,    29, 26, 35 },
        {  28, "WHEEL FREQ B",        6, 12,  0,   1, 30, 145,   103,    29, 26, 35 },
        {  29, "WHEEL PW A",          6, 12,  0,   1, 31, 193,   103,    29, 26, 35 },
        {  30, "WHEEL PW B",          6, 12,  0,   1, 32, 241,   103,    29, 26, 35 },
        {  31, "FILTER",              6, 12,  0,   1, 33, 289,   103,    29, 26, 35 },
        {  32, "FILTER",              5,  0,  0, 120, 34,  20,     3,    12, 66, 60 },
        {  33, "OSC B",               5,  0,  0, 120, 35, 103,     3,    12, 66, 60 },
        {  34, "FREQ A",              5, 12,  0,   1, 36, 193,   103,    29, 26, 35 },
        {  35, "PW A",                5, 12,  0,   1, 37, 241,   103,    29, 26, 35 },
        {  36, "FILTER",              5, 12,  0,   1, 38, 289,   103,    29, 26, 35 },
        {  37, "VINTAGE",            10,  0,  0, 120, 39,  20,     3,    12, 66, 60 },
        {  38, "AFTERTOUCH FILTER",  14, 12,  0,   1, 40, 104,   102,    29, 13, 35 },
        {  39, "AFTERTOUCH LFO",     14, 12,  0,   1, 41, 118,   104,    29, 13, 35 },
        {  40, "FILTER ENV AMT",     11,  0,  0, 120, 42, 248,     3,    12, 66, 60 },
        {  41, "VELOCITY FILTER",    14, 12,  0,   1, 43,  22,   102,    29, 13, 35 },
        {  42, "VELOCITY AMP",       14, 12,  0,   1, 44,  36,   104,    29, 13, 35 },
        {  43, "ATTACK",             12,  0,  0, 120, 45,  38,     3,    12, 66, 60 },
        {  44, "ATTACK",              3,  0,  0, 120, 46,  34,     3,    12, 66, 60 },
        {  45, "DECAY",              12,  0,  0, 120, 47, 122,     3,    12, 66, 60 },
        {  46, "DECAY",               3,  0,  0, 120, 48, 118,     3,    12, 66, 60 },
        {  47, "SUSTAIN",            12,  0,  0, 120, 49, 206,     3,    12, 66, 60 },
        {  48, "SUSTAIN",             3,  0,  0, 120, 50, 202,     3,    12, 66, 60 },
        {  49, "RELEASE",            12,  0,  0, 120, 51, 290,     3,    12, 66, 60 },
        {  50, "RELEASE",             3,  0,  0, 120, 52, 286,     3,    12, 66, 60 },
        {  51, "RELEASE",            13, 12,  0,   1, 53,  52,   103,    29, 26, 35 },
        {  52, "UNISON",              9, 12,  0,   1, 54,  17,   103,    29, 26, 35 },
        {  53, "VOICE COUNT",         9, 20,  0,   6, 55,   0, 65535, 65504, 36, 36 },
        {  54, "DETUNE",              9,  0,  0, 120, 56,   0, 65535, 65504, 36, 36 },
        {  55, "NOTE 1",             18,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  56, "NOTE 2",             18,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  57, "NOTE 3",             18,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  58, "NOTE 4",             18,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  59, "NOTE 5",             18,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  60, "NOTE 6",             18,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  61, "NOTE 7",             18,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  62, "NOTE 8",             18,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  63, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        {  64, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        {  65, "Name Char 1",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  66, "Name Char 2",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  67, "Name Char 3",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  68, "Name Char 4",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  69, "Name Char 5",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  70, "Name Char 6",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  71, "Name Char 7",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  72, "Name Char 8",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  73, "Name Char 9",         0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  74, "Name Char 10",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  75, "Name Char 11",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  76, "Name Char 12",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  77, "Name Char 13",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  78, "Name Char 14",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  79, "Name Char 15",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  80, "Name Char 16",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  81, "Name Char 17",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  82, "Name Char 18",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  83, "Name Char 19",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  84, "Name Char 20",        0,  0, 20, 127, -1,   0, 65535, 65520,  0,  0 },
        {  85, "Q COMP",              0,  0,  0,   1, -1, 438,   103,    29, 26, 35 },
        {  86, "P. B. RANGE",        17,  0,  0, 127, 57,   0, 65535, 65504, 36, 36 },
        {  87, "UNISON ASSIGN",       9,  0,  0, 127, 58,   0, 65535, 65504, 36, 36 },
        {  88, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        {  89, "VOLUME",             13,  0,  0, 127,  1, 160,     3,    12, 66, 60 },
        {  90, "LINKED PROG H",      17,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  91, "LINKED PROG L",      17,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  92, "SPLIT POINT",        17,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  93, "LINKED PROG L",      17,  0,  0, 127, -1,   0, 65535, 65504, 36, 36 },
        {  94, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        {  95, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        {  96, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        {  97, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        {  98, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        {  99, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 100, "",                    0,  0,  0, 399, -1,   0, 65535, 65520,  0,  0 },
        { 101, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 102, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 103, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 104, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 105, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 106, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 107, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 108, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 109, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 110, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 111, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 112, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 113, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 114, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 115, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 116, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 117, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 118, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 119, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 120, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 121, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 122, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 123, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 124, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 125, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 126, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
        { 127, "",                    0,  0,  0,   0, -1,   0, 65535, 65520,  0,  0 },
    };

    // A function-local static is built on first use and then shared; being const, no test can
    // change what the others read.
    const ProgramParameterTable& table()
    {
        static const ProgramParameterTable instance;
        return instance;
    }
}

TEST (ProgramParameterTable, EveryRowMatchesTheInstrumentsTable)
{
    const auto& t = table();
    // The counts are asserted first so that a short column stops the test instead of being indexed
    // past its end in the loop.
    ASSERT_EQ (std::size (expectedRows), 128u);
    ASSERT_EQ (t.captions.size(), 128);
    ASSERT_EQ (t.maximum.size(), 128);
    ASSERT_EQ (t.controlKind.size(), 128);

    for (const auto& row : expectedRows)
    {
        SCOPED_TRACE ("byte " + std::to_string (row.byte));
        const auto b = (size_t) row.byte;

        EXPECT_EQ (t.captions[row.byte], juce::String (row.caption));
        EXPECT_EQ (t.sectionId[b], row.section);
        EXPECT_EQ (t.displayKind[b], row.displayKind);
        EXPECT_EQ (t.minimum[b], row.minimum);
        // The maximum column holds floats, so the integer from the row is converted before
        // comparing.
        EXPECT_EQ (t.maximum[row.byte], (float) row.maximum);

        EXPECT_EQ (t.controlX[row.byte], row.x);
        EXPECT_EQ (t.controlY[row.byte], row.y);
        EXPECT_EQ (t.controlWidth[row.byte], row.width);
        EXPECT_EQ (t.controlHeight[row.byte], row.height);
        EXPECT_EQ (t.controlKind[row.byte], row.controlKind);

        // A mapped byte is checked both ways: hostMap from host index to byte, reverseHostMap from
        // byte to host index, and getHostIndexOfCode, which must agree with both.
        if (row.hostIndex >= 0)
        {
            EXPECT_EQ (t.hostParameterNames[row.hostIndex], juce::String (HostParameterNames::names[row.hostIndex]));
            EXPECT_EQ (t.hostMap[(size_t) row.hostIndex], row.byte);
            EXPECT_EQ (t.reverseHostMap[b], row.hostIndex);
            EXPECT_EQ (t.getHostIndexOfCode (row.byte), row.hostIndex);
        }
        else
        {
            // An unmapped byte holds 0 in reverseHostMap, the same value as host index 0.
            EXPECT_EQ (t.reverseHostMap[b], 0);

            // So getHostIndexOfCode must tell the two apart: it returns 0 only for
            // programNumberCode and -1 for every other unmapped byte.
            const auto expectedHostIndex = row.byte == ProgramParameterTable::programNumberCode ? 0 : -1;
            EXPECT_EQ (t.getHostIndexOfCode (row.byte), expectedHostIndex);
        }
    }
}

TEST (ProgramParameterTable, ProgramNumberIsHostParameterZero)
{
    const auto& t = table();
    // 59 names: index 0 for the program, plus host indices 1 to 58 from the rows.
    ASSERT_EQ (t.hostParameterNames.size(), 59);
    EXPECT_EQ (t.hostParameterNames[0], "PROGRAM");
    EXPECT_EQ (t.hostMap[0], 100);
    EXPECT_EQ (t.reverseHostMap[100], 0);
    EXPECT_EQ (t.getHostIndexOfCode (100), 0);
    EXPECT_EQ (t.getMaximum (100), 399.0f);
}

TEST (ProgramParameterTable, EdgeCasesOfTheTable)
{
    const auto& t = table();
    // Host names are not always the captions: byte 18's caption has no trailing blank, but its
    // host name does.
    EXPECT_EQ (t.hostParameterNames[20], "FILTER RESONANCE ");
    // Host indices do not follow byte order near the end: bytes 86, 87 and 89 map to 57, 58 and 1,
    // while byte 55 has none.
    EXPECT_EQ (t.reverseHostMap[86], 57);
    EXPECT_EQ (t.reverseHostMap[87], 58);
    EXPECT_EQ (t.reverseHostMap[89], 1);
    EXPECT_EQ (t.reverseHostMap[55], 0);

    // Only the twenty name-character bytes, 65 to 84, have a minimum other than zero.
    for (int b = 0; b < 128; ++b)
        EXPECT_EQ (t.getMinimum (b), b >= 65 && b <= 84 ? 20 : 0) << "byte " << b;

    // Byte 19 is the only row with display kind 70, maximum 2 and control kind 111.
    EXPECT_EQ (t.getDisplayKind (19), 70);
    EXPECT_EQ (t.getMaximum (19), 2.0f);
    EXPECT_EQ (t.getControlKind (19), 111);

    // A byte can have a host parameter and still have no on-screen control.
    EXPECT_EQ (t.getHostIndexOfCode (53), 55);
    EXPECT_EQ (t.getControlKind (53), ProgramParameterTable::noControl);

    // The receive map is the identity, so NRPN 17 reaches byte 17, whose caption is then read.
    EXPECT_EQ (t.getReceiveMapEntry (17), 17);
    EXPECT_EQ (t.getCaption (t.getReceiveMapEntry (17)), "FILTER CUTOFF");
}

TEST (ProgramParameterTable, UpperHalvesOfTheByteColumnsAreZero)
{
    const auto& t = table();

    // The byte columns have 256 entries, but only the first 128 are filled from rows; the rest
    // must stay zero.
    for (size_t n = 128; n < 256; ++n)
    {
        EXPECT_EQ (t.displayKind[n], 0);
        EXPECT_EQ (t.sectionId[n], 0);
        EXPECT_EQ (t.minimum[n], 0);
        EXPECT_EQ (t.reverseHostMap[n], 0);
    }

    // hostMap also has 256 entries, and only the first 59 are used.
    for (size_t h = 59; h < 256; ++h)
        EXPECT_EQ (t.hostMap[h], 0);
}

TEST (ProgramParameterTable, ReceiveMapAddressesByteNForNrpnN)
{
    const auto& t = table();
    // 100 entries, one for each NRPN number from 0 to 99; each maps to the byte with the same
    // number.
    ASSERT_EQ (t.receiveMap.size(), 100);

    for (int n = 0; n < 100; ++n)
        EXPECT_EQ (t.getReceiveMapEntry (n), n);
}

TEST (ProgramParameterTable, UnmappedCodesHaveNoHostIndex)
{
    // Reverse-map entries of 0 mean "none"; only the program number reaches host index 0.
    const auto& t = table();

    // Includes bytes mapped to nothing (55 to 65, 84, 85, 88, 90 to 99), bytes in the zeroed upper
    // half (158, 255), and values outside every column, down to INT_MIN and up to INT_MAX.
    for (auto code : { 55, 62, 63, 64, 65, 84, 85, 88, 90, 93, 94, 99, 101, 127, 158, 255, -1, INT_MIN, INT_MAX })
        EXPECT_EQ (t.getHostIndexOfCode (code), -1) << "code " << code;
}

TEST (ProgramParameterTable, ReadsOutsideTheColumnsGiveTheFallback)
{
    const auto& t = table();

    // 128 and 255 still lie inside the 256-entry byte columns; the other values lie outside every
    // column, and both kinds must give the fallback.
    for (auto n : { -1, 128, 255, 256, 1000, INT_MIN, INT_MAX })
    {
        SCOPED_TRACE ("index " + std::to_string (n));
        EXPECT_TRUE (t.getCaption (n).isEmpty());
        EXPECT_EQ (t.getSectionId (n), 0);
        EXPECT_EQ (t.getDisplayKind (n), 0);
        EXPECT_EQ (t.getMinimum (n), 0);
        EXPECT_EQ (t.getMaximum (n), 0.0f);
        EXPECT_EQ (t.getControlKind (n), 0);
        EXPECT_TRUE (t.getControlBounds (n).isEmpty());
        // The fallback bounds are empty and also sit at the origin, so a caller cannot get a stray
        // position from them.
        EXPECT_EQ (t.getControlBounds (n).getPosition(), juce::Point<int>());
    }

    for (auto h : { -1, 59, 256, INT_MIN, INT_MAX })
    {
        SCOPED_TRACE ("host index " + std::to_string (h));
        EXPECT_TRUE (t.getHostParameterName (h).isEmpty());
        // Out of range, getHostMapEntry gives -1, not the 0 held in hostMap's unused tail.
        EXPECT_EQ (t.getHostMapEntry (h), -1);
    }

    // The fallback 0 is also the valid entry for NRPN 0, so the return value alone cannot show
    // whether the number was in range.
    for (auto n : { -1, 100, 127, INT_MIN, INT_MAX })
        EXPECT_EQ (t.getReceiveMapEntry (n), 0) << "nrpn " << n;
}

TEST (ProgramParameterTable, CheckedReadsGiveTheInstrumentsTable)
{
    const auto& t = table();

    for (const auto& row : expectedRows)
    {
        SCOPED_TRACE ("byte " + std::to_string (row.byte));
        const auto b = row.byte;

        EXPECT_EQ (t.getCaption (b), juce::String (row.caption));
        EXPECT_EQ (t.getSectionId (b), row.section);
        EXPECT_EQ (t.getDisplayKind (b), row.displayKind);
        EXPECT_EQ (t.getMinimum (b), row.minimum);
        EXPECT_EQ (t.getMaximum (b), (float) row.maximum);
        EXPECT_EQ (t.getControlKind (b), row.controlKind);
        // getControlBounds builds its rectangle from the x, y, width and height columns.
        EXPECT_EQ (t.getControlBounds (b), juce::Rectangle<int> (row.x, row.y, row.width, row.height));

        if (row.hostIndex >= 0)
        {
            EXPECT_EQ (t.getHostParameterName (row.hostIndex), juce::String (HostParameterNames::names[row.hostIndex]));
            EXPECT_EQ (t.getHostMapEntry (row.hostIndex), row.byte);
        }
    }

    // Host index 0 has no row of its own, so it is checked here.
    EXPECT_EQ (t.getHostParameterName (0), "PROGRAM");
    EXPECT_EQ (t.getHostMapEntry (0), 100);

    // All 59 host names are checked, including the ones that no row covers.
    for (int h = 0; h < 59; ++h)
        EXPECT_EQ (t.getHostParameterName (h), juce::String (HostParameterNames::names[h])) << "host index " << h;
}

TEST (ProgramParameterTable, RebuildingTheLayoutGivesTheSameArrays)
{
    // The table is built here, not taken from the shared one, because this test changes it.
    ProgramParameterTable t;
    // Copies of the first layout are taken before anything is changed.
    const auto x = t.controlX, y = t.controlY, w = t.controlWidth, h = t.controlHeight, kind = t.controlKind;

    // One value is overwritten and one entry appended, so buildControlLayout must refill each
    // array from scratch rather than patch or append; two calls show that a second build matches
    // too.
    t.controlX.set (0, 999);
    t.controlKind.add (3);
    t.buildControlLayout();
    t.buildControlLayout();

    EXPECT_EQ (t.controlX, x);
    EXPECT_EQ (t.controlY, y);
    EXPECT_EQ (t.controlWidth, w);
    EXPECT_EQ (t.controlHeight, h);
    EXPECT_EQ (t.controlKind, kind);
}
