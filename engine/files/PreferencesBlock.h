#pragma once

#include <juce_core/juce_core.h>
#include <optional>

// The raw preferences block ("p5plugst.dat"): at least 400 bytes, ints signed
// 32-bit big-endian, every byte without a meaning kept as it is.
namespace PreferencesBlock
{
    struct Default
    {
        int position;
        bool isInt;      // four bytes big-endian, otherwise one byte
        int value;
    };

    // Every field whose default is not zero.
    constexpr Default defaults[] {
        { 0,   false, 255 },
        { 1,   false, 255 },
        { 2,   false, 255 },
        { 3,   false, 100 },
        { 28,  true,  1000 },   // editor scale x 1000
        { 60,  true,  1 },      // keyboard scale
        { 222, false, 100 },    // keyboard velocity
    };

    constexpr int velocityFallback = 100;
    constexpr int lowestVelocity = 20;
    constexpr int highestVelocity = 127;

    // 400 zero bytes with the defaults.
    juce::MemoryBlock fresh();

    // Out-of-range positions read as 0 and are not written.
    int readInt (const juce::MemoryBlock& block, int position);
    void writeInt (juce::MemoryBlock& block, int position, int value);

    // The file's bytes as a block: 400 bytes or more are taken whole, with the
    // keyboard velocity repaired; anything shorter gives nothing.
    std::optional<juce::MemoryBlock> fromFileBytes (const juce::MemoryBlock& file);
}
