/*
 * Turns each complete received message into changes to memory and, for requests, into the dump it
 * answers. SysEx is matched by kind and exact size. Channel messages on the instrument's channel
 * lead to program selection or, through the NRPN receiver, to store, which front-panel edits also
 * use.
 */
#include "EmulatorInstrument.h"
#include "EmulatorGlobalNumbers.h"

using namespace EmulatorMessages;

EmulatorInstrument::Bytes EmulatorInstrument::receive (const Bytes& message)
{
    if (message.empty())
        return {};

    if (message[0] == 0xf0)
        return receiveSysEx (message);

    if (message[0] < 0xf0 && message.size() >= 2)
        receiveChannelMessage (message);

    return {};
}

EmulatorInstrument::Bytes EmulatorInstrument::receiveSysEx (const Bytes& message)
{
    // Seven bytes, F0 01 32 05 gg pp F7, so group and program sit at 4 and 5; an out-of-range pair
    // gets no answer.
    if (isOwnSysEx (message, programRequestKind) && message.size() == programRequestSize)
    {
        const int group = message[4];
        const int program = message[5];

        if (! EmulatorMemory::isProgram (group, program))
            return {};

        return programDump (group, program, memory.programAt (group, program));
    }

    if (isOwnSysEx (message, editBufferRequestKind) && message.size() == shortRequestSize)
        return editBufferDump (memory.editBuffer);

    if (isOwnSysEx (message, globalsRequestKind) && message.size() == shortRequestSize)
        return globalsDump (memory.globals.data(), (int) memory.globals.size(), globalsDumpSize);

    // Four header bytes, 152 packed bytes and F7 make 157, so the packed data starts at 4.
    if (isOwnSysEx (message, editBufferDumpKind) && message.size() == editBufferDumpSize)
    {
        memory.editBuffer = EmulatorPacking::unpack (message.data() + 4);
        return {};
    }

    // Group and program after the header make 159 bytes with the data at 6; a dump naming a group
    // or program out of range is ignored.
    if (isOwnSysEx (message, programDumpKind) && message.size() == programDumpSize
        && EmulatorMemory::isProgram (message[4], message[5]))
    {
        memory.programAt (message[4], message[5]) = EmulatorPacking::unpack (message.data() + 6);
    }

    return {};
}

void EmulatorInstrument::receiveChannelMessage (const Bytes& message)
{
    // Globals byte 2 holds the channel, so an NRPN to 1026 moves this filter for every later
    // message.
    if ((message[0] & 0x0f) + 1 != memory.midiChannel())
        return;

    const int kind = message[0] & 0xf0;

    if (kind == 0xb0 && message.size() >= 3)
        receiveControlChange (message[1], message[2]);

    if (kind == 0xc0 && message[1] < EmulatorMemory::programsPerGroup)
        memory.select (bankSelect, message[1]);
}

void EmulatorInstrument::receiveControlChange (int controller, int value)
{
    // CC 32 only remembers the group for the next program change; a value of 10 or more leaves it
    // unchanged.
    if (controller == 32)
    {
        if (value < EmulatorMemory::numGroups)
            bankSelect = value;

        return;
    }

    if (auto change = nrpnReceiver.controlChange (controller, value))
        applyNrpn (*change);
}

void EmulatorInstrument::applyNrpn (NrpnChange change)
{
    if (receivedNrpns.size() < maxNrpnsKept)
        receivedNrpns.push_back (change);

    store (change);
}

void EmulatorInstrument::store (NrpnChange change)
{
    // An NRPN value such as 300 does not fit a byte and changes nothing.
    if (change.value < 0 || change.value > 0xff)
        return;

    if (change.number >= 0 && change.number < numParameters)
        memory.editBuffer[(size_t) change.number] = (juce::uint8) change.value;

    const int globalByte = EmulatorGlobalNumbers::dumpByteOf (change.number);

    if (globalByte >= 0)
        memory.globals[(size_t) globalByte] = (juce::uint8) change.value;
}

EmulatorInstrument::Bytes EmulatorInstrument::selectProgram (int group, int program)
{
    const int channel = memory.midiChannel();

    if (EmulatorMemory::isProgram (group, program))
    {
        bankSelect = group;
        memory.select (group, program);
    }

    return programSelect (channel, group, program);
}

EmulatorInstrument::Bytes EmulatorInstrument::editParameter (int number, int value)
{
    // The channel is read before store, so an edit of 1026 goes out on the channel in force before
    // it.
    const int channel = memory.midiChannel();
    store ({ number, value });
    return nrpn (channel, number, value);
}

void EmulatorInstrument::setGlobalsDumpSize (int count)
{
    // Sizes past the 100 globals are filled with zeros by globalsDump.
    globalsDumpSize = juce::jlimit (0, maxGlobalsDumpSize, count);
}
