/*
 * Lays out and reads back the group store as one fixed-size block, each group at its fixed offset
 * between the two markers.
 */
#include "engine/files/GroupStore.h"

namespace GroupStore
{
juce::MemoryBlock build (const Groups& groups)
{
    // Zero-filled, so a short group leaves zeros after its bytes.
    juce::MemoryBlock store ((size_t) fileSize, true);
    auto* bytes = static_cast<juce::uint8*> (store.getData());

    std::memcpy (bytes, leadingMarker, (size_t) markerLength);

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
    {
        const auto& data = groups[(size_t) g];
        const auto count = std::min (data.size(), (size_t) ProgramRecord::groupSize);
        std::copy (data.begin(), data.begin() + (long) count, bytes + groupOffset (g));
    }

    std::memcpy (bytes + groupOffset (ProgramRecord::numGroups), trailingMarker, (size_t) markerLength);
    return store;
}

StoredGroups parse (const juce::MemoryBlock& store)
{
    StoredGroups groups;

    if (store.getSize() <= (size_t) largestShortStore)
        return groups;

    auto* bytes = static_cast<const juce::uint8*> (store.getData());

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
    {
        const auto start = (size_t) groupOffset (g);
        const auto end = start + (size_t) ProgramRecord::groupSize;

        // A truncated store keeps only the groups wholly inside it. With 30,000 bytes, groups 0 to
        // 4 are kept, since group 5 would end at 13 + 6 × 5120 = 30,733.
        if (end <= store.getSize())
            groups[(size_t) g] = ByteArray (bytes + start, bytes + end);
    }

    return groups;
}
}
