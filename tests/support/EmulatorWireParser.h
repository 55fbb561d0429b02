#pragma once

#include <juce_core/juce_core.h>
#include <functional>
#include <vector>

// Cuts the byte stream the instrument receives into complete MIDI messages,
// whatever pieces the bytes arrive in: SysEx spread over several pieces,
// real-time bytes between (or inside) other messages, running status.
class EmulatorWireParser
{
public:
    using Message = std::vector<juce::uint8>;
    using Handler = std::function<void (const Message&)>;

    // Longer SysEx is discarded.
    static constexpr size_t maxSysExSize = 65536;

    void push (const juce::uint8* data, int size, const Handler& handler);
    void reset();

private:
    void pushSysExByte (juce::uint8 byte, const Handler& handler);
    void startMessage (juce::uint8 status, const Handler& handler);
    void pushDataByte (juce::uint8 byte, const Handler& handler);
    void finishIfComplete (const Handler& handler);

    bool inSysEx = false;
    bool sysExTooLong = false;
    Message sysEx;

    juce::uint8 runningStatus = 0;
    Message pending;
    size_t expectedLength = 0;
};
