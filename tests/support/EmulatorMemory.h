#pragma once

#include "EmulatorPacking.h"

// What the instrument keeps: ten groups of 40 programs, the edit buffer, the
// global settings and the current selection. Every program starts with its
// own recognisable contents, so a test can tell which one it got.
struct EmulatorMemory
{
    using Record = EmulatorPacking::Record;

    static constexpr int numGroups = 10;
    static constexpr int programsPerGroup = 40;
    static constexpr int numGlobals = 100;
    static constexpr int channelGlobal = 2;
    static constexpr int nameOffset = 65;
    static constexpr int nameLength = 20;

    EmulatorMemory();

    // The contents every program has at start: bytes 0 and 1 hold the group and
    // program, the name bytes "G<g> P<pp> Emulator", the rest a pattern of the
    // program's number that sets the top bit of many bytes.
    static Record initialProgram (int group, int program);
    static juce::String nameOf (const Record& record);

    static bool isProgram (int group, int program);

    Record& programAt (int group, int program)   { return programs[(size_t) group][(size_t) program]; }

    // Makes the given program the current one and copies it to the edit buffer.
    void select (int group, int program);

    int midiChannel() const;

    std::array<std::array<Record, programsPerGroup>, numGroups> programs;
    Record editBuffer {};
    std::array<juce::uint8, numGlobals> globals {};
    int currentGroup = 0;
    int currentProgram = 0;
};
