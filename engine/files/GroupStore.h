#pragma once

#include <array>
#include <optional>

#include "engine/programs/ProgramRecord.h"

// The group store ("Ph5_data.dat"): a leading marker, the ten groups at 5120
// bytes each at fixed offsets, a trailing marker.
namespace GroupStore
{
    constexpr const char* leadingMarker = "Rezuv12 Data>";
    constexpr const char* trailingMarker = "<Rezuv12 Data";
    constexpr int markerLength = 13;
    constexpr int fileSize = 2 * markerLength + ProgramRecord::numGroups * ProgramRecord::groupSize;   // 51,226

    // A store of this size or smaller holds no groups.
    constexpr int largestShortStore = 1000;

    using Groups = std::array<ByteArray, ProgramRecord::numGroups>;
    using StoredGroups = std::array<std::optional<ByteArray>, ProgramRecord::numGroups>;

    constexpr int groupOffset (int group)    { return markerLength + ProgramRecord::groupSize * group; }

    // Each group is cut or zero-padded to exactly 5120 bytes.
    juce::MemoryBlock build (const Groups& groups);

    // The groups the store covers completely; the others are empty. The markers
    // are not checked.
    StoredGroups parse (const juce::MemoryBlock& store);
}
