/*
 * Builds the instrument's messages as byte vectors. SysEx starts with a four-byte header of F0,
 * manufacturer, family and kind, and packed records end with a closing F7. Channel messages have
 * their data bytes masked to 7 bits. nrpn and programSelect chain several control changes in one
 * vector, and isOwnSysEx recognises the instrument's SysEx for the receiving side.
 */
#include "EmulatorMessages.h"

namespace EmulatorMessages
{
namespace
{
    Bytes header (Kind kind)
    {
        return { 0xf0, manufacturer, family, kind };
    }

    Bytes withPacked (const Bytes& head, const EmulatorPacking::Record& record)
    {
        const auto packed = EmulatorPacking::pack (record);
        // Header, 152 packed bytes and one F7, e.g. 4 + 152 + 1 = 157 for an edit buffer dump.
        Bytes message (head.size() + packed.size() + 1);
        std::copy (head.begin(), head.end(), message.begin());
        std::copy (packed.begin(), packed.end(), message.begin() + (long) head.size());
        message.back() = 0xf7;
        return message;
    }

    Bytes channelMessage (int status, int channel, int first)
    {
        // Channel 1-16 becomes 0-15 in the low nibble of the status byte.
        return { (juce::uint8) (status | ((channel - 1) & 0x0f)), (juce::uint8) (first & 0x7f) };
    }

    Bytes channelMessage (int status, int channel, int first, int second)
    {
        auto message = channelMessage (status, channel, first);
        message.push_back ((juce::uint8) (second & 0x7f));
        return message;
    }

    void append (Bytes& to, const Bytes& more)
    {
        to.insert (to.end(), more.begin(), more.end());
    }
}

Bytes programDump (int group, int program, const EmulatorPacking::Record& record)
{
    auto message = header (programDumpKind);
    message.push_back ((juce::uint8) (group & 0x7f));
    message.push_back ((juce::uint8) (program & 0x7f));
    return withPacked (message, record);
}

Bytes editBufferDump (const EmulatorPacking::Record& record)
{
    return withPacked (header (editBufferDumpKind), record);
}

Bytes programRequest (int group, int program)
{
    auto message = header (programRequestKind);
    message.push_back ((juce::uint8) (group & 0x7f));
    message.push_back ((juce::uint8) (program & 0x7f));
    message.push_back (0xf7);
    return message;
}

Bytes globalsDump (const juce::uint8* globals, int numGlobals, int count)
{
    auto message = header (globalsDumpKind);

    for (int i = 0; i < count; ++i)
        message.push_back (i < numGlobals ? (juce::uint8) (globals[i] & 0x7f) : (juce::uint8) 0);

    message.push_back (0xf7);
    return message;
}

Bytes identityReply()
{
    return { 0xf0, 0x7e, 0x00, 0x06, 0x02, manufacturer, family, 0x00, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0xf7 };
}

Bytes noteOn (int channel, int note, int velocity)           { return channelMessage (0x90, channel, note, velocity); }
Bytes noteOff (int channel, int note, int velocity)          { return channelMessage (0x80, channel, note, velocity); }
Bytes controlChange (int channel, int controller, int value) { return channelMessage (0xb0, channel, controller, value); }
Bytes programChange (int channel, int program)               { return channelMessage (0xc0, channel, program); }
Bytes polyAftertouch (int channel, int note, int value)      { return channelMessage (0xa0, channel, note, value); }
Bytes channelPressure (int channel, int value)               { return channelMessage (0xd0, channel, value); }
// The 14-bit value goes LSB first, so 8192 gives the data bytes 00 40.
Bytes pitchBend (int channel, int value)                     { return channelMessage (0xe0, channel, value & 0x7f, (value >> 7) & 0x7f); }

Bytes nrpn (int channel, int number, int value)
{
    // Each CC masks its value to 7 bits, so 98 and 38 carry the low seven; number 1026 with value
    // 300 gives CC 99 8, 98 2, 6 2, 38 44.
    auto message = controlChange (channel, 99, number >> 7);
    append (message, controlChange (channel, 98, number));
    append (message, controlChange (channel, 6, value >> 7));
    append (message, controlChange (channel, 38, value));
    return message;
}

Bytes programSelect (int channel, int group, int program)
{
    // CC 32 carries the group, which the instrument keeps as its bank select for the program
    // change that follows.
    auto message = controlChange (channel, 32, group);
    append (message, programChange (channel, program));
    return message;
}

bool isOwnSysEx (const Bytes& message, Kind kind)
{
    // Checks only the frame, not the length a kind needs; callers compare sizes themselves.
    return message.size() >= 5
        && message[0] == 0xf0 && message[1] == manufacturer && message[2] == family
        && message[3] == kind && message.back() == 0xf7;
}
}
