/*
 * The exact names of the 317 host parameters, indexed by host index, in three runs: the program
 * parameters, then one entry per control change, then one per note's poly aftertouch, then pitch
 * bend and channel pressure. Tests compare what the system reports with these texts as they stand,
 * so the spacing inside an entry is part of the name a comparison sees.
 */
#pragma once

// The names of the 317 host parameters, by host index, written out in full.
// The one list every test of parameter names compares with.
namespace HostParameterNames
{
    // The size is fixed at 317, so a longer list would not compile, but a shorter one would
    // compile and leave the last entries as null pointers. Entries 0 to 58 are the 59 program
    // entries (fourteen rows of four plus three). Control change n sits at 59 + n, so "CC# 7" is
    // at 66 and "CC# 127" at 186. Aftertouch of note n sits at 187 + n, so "AT# 60" is at 247 and
    // "AT# 127" at 314. That leaves 315 for pitch bend and 316 for channel pressure, the last
    // index.
    inline constexpr const char* names[317] =
    {
        // 0-58: the program number and the program parameters
        "PROGRAM",               "VOLUME",                "OSC A FREQ",            "OSC B FREQ",  // 0
        "OSC B FINE",            "OSC A SH. SAW",         "OSC A SH. PULSE",       "OSC B SH. SAW",  // 4
        "OSC B SH. TRIAN",       "OSC B SH. PULSE",       "OSC A PULSE WTH",       "OSC B PULSE WTH",  // 8
        "OSC SYNC",              "OSC B LOW FREQ",        "OSC B KEYBOARD",        "GLIDE RATE",  // 12
        "OSC A MIX",             "OSC B MIX",             "NOISE",                 "FILTER CUTOFF",  // 16
        "FILTER RESONANCE ",     "FILTER FLT KEYBOARD",   "FILTER REV",            "LFO FREQUENCY",  // 20
        "LFO INIT AMNT",         "LFO SHAPE SAW",         "LFO SHAPE TRI",         "LFO SHAPE SQR",  // 24
        "WHEEL SRC MIX",         "WHEEL FREQ A",          "WHEEL FREQ B",          "WHEEL PW A",  // 28
        "WHEEL PW B",            "WHEEL FILTER",          "POLY FILT AMT",         "POLY OSC B",  // 32
        "POLY FREQ A",           "POLY PW A",             "POLY FILTER",           "VINTAGE",  // 36
        "AFTCH  FILTER",         "AFTCH LFO",             "FILTER ENV AMNT",       "VELOCITY FILTER",  // 40
        "VELOCITY AMP",          "FILTER ATTACK",         "AMP ATTACK",            "FILTER DECAY",  // 44
        "AMP DECAY",             "FILTER SUSTAIN",        "AMP SUSTAIN",           "FILTER RELEASE",  // 48
        "AMP RELEASE",           "RELEASE SW",            "UNISON",                "VOICE COUNT",  // 52
        "DETUNE",                "P. B. RANGE",           "UNISON ASSIGN",  // 56
        // 59-186: control changes 0-127
        "CC# 0", "CC# 1", "CC# 2", "CC# 3", "CC# 4", "CC# 5", "CC# 6", "CC# 7",
        "CC# 8", "CC# 9", "CC# 10", "CC# 11", "CC# 12", "CC# 13", "CC# 14", "CC# 15",
        "CC# 16", "CC# 17", "CC# 18", "CC# 19", "CC# 20", "CC# 21", "CC# 22", "CC# 23",
        "CC# 24", "CC# 25", "CC# 26", "CC# 27", "CC# 28", "CC# 29", "CC# 30", "CC# 31",
        "CC# 32", "CC# 33", "CC# 34", "CC# 35", "CC# 36", "CC# 37", "CC# 38", "CC# 39",
        "CC# 40", "CC# 41", "CC# 42", "CC# 43", "CC# 44", "CC# 45", "CC# 46", "CC# 47",
        "CC# 48", "CC# 49", "CC# 50", "CC# 51", "CC# 52", "CC# 53", "CC# 54", "CC# 55",
        "CC# 56", "CC# 57", "CC# 58", "CC# 59", "CC# 60", "CC# 61", "CC# 62", "CC# 63",
        "CC# 64", "CC# 65", "CC# 66", "CC# 67", "CC# 68", "CC# 69", "CC# 70", "CC# 71",
        "CC# 72", "CC# 73", "CC# 74", "CC# 75", "CC# 76", "CC# 77", "CC# 78", "CC# 79",
        "CC# 80", "CC# 81", "CC# 82", "CC# 83", "CC# 84", "CC# 85", "CC# 86", "CC# 87",
        "CC# 88", "CC# 89", "CC# 90", "CC# 91", "CC# 92", "CC# 93", "CC# 94", "CC# 95",
        "CC# 96", "CC# 97", "CC# 98", "CC# 99", "CC# 100", "CC# 101", "CC# 102", "CC# 103",
        "CC# 104", "CC# 105", "CC# 106", "CC# 107", "CC# 108", "CC# 109", "CC# 110", "CC# 111",
        "CC# 112", "CC# 113", "CC# 114", "CC# 115", "CC# 116", "CC# 117", "CC# 118", "CC# 119",
        "CC# 120", "CC# 121", "CC# 122", "CC# 123", "CC# 124", "CC# 125", "CC# 126", "CC# 127",
        // 187-314: poly aftertouch of notes 0-127
        "AT# 0", "AT# 1", "AT# 2", "AT# 3", "AT# 4", "AT# 5", "AT# 6", "AT# 7",
        "AT# 8", "AT# 9", "AT# 10", "AT# 11", "AT# 12", "AT# 13", "AT# 14", "AT# 15",
        "AT# 16", "AT# 17", "AT# 18", "AT# 19", "AT# 20", "AT# 21", "AT# 22", "AT# 23",
        "AT# 24", "AT# 25", "AT# 26", "AT# 27", "AT# 28", "AT# 29", "AT# 30", "AT# 31",
        "AT# 32", "AT# 33", "AT# 34", "AT# 35", "AT# 36", "AT# 37", "AT# 38", "AT# 39",
        "AT# 40", "AT# 41", "AT# 42", "AT# 43", "AT# 44", "AT# 45", "AT# 46", "AT# 47",
        "AT# 48", "AT# 49", "AT# 50", "AT# 51", "AT# 52", "AT# 53", "AT# 54", "AT# 55",
        "AT# 56", "AT# 57", "AT# 58", "AT# 59", "AT# 60", "AT# 61", "AT# 62", "AT# 63",
        "AT# 64", "AT# 65", "AT# 66", "AT# 67", "AT# 68", "AT# 69", "AT# 70", "AT# 71",
        "AT# 72", "AT# 73", "AT# 74", "AT# 75", "AT# 76", "AT# 77", "AT# 78", "AT# 79",
        "AT# 80", "AT# 81", "AT# 82", "AT# 83", "AT# 84", "AT# 85", "AT# 86", "AT# 87",
        "AT# 88", "AT# 89", "AT# 90", "AT# 91", "AT# 92", "AT# 93", "AT# 94", "AT# 95",
        "AT# 96", "AT# 97", "AT# 98", "AT# 99", "AT# 100", "AT# 101", "AT# 102", "AT# 103",
        "AT# 104", "AT# 105", "AT# 106", "AT# 107", "AT# 108", "AT# 109", "AT# 110", "AT# 111",
        "AT# 112", "AT# 113", "AT# 114", "AT# 115", "AT# 116", "AT# 117", "AT# 118", "AT# 119",
        "AT# 120", "AT# 121", "AT# 122", "AT# 123", "AT# 124", "AT# 125", "AT# 126", "AT# 127",
        // 315, 316
        "PITCHBEND", "CHANNELPRESS",
    };
}
