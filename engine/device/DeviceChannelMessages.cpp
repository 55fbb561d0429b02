/*
 * Moves MIDI between the host, the editor's device model and the instrument. routeDeviceMessage
 * sorts instrument messages, tracking held notes and following group and program selection.
 * handleDeviceChannelMessage buffers notes for the host and queues controllers as host parameters.
 * handleControlChange assembles incoming NRPN. Outgoing NRPN and host selection controllers share
 * nrpnLock, lastSentNrpnIndex and lastSentNrpnDueTime, so they reach the wire in the order they
 * were sent. On the audio thread, exchangeHostMidi forwards and handles host messages, then
 * replaces the host buffer with the notes collected from the instrument, all under deviceLock.
 */
#include "engine/device/MidiCntrState.h"
#include "engine/parameters/ParameterCode.h"

namespace
{
// Notes the host leaves waiting longer than this are dropped from deviceToHostBuffer.
constexpr int noteKeepMilliseconds = 500;
// Cap on buffered notes. Once it is reached, newer notes are dropped until the host takes the
// buffer.
constexpr int maxDeviceNotes = 4096;
// About 12 days in milliseconds. A base older than this restarts the buffer, so positions still
// fit in an int.
constexpr juce::uint32 maxNotePosition = 1u << 30;
// A queued due time more than a minute ahead of now is treated as stale.
constexpr double maxNrpnQueueAheadMs = 60000.0;

// These flags make a note-on with velocity 0 count as a note-off and never as a note-on.
bool isNoteOff (const juce::MidiMessage& m)   { return m.isNoteOff (true); }
bool isNoteOn (const juce::MidiMessage& m)    { return m.isNoteOn (false); }

// Keeps the flag of a note that starts or ends.
void trackHeldNote (std::vector<juce::uint8>& heldNotes, const juce::MidiMessage& note)
{
    // Note numbers beyond the size of heldNotes are ignored.
    const auto index = (size_t) note.getNoteNumber();

    if (index < heldNotes.size())
        heldNotes[index] = isNoteOn (note) ? 1 : 0;
}

bool isNrpnController (int controller)
{
    // Controllers 99 and 98 select the NRPN number, and 6 and 38 carry its value.
    return controller == 6 || controller == 38 || controller == 98 || controller == 99;
}

// Controllers after which the instrument no longer has our NRPN number selected:
// our own four, RPN select (100, 101) and data increment and decrement (96, 97).
bool changesParameterSelection (int controller)
{
    return isNrpnController (controller) || (controller >= 96 && controller <= 101);
}

int millisecondsUntil (int position, int rate)
{
    // For example, position 441 at rate 44100 gives ceil(10.0) = 10 ms. A zero rate or position
    // gives 0.
    return rate > 0 && position > 0 ? (int) std::ceil (position * 1000.0 / rate) : 0;
}
}

//==============================================================================
// From the instrument (MIDI input thread)

bool MidiCntrState::routeDeviceMessage (const juce::MidiMessage& message)
{
    if (isNoteOn (message) || isNoteOff (message))
    {
        const juce::ScopedLock sl (deviceLock);
        trackHeldNote (heldNotes, message);
        return true;
    }

    if (message.isController())
    {
        const auto controller = message.getControllerNumber();
        const auto value = message.getControllerValue();

        // Returning false keeps NRPN parts off this route.
        if (isNrpnController (controller))
            return false;

        // CC 32 with a value up to 9 selects that group while keeping the current program.
        if (controller == 32 && value != currentGroup.load() && value <= 9)
            selectGroupAndProgram (value, currentProgram.load());

        return true;
    }

    if (message.isProgramChange())
    {
        // Program numbers above 39 fall outside a 40-program group and pass on without selecting
        // anything.
        if (message.getProgramChangeNumber() <= 39)
            selectGroupAndProgram (currentGroup.load(), message.getProgramChangeNumber());

        return true;
    }

    const auto status = message.getRawData()[0];
    // Every other message passes except SysEx (0xF0) and MIDI clock (0xF8).
    return status != 0xF0 && status != 0xF8;
}

void MidiCntrState::selectGroupAndProgram (int group, int program)
{
    // Selecting the current slot again does nothing, so there is no extra edit buffer load or host
    // notification.
    if (group == currentGroup.load() && program == currentProgram.load())
        return;

    currentGroup = group;
    currentProgram = program;
    // send is false because the selection came from the instrument. The host is told only while
    // program change automation is on.
    selectProgram (group * 40 + program, false, programChangeAutomation.load());
}

void MidiCntrState::handleDeviceChannelMessage (const juce::MidiMessage& message)
{
    if (isNoteOn (message) || isNoteOff (message))
    {
        keepNoteForHost (message);
        return;
    }

    if (message.isController())
    {
        const auto controller = message.getControllerNumber();
        const auto value = message.getControllerValue();

        // CC 32 up to 9 only records the group, which a later program change uses to build the
        // host's program number. Values above 9 are queued like any other controller.
        if (controller == 32 && value <= 9)
            currentGroup = value;
        else
            queueHostParameter (ParameterCode::firstController + controller, value);

        return;
    }

    // Per-note aftertouch maps to a parameter offset by the note number.
    if (message.isAftertouch())
        queueHostParameter (ParameterCode::firstAftertouch + message.getNoteNumber(), message.getAfterTouchValue());
    else if (message.isChannelPressure())
        queueHostParameter (ParameterCode::channelPressure, message.getChannelPressureValue());
    else if (message.isPitchWheel())
        queueHostParameter (ParameterCode::pitchBend, message.getPitchWheelValue());
    else if (message.isProgramChange() && message.getProgramChangeNumber() <= 39)
    {
        currentProgram = message.getProgramChangeNumber();
        // For example, group 2 with program 5 is queued as 85.
        queueHostParameter (ParameterCode::programNumber, currentGroup.load() * 40 + currentProgram.load());
    }
}

// Positions count in milliseconds from the first waiting note. Notes the host
// has not taken for half a second are dropped (one pass over the buffer), and a
// buffer that has waited longer than a position can count starts again.
void MidiCntrState::keepNoteForHost (const juce::MidiMessage& message)
{
    const juce::ScopedLock sl (deviceLock);
    const auto now = juce::Time::getMillisecondCounter();

    // The subtraction is unsigned, so it still measures elapsed time after the millisecond counter
    // wraps.
    if (deviceToHostBuffer.isEmpty() || now - deviceToHostBase > maxNotePosition)
    {
        deviceToHostBuffer.clear();
        deviceToHostBase = now;
    }

    const auto t = (int) (now - deviceToHostBase);

    // For example, at t = 700 this clears the events at positions below 200.
    if (t > noteKeepMilliseconds)
        deviceToHostBuffer.clear (0, t - noteKeepMilliseconds);

    // When the buffer is full, new notes are dropped and old ones are kept.
    if (deviceToHostBuffer.getNumEvents() < maxDeviceNotes)
        deviceToHostBuffer.addEvent (message, t);
}

void MidiCntrState::handleControlChange (const juce::MidiMessage& message)
{
    const auto value = (juce::uint8) message.getControllerValue();

    // The number and value parts are stored as they arrive, and only CC 38 completes a message.
    switch (message.getControllerNumber())
    {
        case 99: receivedNumberMsb = value; return;
        case 98: receivedNumberLsb = value; return;
        case 6:  receivedValueMsb = value; return;
        case 38: break;
        default: return;
    }

    receivedValueLsb = value;
    // For example, 99 = 1 and 98 = 5 give number 133, and 6 = 64 with 38 = 0 gives value 8192.
    receivedNumber = (juce::uint16) (receivedNumberMsb * 128 + receivedNumberLsb);
    receivedValue = (juce::uint16) (receivedValueMsb * 128 + receivedValueLsb);

    const auto code = parameterTable.getReceiveMapEntry (receivedNumber);

    // Only codes 1-100 are accepted, plus code 0 when the received number itself is 0.
    if (! ((code >= 1 && code <= 100) || (code == 0 && receivedNumber == 0)))
        return;

    // Queued as received; the processor limits it to the parameter's range.
    queueHostParameter (code, receivedValue);
}

//==============================================================================
// Program selection

void MidiCntrState::selectProgram (int index, bool send, bool notifyHost)
{
    // An index out of range leaves the group and program unchanged and reloads the current slot.
    if (juce::isPositiveAndBelow (index, ProgramRecord::numGroups * ProgramRecord::programsPerGroup))
    {
        currentGroup = index / 40;
        currentProgram = index % 40;
    }

    const auto group = currentGroup.load();
    const auto program = currentProgram.load();
    auto* source = groups[group];

    if (source == nullptr)
        return;

    // The edit buffer is loaded from the group's stored program, and the editor is then told that
    // it changed.
    programGroup->setEditBuffer (source->getProgram (program));
    postStateCode (StateCode::EditBufferChanged);

    if (notifyHost && programChangeAutomation.load())
        queueHostParameter (ParameterCode::programNumber, group * 40 + program);

    if (send && midiPorts != nullptr)
    {
        // The group goes out as CC 32 before the program change, which is the order the incoming
        // handlers here read them in.
        midiPorts->sendControlChange (midiChannel.load(), 32, group);
        midiPorts->sendProgramChange (midiChannel.load(), program);
    }
}

//==============================================================================
// NRPN towards the instrument

void MidiCntrState::sendNrpn (int number, int value)
{
    if (midiPorts == nullptr || ! midiPorts->isOutputOpen())
        return;

    const auto channel = midiChannel.load();
    juce::MidiBuffer buffer;
    // Number and value are split into 7-bit halves, so number 300 becomes MSB 2 and LSB 44.
    buffer.addEvent (juce::MidiMessage::controllerEvent (channel, 99, (number >> 7) & 0x7F), 0);
    buffer.addEvent (juce::MidiMessage::controllerEvent (channel, 98, number & 0x7F), 0);
    buffer.addEvent (juce::MidiMessage::controllerEvent (channel, 6, (value >> 7) & 0x7F), 0);
    buffer.addEvent (juce::MidiMessage::controllerEvent (channel, 38, value & 0x7F), 0);

    // Another number is now selected on the instrument.
    const juce::ScopedLock sl (nrpnLock);
    // Clearing the running-state cache makes the next sendParameterNrpn send its number again.
    lastSentNrpnIndex = -1;
    midiPorts->sendBlockAt (buffer, nextNrpnStartTime (0), 1000.0);
}

void MidiCntrState::sendHostController (int controller, int value)
{
    if (midiPorts == nullptr || ! midiPorts->isOutputOpen())
        return;

    // Controllers that leave the parameter selection alone go out at once, outside the NRPN queue.
    if (! changesParameterSelection (controller))
    {
        midiPorts->sendControlChange (midiChannel.load(), controller, value);
        return;
    }

    juce::MidiBuffer buffer;
    buffer.addEvent (juce::MidiMessage::controllerEvent (midiChannel.load(), controller & 0x7F, value & 0x7F), 0);

    // Whatever the host selects, the next parameter names its own number again;
    // queued behind waiting NRPN messages so it cannot split one of them.
    const juce::ScopedLock sl (nrpnLock);
    lastSentNrpnIndex = -1;
    midiPorts->sendBlockAt (buffer, nextNrpnStartTime (0), 1000.0);
}

void MidiCntrState::sendParameterNrpn (int index, int value, int delayMs, double rate)
{
    if (midiPorts == nullptr || ! midiPorts->isOutputOpen())
        return;

    // Values are clamped to 14 bits, so 20000 becomes 16383.
    value = juce::jlimit (0, 16383, value);
    const auto numberMsb = (index >> 7) & 0x7F, numberLsb = index & 0x7F;
    const auto valueMsb = value >> 7, valueLsb = value & 0x7F;
    const auto channel = midiChannel.load();

    const juce::ScopedLock sl (nrpnLock);
    // Running state: a repeated number skips 99 and 98, an unchanged MSB skips 6, and an identical
    // value sends nothing at all.
    const bool sameNumber = index == lastSentNrpnIndex;
    juce::MidiBuffer buffer;

    if (! sameNumber)
    {
        buffer.addEvent (juce::MidiMessage::controllerEvent (channel, 99, numberMsb), 0);
        buffer.addEvent (juce::MidiMessage::controllerEvent (channel, 98, numberLsb), 0);
        lastSentNrpnIndex = index;
    }

    if (! sameNumber || valueMsb != lastSentValueMsb)
    {
        buffer.addEvent (juce::MidiMessage::controllerEvent (channel, 6, valueMsb), 0);
        lastSentValueMsb = valueMsb;
    }
    else if (valueLsb == lastSentValueLsb)
    {
        // Nothing is queued, so the due time stays where it was.
        return;
    }

    // CC 38 always goes last in a block, matching handleControlChange, which assembles a value
    // only when 38 arrives.
    buffer.addEvent (juce::MidiMessage::controllerEvent (channel, 38, valueLsb), 0);
    lastSentValueLsb = valueLsb;
    midiPorts->sendBlockAt (buffer, nextNrpnStartTime (delayMs), rate);
}

// NRPN controllers never overtake those already queued, whatever their delay:
// the wire then carries them in the order they were sent, which is the order
// the running state assumes. Called with nrpnLock held.
double MidiCntrState::nextNrpnStartTime (int delayMs)
{
    const auto now = MIDI_PORTS_Control::nowMs();

    // A time that far ahead is left from before the counter wrapped round.
    const auto queuedUntil = lastSentNrpnDueTime - now > maxNrpnQueueAheadMs ? 0.0 : lastSentNrpnDueTime;

    // For example, with the queue due at now + 30 and a delay of 10, the result is now + 30. With
    // an empty queue, it is now + 10.
    lastSentNrpnDueTime = juce::jmax (now + juce::jmax (0, delayMs), queuedUntil);
    return lastSentNrpnDueTime;
}

void MidiCntrState::resetRunningNrpn()
{
    const juce::ScopedLock sl (nrpnLock);
    // The next parameter will send its number again.
    lastSentNrpnIndex = -1;
}

//==============================================================================
// The host's MIDI (audio thread)

void MidiCntrState::exchangeHostMidi (juce::MidiBuffer& hostBuffer, int numSamples, int rate)
{
    const juce::ScopedLock sl (deviceLock);
    const auto delay = currentLatencyDelay();

    for (const auto event : hostBuffer)
    {
        const auto message = event.getMessage();

        // A host message is forwarded only if the thru flag is on and filterHostThru lets it
        // through. Every message is still handled afterwards.
        if (hostToDeviceThru.load() && filterHostThru (message))
            forwardToDevice (message, event.samplePosition, delay, rate);

        handleHostMessage (message);
    }

    // The host's incoming MIDI is consumed here, so the buffer then carries only notes from the
    // instrument.
    hostBuffer.clear();

    // A block without samples has no place for the notes: they wait for the next.
    if (deviceToHostBuffer.isEmpty() || numSamples <= 0)
        return;

    const auto first = deviceToHostBuffer.getFirstEventTime();
    const auto last = deviceToHostBuffer.getLastEventTime();
    // Buffered notes are spread over the block by their millisecond span. For example, notes at 0
    // and 9 ms in a 512-sample block give 51.2 samples per ms, placing the second note at sample
    // 461.
    const auto samplesPerMillisecond = (double) numSamples / (double) (last - first + 1);

    for (const auto event : deviceToHostBuffer)
    {
        const auto position = (int) std::nearbyint (samplesPerMillisecond * (event.samplePosition - first));
        hostBuffer.addEvent (event.getMessage(), juce::jlimit (0, numSamples - 1, position));
    }

    deviceToHostBuffer.clear();
}

// Called with deviceLock held.
void MidiCntrState::forwardToDevice (const juce::MidiMessage& message, int position, int delayMs, int rate)
{
    if (midiPorts == nullptr || ! midiPorts->isOutputOpen())
        return;

    if (message.isController() && changesParameterSelection (message.getControllerNumber()))
    {
        sendParameterSelectThru (message, position, delayMs, rate);
        return;
    }

    if (isNoteOn (message) || isNoteOff (message))
    {
        // One bit per channel per note lets releaseForwardedNotes end each note on every channel
        // that still has it on.
        auto& channels = forwardedNotes[(size_t) message.getNoteNumber()];
        // For example, channel 3 sets bit 0x0004.
        const auto bit = (juce::uint16) (1u << (message.getChannel() - 1));
        channels = (juce::uint16) (isNoteOn (message) ? (channels | bit) : (channels & ~bit));
    }

    midiPorts->sendMessageDelayed (message, position, delayMs, (double) rate);
}

// Host RPN selection and data steps: queued in order with our own NRPN
// messages, after which the next parameter names its number again.
void MidiCntrState::sendParameterSelectThru (const juce::MidiMessage& message, int position, int delayMs, int rate)
{
    juce::MidiBuffer buffer;
    buffer.addEvent (message, 0);

    const juce::ScopedLock sl (nrpnLock);
    lastSentNrpnIndex = -1;
    // The host's sample position is converted to milliseconds and added to the latency delay, so
    // the controller keeps its timing while still queuing behind earlier NRPN blocks.
    midiPorts->sendBlockAt (buffer, nextNrpnStartTime (juce::jmax (0, delayMs) + millisecondsUntil (position, rate)), 1000.0);
}

void MidiCntrState::releaseForwardedNotes (int rate)
{
    const juce::ScopedLock sl (deviceLock);
    const auto delay = currentLatencyDelay();

    for (int note = 0; note < (int) forwardedNotes.size(); ++note)
    {
        // std::exchange clears each entry as it is read, so a second call sends nothing.
        const auto channels = std::exchange (forwardedNotes[(size_t) note], (juce::uint16) 0);

        if (channels == 0)
            continue;

        // The note's held flag is cleared too, since its note-off is sent here.
        if (note < (int) heldNotes.size())
            heldNotes[(size_t) note] = 0;

        for (int channel = 1; channel <= 16; ++channel)
            if ((channels & (1u << (channel - 1))) != 0 && midiPorts != nullptr)
                midiPorts->sendMessageDelayed (juce::MidiMessage::noteOff (channel, note, (juce::uint8) 0), 0, delay, (double) rate);
    }
}

void MidiCntrState::discardDeviceNotes()
{
    const juce::ScopedLock sl (deviceLock);
    deviceToHostBuffer.clear();
}

bool MidiCntrState::filterHostThru (const juce::MidiMessage& message)
{
    if (isNoteOn (message) || isNoteOff (message))
    {
        trackHeldNote (heldNotes, message);
        return true;
    }

    if (message.isController())
    {
        const auto controller = message.getControllerNumber();
        // NRPN parts and CC 32 are kept from the thru path. The group and program reach the
        // instrument through selectProgram in handleHostMessage instead.
        return ! (isNrpnController (controller) || controller == 32);
    }

    // Program changes are held back likewise, and any other message passes.
    return ! message.isProgramChange();
}

void MidiCntrState::handleHostMessage (const juce::MidiMessage& message)
{
    const auto* raw = message.getRawData();
    const auto status = (int) raw[0];

    if (message.isController())
    {
        const auto controller = message.getControllerNumber();
        const auto value = message.getControllerValue();

        if (controller == 32)
        {
            // A new group up to 9 reloads the slot and sends it to the instrument, without
            // notifying the host.
            if (value <= 9 && value != currentGroup.load())
            {
                currentGroup = value;
                selectProgram (value * 40 + currentProgram.load(), true, false);
            }
        }
        else if (controller != 0)
        {
            // Other controllers, except CC 0, are posted to the editor packed as controller * 128
            // + value. For example, CC 7 at 100 gives 996.
            postStateCode (StateCode::midiEventCode (status, controller * 128 + value));
        }

        return;
    }

    if (message.isProgramChange())
    {
        const auto program = message.getProgramChangeNumber();

        if (program <= 39 && program != currentProgram.load())
        {
            currentProgram = program;
            selectProgram (currentGroup.load() * 40 + program, true, false);
        }

        return;
    }

    if (isNoteOn (message))
        postStateCode (StateCode::midiEventCode (status, message.getNoteNumber() * 128 + message.getVelocity()));
    else if (isNoteOff (message))
        postStateCode (StateCode::midiEventCode (status, message.getNoteNumber()));
    else if (message.isPitchWheel())
        postStateCode (StateCode::midiEventCode (status, message.getPitchWheelValue()));
}
