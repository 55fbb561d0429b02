/*
 * Converts a 128-byte record to and from the 152 MIDI-safe bytes carried in a dump.
 */
#include "EmulatorPacking.h"

namespace EmulatorPacking
{
namespace
{
    constexpr int bytesPerGroup = 7;
    // 152 / 8 = 19 groups; the last holds only 128 - 18 * 7 = 2 bytes.
    constexpr int numGroups = packedSize / (bytesPerGroup + 1);
}

Packed pack (const Record& record)
{
    Packed packed {};

    for (int source = 0; source < recordSize; ++source)
    {
        const int group = source / bytesPerGroup;
        const int slot = source % bytesPerGroup;
        const int header = group * (bytesPerGroup + 1);
        const auto byte = record[(size_t) source];

        // E.g. byte 9 is group 1, slot 2: its low seven bits go to 11 and its top bit to bit 2 of
        // 8.
        packed[(size_t) (header + 1 + slot)] = (juce::uint8) (byte & 0x7f);

        if ((byte & 0x80) != 0)
            packed[(size_t) header] = (juce::uint8) (packed[(size_t) header] | (1 << slot));
    }

    return packed;
}

Record unpack (const juce::uint8* packed)
{
    Record record {};

    for (int group = 0; group < numGroups; ++group)
    {
        const auto* chunk = packed + group * (bytesPerGroup + 1);

        for (int slot = 0; slot < bytesPerGroup; ++slot)
        {
            const int target = group * bytesPerGroup + slot;

            // Stops after the second byte of group 18, ignoring that group's unused slots.
            if (target >= recordSize)
                return record;

            const int top = (chunk[0] >> slot) & 1;
            record[(size_t) target] = (juce::uint8) ((chunk[1 + slot] & 0x7f) | (top << 7));
        }
    }

    return record;
}
}
