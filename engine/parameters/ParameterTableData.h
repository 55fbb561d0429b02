/*
 * Holds one row per byte of the 128-byte program record. Each row gives the byte's caption, its
 * panel section, how its value is shown, its range, the host parameter that carries it and under
 * what name, and the control that edits it and where. controlSizes gives each control kind's
 * offset and size inside a section frame, and two slot constants cover bytes without a control.
 * Two compile-time checks keep the table at exactly 128 rows in byte order, so rows[n] always
 * describes byte n.
 */
#pragma once

#include "engine/parameters/ControlKind.h"
#include "engine/parameters/DisplayKind.h"

#include <iterator>

// One row per byte of a program record.
namespace ParameterTableData
{
    // A row describes one record byte; every field is a plain value, so the whole table is
    // constexpr.
    struct Row
    {
        // Always equal to the row's index in rows; the static_asserts below enforce this.
        int byte;
        // The panel caption. It is not unique ("FREQUENCY", "ATTACK" and "FILTER" recur), so
        // section tells such rows apart; it is empty for bytes that carry nothing.
        const char* caption;
        // Number of the panel section the byte belongs to; 0 for the name characters, unused bytes
        // and byte 85.
        int section;
        // One of the DisplayKind constants; e.g. byte 19 uses threeWay with range 0-2, while
        // off/on bytes use offOn with range 0-1.
        int displayKind;
        // minimum and maximum bound the byte's value, both ends included; most knobs run 0-120,
        // the note bytes 0-127 and unused bytes 0-0.
        int minimum;
        int maximum;
        // Host indices 1-58 each appear in exactly one row, and no row uses 0.
        int hostIndex;              // -1: no host parameter carries the byte
        // The name the host shows, which may differ from the caption; it is empty when hostIndex
        // is noHost.
        const char* hostName;
        // Horizontal position of the control inside its section frame; 0 where there is no
        // control. The control's y offset and size come from controlSizes by controlKind.
        int controlX;
        // One of the ControlKind constants; ck::none means no panel control, even for bytes such
        // as voice count and detune that still have a host parameter.
        int controlKind;
    };

    namespace dk = DisplayKind;
    namespace ck = ControlKind;

    // Marks rows that no host parameter carries: the note bytes, the name characters, the
    // linked-program and split bytes, Q COMP and every unused byte.
    constexpr int noHost = -1;

    // Bytes 0-54 are the panel's sound parameters, 55-62 the eight notes, 65-84 the twenty name
    // characters, 85-93 switches and program settings, and 63-64, 88 and 94-127 carry nothing
    // (range 0-0, no host, no control).
    constexpr Row rows[] =
    {
        {   0, "FREQUENCY",          1, dk::oscillatorFrequency, 0, 120,  2, "OSC A FREQ",          25, ck::knob },
        {   1, "FREQUENCY",          2, dk::oscillatorFrequency, 0, 120,  3, "OSC B FREQ",          25, ck::knob },
        {   2, "FINE",               2, dk::fineTune,  0, 120,  4, "OSC B FINE",          110, ck::knob },
        {   3, "SHAPE SAWTOOTH",     1, dk::offOn,     0,   1,  5, "OSC A SH. SAW",       116, ck::switchButton },
        {   4, "SHAPE PULSE",        1, dk::offOn,     0,   1,  6, "OSC A SH. PULSE",     164, ck::switchButton },
        {   5, "SHAPE SAWTOOTH",     2, dk::offOn,     0,   1,  7, "OSC B SH. SAW",       199, ck::switchButton },
        {   6, "SHAPE TRIANGLE",     2, dk::offOn,     0,   1,  8, "OSC B SH. TRIAN",     247, ck::switchButton },
        {   7, "SHAPE PULSE",        2, dk::offOn,     0,   1,  9, "OSC B SH. PULSE",     295, ck::switchButton },
        {   8, "PULSE WIDTH",        1, dk::number,    0, 120, 10, "OSC A PULSE WTH",     218, ck::knob },
        {   9, "PULSE WIDTH",        2, dk::number,    0, 120, 11, "OSC B PULSE WTH",     349, ck::knob },
        {  10, "SYNC",               1, dk::offOn,     0,   1, 12, "OSC SYNC",            308, ck::switchButton },
        {  11, "LOW FREQ",           2, dk::offOn,     0,   1, 13, "OSC B LOW FREQ",      440, ck::switchButton },
        {  12, "KEYBOARD",           2, dk::offOn,     0,   1, 14, "OSC B KEYBOARD",      488, ck::switchButton },
        {  13, "RATE",               8, dk::number,    0, 120, 15, "GLIDE RATE",           25, ck::knob },
        {  14, "MIX OSC A",          4, dk::number,    0, 120, 16, "OSC A MIX",            25, ck::knob },
        {  15, "MIX OSC B",          4, dk::number,    0, 120, 17, "OSC B MIX",           110, ck::knob },
        {  16, "MIX NOISE",          4, dk::number,    0, 120, 18, "NOISE",               195, ck::knob },
        {  17, "FILTER CUTOFF",     11, dk::number,    0, 120, 19, "FILTER CUTOFF",        79, ck::knob },
        {  18, "FILTER RESONANCE",  11, dk::number,    0, 120, 20, "FILTER RESONANCE ",   164, ck::knob },
        {  19, "FILTER KEYBOARD",   11, dk::threeWay,  0,   2, 21, "FILTER FLT KEYBOARD", 338, ck::threeWaySwitch },
        {  20, "REV",               11, dk::offOn,     0,   1, 22, "FILTER REV",           26, ck::revSwitch },
        {  21, "LFO FREQUENCY",      7, dk::number,    0, 120, 23, "LFO FREQUENCY",       103, ck::knob },
        {  22, "LFO INITIAL AMT",    7, dk::number,    0, 120, 24, "LFO INIT AMNT",        20, ck::knob },
        {  23, "LFO SHAPE SAW",      7, dk::offOn,     0,   1, 25, "LFO SHAPE SAW",       193, ck::switchButton },
        {  24, "LFO SHAPE TRI",      7, dk::offOn,     0,   1, 26, "LFO SHAPE TRI",       241, ck::switchButton },
        {  25, "LFO SHAPE SQR",      7, dk::offOn,     0,   1, 27, "LFO SHAPE SQR",       289, ck::switchButton },
        {  26, "WHEEL SRC MIX",      6, dk::number,    0, 120, 28, "WHEEL SRC MIX",        20, ck::knob },
        {  27, "WHEEL FREQ A",       6, dk::offOn,     0,   1, 29, "WHEEL FREQ A",         97, ck::switchButton },
        {  28, "WHEEL FREQ B",       6, dk::offOn,     0,   1, 30, "WHEEL FREQ B",        145, ck::switchButton },
        {  29, "WHEEL PW A",         6, dk::offOn,     0,   1, 31, "WHEEL PW A",          193, ck::switchButton },
        {  30, "WHEEL PW B",         6, dk::offOn,     0,   1, 32, "WHEEL PW B",          241, ck::switchButton },
        {  31, "FILTER",             6, dk::offOn,     0,   1, 33, "WHEEL FILTER",        289, ck::switchButton },
        {  32, "FILTER",             5, dk::number,    0, 120, 34, "POLY FILT AMT",        20, ck::knob },
        {  33, "OSC B",              5, dk::number,    0, 120, 35, "POLY OSC B",          103, ck::knob },
        {  34, "FREQ A",             5, dk::offOn,     0,   1, 36, "POLY FREQ A",         193, ck::switchButton },
        {  35, "PW A",               5, dk::offOn,     0,   1, 37, "POLY PW A",           241, ck::switchButton },
        {  36, "FILTER",             5, dk::offOn,     0,   1, 38, "POLY FILTER",         289, ck::switchButton },
        {  37, "VINTAGE",           10, dk::number,    0, 120, 39, "VINTAGE",              20, ck::knob },
        {  38, "AFTERTOUCH FILTER", 14, dk::offOn,     0,   1, 40, "AFTCH  FILTER",       104, ck::narrowSwitchLeft },
        {  39, "AFTERTOUCH LFO",    14, dk::offOn,     0,   1, 41, "AFTCH LFO",           118, ck::narrowSwitchRight },
        {  40, "FILTER ENV AMT",    11, dk::number,    0, 120, 42, "FILTER ENV AMNT",     248, ck::knob },
        {  41, "VELOCITY FILTER",   14, dk::offOn,     0,   1, 43, "VELOCITY FILTER",      22, ck::narrowSwitchLeft },
        {  42, "VELOCITY AMP",      14, dk::offOn,     0,   1, 44, "VELOCITY AMP",         36, ck::narrowSwitchRight },
        {  43, "ATTACK",            12, dk::number,    0, 120, 45, "FILTER ATTACK",        38, ck::knob },
        {  44, "ATTACK",             3, dk::number,    0, 120, 46, "AMP ATTACK",           34, ck::knob },
        {  45, "DECAY",             12, dk::number,    0, 120, 47, "FILTER DECAY",        122, ck::knob },
        {  46, "DECAY",              3, dk::number,    0, 120, 48, "AMP DECAY",           118, ck::knob },
        {  47, "SUSTAIN",           12, dk::number,    0, 120, 49, "FILTER SUSTAIN",      206, ck::knob },
        {  48, "SUSTAIN",            3, dk::number,    0, 120, 50, "AMP SUSTAIN",         202, ck::knob },
        {  49, "RELEASE",           12, dk::number,    0, 120, 51, "FILTER RELEASE",      290, ck::knob },
        {  50, "RELEASE",            3, dk::number,    0, 120, 52, "AMP RELEASE",         286, ck::knob },
        {  51, "RELEASE",           13, dk::offOn,     0,   1, 53, "RELEASE SW",           52, ck::switchButton },
        {  52, "UNISON",             9, dk::offOn,     0,   1, 54, "UNISON",               17, ck::switchButton },
        {  53, "VOICE COUNT",        9, dk::voiceCount, 0,  6, 55, "VOICE COUNT",           0, ck::none },
        {  54, "DETUNE",             9, dk::number,    0, 120, 56, "DETUNE",                0, ck::none },
        {  55, "NOTE 1",            18, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  56, "NOTE 2",            18, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  57, "NOTE 3",            18, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  58, "NOTE 4",            18, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  59, "NOTE 5",            18, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  60, "NOTE 6",            18, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  61, "NOTE 7",            18, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  62, "NOTE 8",            18, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  63, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        {  64, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        {  65, "Name Char 1",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  66, "Name Char 2",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  67, "Name Char 3",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  68, "Name Char 4",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  69, "Name Char 5",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  70, "Name Char 6",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  71, "Name Char 7",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  72, "Name Char 8",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  73, "Name Char 9",        0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  74, "Name Char 10",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  75, "Name Char 11",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  76, "Name Char 12",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  77, "Name Char 13",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  78, "Name Char 14",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  79, "Name Char 15",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  80, "Name Char 16",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  81, "Name Char 17",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  82, "Name Char 18",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  83, "Name Char 19",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  84, "Name Char 20",       0, dk::number,   20, 127, noHost, "", 0, ck::none },
        {  85, "Q COMP",             0, dk::number,    0,   1, noHost, "", 438, ck::switchButton },
        {  86, "P. B. RANGE",       17, dk::number,    0, 127, 57, "P. B. RANGE",           0, ck::none },
        {  87, "UNISON ASSIGN",      9, dk::number,    0, 127, 58, "UNISON ASSIGN",         0, ck::none },
        {  88, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        {  89, "VOLUME",            13, dk::number,    0, 127,  1, "VOLUME",              160, ck::knob },
        {  90, "LINKED PROG H",     17, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  91, "LINKED PROG L",     17, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  92, "SPLIT POINT",       17, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  93, "LINKED PROG L",     17, dk::number,    0, 127, noHost, "", 0, ck::none },
        {  94, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        {  95, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        {  96, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        {  97, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        {  98, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        {  99, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 100, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 101, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 102, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 103, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 104, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 105, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 106, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 107, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 108, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 109, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 110, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 111, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 112, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 113, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 114, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 115, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 116, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 117, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 118, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 119, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 120, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 121, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 122, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 123, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 124, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 125, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 126, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
        { 127, "",                   0, dk::number,    0,   0, noHost, "", 0, ck::none },
    };

    // The program number (code 100) reaches up to group 9, program 39.
    constexpr int programNumberMaximum = 399;
    // The host name of the program number, which is code 100 rather than a record byte and so has
    // no row.
    constexpr const char* programHostName = "PROGRAM";

    // A control's place inside its section frame follows from its kind.
    struct ControlSize
    {
        // kind matches a Row's controlKind; y is the top offset inside the frame, and width and
        // height give the control's size.
        int kind, y, width, height;
    };

    // One entry per control kind except none. A knob is 66 x 60 at y 12; every switch kind sits at
    // y 29 and is 35 high, and the narrow ones are half as wide (13).
    constexpr ControlSize controlSizes[] =
    {
        { ck::knob,              12, 66, 60 },
        { ck::switchButton,      29, 26, 35 },
        { ck::narrowSwitchLeft,  29, 13, 35 },
        { ck::narrowSwitchRight, 29, 13, 35 },
        { ck::revSwitch,         29, 26, 35 },
        { ck::threeWaySwitch,    29, 26, 35 },
    };

    // Bytes without a control: those of a section keep a hidden 36 x 36 slot,
    // the others an empty one further up.
    constexpr ControlSize sectionSlotWithoutControl { ck::none, 65504, 36, 36 };
    // Both slots use kind none, so neither matches any entry of controlSizes.
    constexpr ControlSize emptySlotWithoutControl   { ck::none, 65520, 0, 0 };

    // Walks rows at compile time, comparing each row's byte with its index; it fails at the first
    // row out of place.
    constexpr bool rowsAreInByteOrder()
    {
        int expected = 0;

        for (const auto& row : rows)
            if (row.byte != expected++)
                return false;

        return true;
    }

    // Together with the next check this makes rows[n].byte == n, so adding, dropping or reordering
    // a row stops the build rather than shifting every later byte.
    static_assert (std::size (rows) == 128, "one row per record byte");
    static_assert (rowsAreInByteOrder(), "rows in byte order");
}
