#pragma once

#include <juce_core/juce_core.h>
#include <vector>

// count bytes of a block from position on; bytes past its end are left out, so
// a short block shows as a short result rather than a read past the end.
inline std::vector<juce::uint8> bytesAt (const juce::MemoryBlock& block, int position, int count)
{
    std::vector<juce::uint8> bytes;

    for (int i = position; i < position + count && juce::isPositiveAndBelow (i, (int) block.getSize()); ++i)
        bytes.push_back ((juce::uint8) block[(size_t) i]);

    return bytes;
}
