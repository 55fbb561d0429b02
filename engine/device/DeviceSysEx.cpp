/*
 * Turns raw MIDI input from the instrument into device state: channel and controller messages are
 * handed off first, and a complete SysEx message is reassembled in sysexReceiveBuffer and
 * dispatched by its kind byte to the program, edit-buffer or globals handlers. A program dump that
 * answers the receive chain's request advances the bulk receive through continueBulkReceive, which
 * asks for the next program via requestChainProgram until the transfer's last program, then posts
 * the finishing state codes. Requests go out through sendDeviceRequest only while an output is
 * open, and the globals copy is read and written under deviceLock.
 */
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/programs/SysExPacking.h"

namespace
{
// Status bytes F8 to FF are MIDI real-time messages, which may arrive between the bytes of other
// messages.
bool isRealTime (juce::uint8 status)    { return status >= 0xF8; }

// Decides whether a bulk receive goes on to the next group after the last program of group: mode 7
// stops only after group 4, modes 8 and 9 only after group 9, and any other mode ends with the
// current group.
bool isTransferOfSeveralGroups (int mode, int group)
{
    if (mode == 7)
        return group != 4;

    if (mode == 8 || mode == 9)
        return group != 9;

    return false;
}

}

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    if (message.getRawDataSize() <= 0)
        return;

    if (routeDeviceMessage (message))
    {
        handleDeviceChannelMessage (message);
        return;
    }

    if (message.isController())
    {
        handleControlChange (message);
        return;
    }

    const auto* data = message.getRawData();
    const auto size = (size_t) message.getRawDataSize();

    // Real-time bytes never enter the SysEx buffer.
    if (isRealTime (data[0]))
        return;

    // A new F0 always discards whatever was buffered before; a message longer than maxSysExSize
    // leaves the buffer empty, so it is dropped.
    if (data[0] == 0xF0)
    {
        sysexReceiveBuffer.clear();

        if (size <= maxSysExSize)
            sysexReceiveBuffer.assign (data, data + size);
    }

    // Only a buffer framed by F0 and F7 is dispatched; it is copied out and cleared first, so the
    // handler works on its own copy.
    if (! sysexReceiveBuffer.empty() && sysexReceiveBuffer.front() == 0xF0 && sysexReceiveBuffer.back() == 0xF7)
    {
        juce::MemoryBlock complete (sysexReceiveBuffer.data(), sysexReceiveBuffer.size());
        sysexReceiveBuffer.clear();
        handleDeviceSysEx (complete);
    }
}

// The framework reports a SysEx still arriving; whatever an earlier message left
// in the buffer is handed on (and, lacking its F7, ignored there).
void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double)
{
    if (sysexReceiveBuffer.empty())
        return;

    juce::MemoryBlock pending (sysexReceiveBuffer.data(), sysexReceiveBuffer.size());
    sysexReceiveBuffer.clear();
    handleDeviceSysEx (pending);
}

void MidiCntrState::handleDeviceSysEx (const juce::MemoryBlock& message)
{
    const auto* data = static_cast<const juce::uint8*> (message.getData());
    const auto size = message.getSize();

    if (size < 3 || data[0] != 0xF0 || data[size - 1] != 0xF7)
        return;

    if (size >= 4 && data[1] == 0x7E && data[3] == 0x06)
        return;   // identity reply

    if (data[2] != SysExPacking::family)
        return;

    // A three-byte message has no kind byte at data[3], so it is given kind 0.
    const auto kind = size == 3 ? 0 : data[3];

    if (kind == (int) SysExPacking::Kind::programDump || kind == (int) SysExPacking::Kind::editBufferDump)
        receiveProgramDump (data, size);
    else if (kind == (int) SysExPacking::Kind::globalsDump)
        receiveGlobalsDump (data, size);
}

void MidiCntrState::receiveProgramDump (const juce::uint8* data, size_t size)
{
    // Program dumps carry group and program in data[4] and data[5], so their packed record starts
    // at offset 6; edit-buffer dumps start it at offset 4. A dump shorter than its kind's full
    // size is dropped before any record byte is read.
    const bool isProgramDump = data[3] == (juce::uint8) SysExPacking::Kind::programDump;

    if (size < (size_t) (isProgramDump ? SysExPacking::programDumpSize : SysExPacking::editBufferDumpSize))
        return;

    const auto record = SysExPacking::unpackSysEx7 (data + (isProgramDump ? 6 : 4), SysExPacking::packedSize);

    if (! isProgramDump)
    {
        programGroup->setEditBuffer (record);
        postStateCode (StateCode::EditBufferChanged);
        return;
    }

    const int group = data[4];
    const int program = data[5];

    if (group > 9 || program > 39)
        return;

    // Only the answer the receive waits for moves it on, and an answer a
    // cancelled receive still owes is dropped; any other dump (the front panel
    // may send one) is taken as outside a transfer.
    const auto answer = takeChainAnswer (group, program);

    if (answer == ChainAnswer::late)
        return;

    if (answer == ChainAnswer::awaited)
    {
        groups[group]->setProgram (program, record);

        if (transferActive.load())
            continueBulkReceive (group, program);

        return;
    }

    // An unasked dump selects that program: it is stored in its group and also becomes the edit
    // buffer, each change posted.
    currentGroup = group;
    currentProgram = program;
    groups[group]->setProgram (program, record);
    postStateCode (StateCode::GroupDataChanged);
    programGroup->setEditBuffer (record);
    postStateCode (StateCode::EditBufferChanged);
}

// One program of a bulk receive arrived: report it and ask for the next one, or end.
void MidiCntrState::continueBulkReceive (int group, int program)
{
    postStateCode (StateCode::transferProgress (group, program));

    // E.g. program 12 of group 3 asks for program 13 of group 3; program 39 of group 3 either
    // moves on to program 0 of group 4 or finishes.
    if (program < 39)
    {
        transmitTicks = program + 1;
        transmitStartGroup = group;
        requestChainProgram (group, program + 1);
        return;
    }

    if (isTransferOfSeveralGroups (transferMode.load(), group))
    {
        transmitTicks = 0;
        transmitStartGroup = group + 1;
        requestChainProgram (group + 1, 0);
        return;
    }

    {
        const juce::ScopedLock sl (answerLock);
        awaitedAnswer = -1;
    }

    postStateCode (StateCode::GroupDataChanged);
    postStateCode (StateCode::TransferFinished);
}

void MidiCntrState::receiveGlobalsDump (const juce::uint8* data, size_t size)
{
    if (size < 5)
        return;

    // Globals start at data[4] and the closing F7 is left out, so size - 5 bytes are copied,
    // capped at the 100 globals; e.g. a 50-byte dump fills globals 0 to 44 and leaves the rest as
    // they were.
    const auto carried = juce::jmin ((size_t) globals.size(), size - 5);
    {
        const juce::ScopedLock sl (deviceLock);
        std::copy (data + 4, data + 4 + carried, globals.begin());
    }

    globalsReceived = true;

    // Only a dump that carries the channel byte can change the channel.
    if (carried > 2)
    {
        // data[6] is globals[2]. Read as a signed byte, values from 0x80 up turn negative and are
        // raised to 1, like 0, while 17 to 127 leave the channel unchanged.
        int channel = (juce::int8) data[6];

        if (channel <= 16)
        {
            channel = juce::jmax (1, channel);

            if (channel != midiChannel.load())
            {
                midiChannel = channel;
                setPreferenceByte (PreferencesLayout::midiChannel, channel);
                postStateCode (StateCode::MidiChannelChanged);
            }
        }
    }

    postStateCode (StateCode::GlobalsReceived);
}

void MidiCntrState::sendDeviceRequest (int kind, int group, int program)
{
    if (midiPorts == nullptr || ! midiPorts->isOutputOpen())
        return;

    switch (kind)
    {
        case (int) SysExPacking::Kind::programRequest:     midiPorts->sendSysEx (SysExPacking::programRequest (group, program)); break;
        case (int) SysExPacking::Kind::editBufferRequest:  midiPorts->sendSysEx (SysExPacking::editBufferRequest()); break;
        case (int) SysExPacking::Kind::globalsRequest:     midiPorts->sendSysEx (SysExPacking::globalsRequest()); break;
        default: break;
    }
}

void MidiCntrState::requestGlobals()
{
    // Cleared before the request goes out, so it is set again only by a globals dump handled after
    // this call.
    globalsReceived = false;
    postStateCode (StateCode::GlobalsRequested);
    sendDeviceRequest ((int) SysExPacking::Kind::globalsRequest, 0, 0);
}

std::array<juce::uint8, 100> MidiCntrState::getGlobals() const
{
    const juce::ScopedLock sl (deviceLock);
    return globals;
}

void MidiCntrState::setGlobal (int index, int value)
{
    const juce::ScopedLock sl (deviceLock);

    // An index outside 0..99 is ignored; the value keeps only its low eight bits, e.g. 300 is
    // stored as 44.
    if (juce::isPositiveAndBelow (index, (int) globals.size()))
        globals[(size_t) index] = (juce::uint8) value;
}
