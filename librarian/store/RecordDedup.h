#pragma once

#include <juce_core/juce_core.h>
#include <vector>

// Records are the same when all 128 bytes are equal.
namespace RecordDedup
{
    constexpr size_t recordSize = 128;

    // The whole records of bytes[start ...] in their order, each one only at its
    // first appearance. Linear in the number of records (hash of the bytes).
    std::vector<juce::uint8> uniqueRecords (const juce::uint8* bytes, size_t size, size_t start);
}
