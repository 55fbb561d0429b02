#pragma once

#include <juce_core/juce_core.h>
#include <array>

// The instrument's own 7-in-8 packing of a 128-byte program record: 19 groups
// of eight MIDI data bytes, each a byte of top bits followed by seven bytes
// with their top bit cleared.
namespace EmulatorPacking
{
    constexpr int recordSize = 128;
    constexpr int packedSize = 152;

    using Record = std::array<juce::uint8, recordSize>;
    using Packed = std::array<juce::uint8, packedSize>;

    Packed pack (const Record& record);

    // Reads exactly packedSize bytes.
    Record unpack (const juce::uint8* packed);
}
