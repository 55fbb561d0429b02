#pragma once

#include <juce_core/juce_core.h>

// The port file ("ravozad5plports.dat"): four texts, each followed by its own
// terminator byte.
namespace PortSettingsFile
{
    enum Item { inputPort = 0, outputPort = 1, spare = 2, sysExChunkOption = 3, numItems = 4 };

    constexpr juce::uint8 terminators[numItems] { 15, 16, 17, 18 };
    constexpr const char* defaultItems[numItems] { "NONE", "NONE", "NONE", "0" };

    // A file this size or smaller is written anew instead of parsed.
    constexpr size_t largestRewrittenFile = 2;

    // Fills missing items with their defaults and drops any beyond the four.
    void ensureItems (juce::StringArray& items);

    juce::MemoryBlock build (const juce::StringArray& items);

    struct Parsed
    {
        juce::StringArray items;
        int sysExChunkOption = 0;    // applied only when not zero
    };

    // Each item is taken from its terminators; one whose terminators are missing
    // or out of order keeps the value it had.
    Parsed parse (const juce::MemoryBlock& file, juce::StringArray items);

    // Leading decimal digits after optional blanks and sign; none give 0.
    int leadingInteger (const juce::uint8* text, size_t length);
}
