#pragma once

#include <juce_core/juce_core.h>
#include <vector>

// One program as the instrument keeps it: 128 raw bytes.
namespace ProgramRecord
{
    constexpr int size = 128;
    constexpr int programsPerGroup = 40;
    constexpr int programsPerBank = 8;
    constexpr int groupSize = size * programsPerGroup;   // 5120
    constexpr int numGroups = 10;
    constexpr int numUserGroups = 5;

    constexpr int nameOffset = 65;
    constexpr int nameLength = 16;     // characters the system reads and writes
    constexpr int nameStorage = 20;    // characters the instrument keeps (65-84)
    constexpr int categoryOffset = 93;
    constexpr int numCategories = 20;
}

using ByteArray = std::vector<juce::uint8>;
