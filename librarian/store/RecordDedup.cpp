/*
 * Copies the 128-byte records of a buffer, from a start offset on, into one vector, leaving out
 * any record whose bytes equal an earlier one.
 */
#include "librarian/store/RecordDedup.h"
#include <string_view>
#include <unordered_set>

namespace RecordDedup
{
std::vector<juce::uint8> uniqueRecords (const juce::uint8* bytes, size_t size, size_t start)
{
    std::vector<juce::uint8> unique;

    // A tail shorter than one record is ignored: size 300 and start 10 give 290 bytes, so two
    // records, and the last 34 bytes are dropped.
    if (bytes == nullptr || start >= size || size - start < recordSize)
        return unique;

    const auto count = (size - start) / recordSize;
    std::unordered_set<std::string_view> seen;
    seen.reserve (count);
    unique.reserve (count * recordSize);

    for (size_t k = 0; k < count; ++k)
    {
        const auto* record = bytes + start + k * recordSize;

        // The set holds views into the caller's buffer, not copies; emplace reports false for a
        // repeat, so only first appearances are copied out.
        if (seen.emplace (reinterpret_cast<const char*> (record), recordSize).second)
            unique.insert (unique.end(), record, record + recordSize);
    }

    return unique;
}
}
