/*
 * Builds the merged record list from a page's own records plus any new ones found in the file,
 * using each fixed-size record as a string_view key into the given buffers.
 */
#include "librarian/store/LibraryMerge.h"
#include "librarian/store/RecordStore.h"
#include <string_view>
#include <unordered_set>

namespace LibraryMerge
{
using RecordSet = std::unordered_set<std::string_view>;

static void addRecords (RecordSet& set, const juce::uint8* bytes, size_t size)
{
    constexpr auto recordSize = (size_t) RecordStore::recordSize;

    for (size_t at = 0; at + recordSize <= size; at += recordSize)
        set.emplace (reinterpret_cast<const char*> (bytes + at), recordSize);
}

std::vector<juce::uint8> merge (const juce::MemoryBlock& fileRecords, const std::vector<juce::uint8>& baseline,
                                const std::vector<juce::uint8>& ours)
{
    constexpr auto recordSize = (size_t) RecordStore::recordSize;

    // Every record the page knew, before or after its edits, counts as known, so a record it
    // removed is not brought back from the file.
    RecordSet known;
    addRecords (known, baseline.data(), baseline.size());
    addRecords (known, ours.data(), ours.size());

    auto merged = ours;
    auto* file = static_cast<const juce::uint8*> (fileRecords.getData());

    // For example, baseline A,B, ours A,C and file A,B,D,D give A,C,D.
    for (size_t at = 0; at + recordSize <= fileRecords.getSize(); at += recordSize)
    {
        // Each gained record once, even when the file holds it twice.
        if (known.emplace (reinterpret_cast<const char*> (file + at), recordSize).second)
            merged.insert (merged.end(), file + at, file + at + recordSize);
    }

    return merged;
}
}
