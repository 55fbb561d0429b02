/*
 * Feeds bytes one at a time through a small state machine. Real-time bytes are handed on at once,
 * SysEx bytes gather in their own buffer until F7, and other messages gather in pending until
 * lengthOf's count is reached, with the running status supplying a missing status byte. State
 * persists across push calls, so a message may span pieces; reset clears it.
 */
#include "EmulatorWireParser.h"

namespace
{
    constexpr juce::uint8 sysExStart = 0xf0;
    constexpr juce::uint8 sysExEnd = 0xf7;

    bool isRealTime (juce::uint8 byte)   { return byte >= 0xf8; }
    bool isStatus (juce::uint8 byte)     { return byte >= 0x80; }

    size_t lengthOf (juce::uint8 status)
    {
        switch (status & 0xf0)
        {
            case 0xc0:
            // Lengths count the status byte: program change and pressure take one data byte, F1
            // and F3 one, F2 two, and other system bytes none.
            case 0xd0:  return 2;
            case 0xf0:  break;
            default:    return 3;
        }

        switch (status)
        {
            case 0xf1:
            case 0xf3:  return 2;
            case 0xf2:  return 3;
            default:    return 1;
        }
    }
}

void EmulatorWireParser::push (const juce::uint8* data, int size, const Handler& handler)
{
    if (data == nullptr)
        return;

    for (int i = 0; i < size; ++i)
    {
        const auto byte = data[i];

        if (isRealTime (byte))
        {
            // Emitted even inside a SysEx or a partial message, without disturbing either.
            handler ({ byte });
            continue;
        }

        if (inSysEx)
        {
            if (! isStatus (byte) || byte == sysExEnd)
            {
                pushSysExByte (byte, handler);
                continue;
            }

            // Any other status byte ends an unfinished SysEx, which is dropped.
            inSysEx = false;
        }

        if (isStatus (byte))
            startMessage (byte, handler);
        else
            pushDataByte (byte, handler);
    }
}

void EmulatorWireParser::reset()
{
    inSysEx = false;
    sysExTooLong = false;
    sysEx.clear();
    runningStatus = 0;
    pending.clear();
    expectedLength = 0;
}

void EmulatorWireParser::pushSysExByte (juce::uint8 byte, const Handler& handler)
{
    if (sysEx.size() < maxSysExSize)
        sysEx.push_back (byte);
    else
        sysExTooLong = true;

    if (byte != sysExEnd)
        return;

    inSysEx = false;

    // An oversized SysEx is still read to its F7, then discarded whole.
    if (! sysExTooLong)
        handler (sysEx);

    sysEx.clear();
}

void EmulatorWireParser::startMessage (juce::uint8 status, const Handler& handler)
{
    pending.clear();

    if (status == sysExEnd)
    {
        runningStatus = 0;
        return;
    }

    if (status == sysExStart)
    {
        runningStatus = 0;
        inSysEx = true;
        sysExTooLong = false;
        sysEx.assign (1, status);
        return;
    }

    // System common messages cancel running status, as channel messages set it.
    runningStatus = status < 0xf0 ? status : 0;
    expectedLength = lengthOf (status);
    pending.push_back (status);
    finishIfComplete (handler);
}

void EmulatorWireParser::pushDataByte (juce::uint8 byte, const Handler& handler)
{
    if (pending.empty())
    {
        // A data byte with no status to complete is dropped.
        if (runningStatus == 0)
            return;

        // E.g. 90 3C 40 3C 00 yields two note-ons; the second reuses 90.
        pending.push_back (runningStatus);
        expectedLength = lengthOf (runningStatus);
    }

    pending.push_back (byte);
    finishIfComplete (handler);
}

void EmulatorWireParser::finishIfComplete (const Handler& handler)
{
    if (pending.size() < expectedLength)
        return;

    handler (pending);
    pending.clear();
}
