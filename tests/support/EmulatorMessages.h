#pragma once

#include "EmulatorPacking.h"
#include <vector>

// The bytes of the messages the instrument sends and understands.
namespace EmulatorMessages
{
    using Bytes = std::vector<juce::uint8>;

    constexpr juce::uint8 manufacturer = 0x01;
    constexpr juce::uint8 family = 0x32;

    enum Kind : juce::uint8
    {
        programDumpKind = 0x02,
        editBufferDumpKind = 0x03,
        programRequestKind = 0x05,
        editBufferRequestKind = 0x06,
        globalsRequestKind = 0x0e,
        globalsDumpKind = 0x0f
    };

    constexpr size_t programDumpSize = 159;
    constexpr size_t editBufferDumpSize = 157;
    constexpr size_t programRequestSize = 7;
    constexpr size_t shortRequestSize = 5;

    Bytes programDump (int group, int program, const EmulatorPacking::Record& record);
    Bytes editBufferDump (const EmulatorPacking::Record& record);

    // count setting bytes; those past the given ones are 0.
    Bytes globalsDump (const juce::uint8* globals, int numGlobals, int count);

    Bytes identityReply();

    // The system's program request as the instrument receives it: F0 01 32 05 gg pp F7,
    // group and program masked to 7 bits.
    Bytes programRequest (int group, int program);

    // Channel messages: channel 1-16, data bytes masked to 7 bits.
    Bytes noteOn (int channel, int note, int velocity);
    Bytes noteOff (int channel, int note, int velocity);
    Bytes controlChange (int channel, int controller, int value);
    Bytes programChange (int channel, int program);
    Bytes polyAftertouch (int channel, int note, int value);
    Bytes channelPressure (int channel, int value);
    Bytes pitchBend (int channel, int value);

    // CC 99, 98, 6 and 38.
    Bytes nrpn (int channel, int number, int value);

    // CC 32 with the group, then program change.
    Bytes programSelect (int channel, int group, int program);

    // True when the message starts with F0, the manufacturer and family bytes and the kind.
    bool isOwnSysEx (const Bytes& message, Kind kind);
}
