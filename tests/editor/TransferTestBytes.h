#pragma once

#include "tests/support/EmulatorPacking.h"
#include "engine/programs/ProgramRecord.h"

#include <vector>

// A program request as the instrument receives it, and a packed record as bytes.
inline std::vector<juce::uint8> request (int group, int program)
{
    return { 0xf0, 0x01, 0x32, 0x05, (juce::uint8) group, (juce::uint8) program, 0xf7 };
}

inline ByteArray toByteArray (const EmulatorPacking::Record& r)    { return ByteArray (r.begin(), r.end()); }
