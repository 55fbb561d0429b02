#pragma once

#include "engine/programs/ProgramRecord.h"

// The 7-in-8 packing that carries a 128-byte record in 152 MIDI data bytes,
// and the messages of the conversation with the instrument.
namespace SysExPacking
{
    constexpr int packedSize = 152;
    constexpr int programDumpSize = 159;
    constexpr int editBufferDumpSize = 157;

    constexpr juce::uint8 manufacturer = 0x01;
    constexpr juce::uint8 family = 0x32;

    enum class Kind : juce::uint8
    {
        programDump = 0x02,
        editBufferDump = 0x03,
        programRequest = 0x05,
        editBufferRequest = 0x06,
        globalsRequest = 0x0E,
        globalsDump = 0x0F
    };

    // The 152 packed bytes of a record; bytes missing from a shorter record count as 0.
    ByteArray pack (const juce::uint8* record, size_t size);

    // F0 01 32 03, the packed record, F7: 157 bytes.
    juce::MemoryBlock packSysEx7 (const juce::uint8* record, size_t size);
    juce::MemoryBlock packSysEx7 (const ByteArray& record);

    // Packed bytes back to a 128-byte record; bytes no group reaches are 0.
    ByteArray unpackSysEx7 (const juce::uint8* packed, size_t size);

    // F0 01 32 05 gg pp F7, group and program masked to 7 bits.
    juce::MemoryBlock programRequest (int group, int program);
    // F0 01 32 06 F7 and F0 01 32 0E F7.
    juce::MemoryBlock editBufferRequest();
    juce::MemoryBlock globalsRequest();
}
