/*
 * Converts 128-byte program records to and from the 7-bit form that SysEx data bytes need, and
 * builds the messages exchanged with the instrument. pack splits a record into 19 groups of 7
 * bytes and sends each group as one byte of top bits followed by the seven bytes with their top
 * bit cleared. unpackSysEx7 reverses this. The message builders wrap fixed headers and F7 around
 * this data.
 */
#include "engine/programs/SysExPacking.h"

namespace SysExPacking
{
ByteArray pack (const juce::uint8* record, size_t size)
{
    ByteArray packed;
    packed.reserve (packedSize);

    // 19 groups cover 133 bytes, so the last 5 bytes lie past a 128-byte record and are sent as 0.
    // 19 groups of 8 bytes give the 152 packed bytes.
    for (size_t group = 0; group < 19; ++group)
    {
        juce::uint8 bytes[7] {};
        juce::uint8 topBits = 0;

        for (size_t j = 0; j < 7; ++j)
        {
            auto index = group * 7 + j;
            bytes[j] = index < size ? record[index] : 0;
            // Bit j of the top-bits byte holds bit 7 of the group's j-th byte: 0x9C in position 2
            // sets bit 2.
            topBits = (juce::uint8) (topBits | ((bytes[j] >> 7) << j));
        }

        packed.push_back (topBits);

        for (auto b : bytes)
            packed.push_back ((juce::uint8) (b & 0x7F));
    }

    return packed;
}

juce::MemoryBlock packSysEx7 (const juce::uint8* record, size_t size)
{
    auto packed = pack (record, size);
    juce::MemoryBlock dump;
    const juce::uint8 header[] { 0xF0, manufacturer, family, (juce::uint8) Kind::editBufferDump };
    dump.append (header, sizeof (header));
    dump.append (packed.data(), packed.size());
    const juce::uint8 end = 0xF7;
    dump.append (&end, 1);
    return dump;
}

juce::MemoryBlock packSysEx7 (const ByteArray& record)
{
    return packSysEx7 (record.data(), record.size());
}

ByteArray unpackSysEx7 (const juce::uint8* packed, size_t size)
{
    // Sized to 133 so the seven bytes of the last group (indices 126-132) fit before the result is
    // cut to 128.
    ByteArray output (133, 0);
    const auto n = (long) size;

    for (long h = 0; h + 1 < n - 6 && h / 8 * 7 < ProgramRecord::size; h += 8)
    {
        const auto topBits = packed[h];
        const auto k = (size_t) (h / 8);

        for (size_t j = 0; j < 7 && k * 7 + j < output.size(); ++j)
        {
            auto b = (juce::uint8) (packed[(size_t) h + 1 + j] & 0x7F);

            if ((topBits >> j) & 1)
                b = (juce::uint8) (b | 0x80);

            output[k * 7 + j] = b;
        }
    }

    output.resize (ProgramRecord::size);
    return output;
}

static juce::MemoryBlock message (std::initializer_list<juce::uint8> bytes)
{
    juce::MemoryBlock block;

    for (auto b : bytes)
        block.append (&b, 1);

    return block;
}

juce::MemoryBlock programRequest (int group, int program)
{
    return message ({ 0xF0, manufacturer, family, (juce::uint8) Kind::programRequest,
                      (juce::uint8) (group & 0x7F), (juce::uint8) (program & 0x7F), 0xF7 });
}

juce::MemoryBlock editBufferRequest()
{
    return message ({ 0xF0, manufacturer, family, (juce::uint8) Kind::editBufferRequest, 0xF7 });
}

juce::MemoryBlock globalsRequest()
{
    return message ({ 0xF0, manufacturer, family, (juce::uint8) Kind::globalsRequest, 0xF7 });
}
}
