/*
 * Connects the emulated instrument to VirtualMidiDevices and runs it on its own thread. Bytes the
 * system sends arrive on the device callback and are queued under incomingLock. The thread's run
 * loop passes them through the wire parser, applies each complete message to the instrument under
 * stateLock and queues any answer in the outbox, delayed or changed by the fault settings. It then
 * pushes messages that are due back through the input of the same name. Front-panel sends go
 * straight to the outbox. Tests see the results through the log, the state getters and waitUntil,
 * which the activity event wakes.
 */
#include "DorizarEmulator.h"

// Carries what the system's output sends to the emulator while it exists.
struct DorizarEmulator::Link
{
    // The output callback holds this lock while it calls receive. The destructor clears owner
    // under the same lock, so it waits until any call in progress has finished.
    juce::CriticalSection lock;
    // Null once destruction has begun; from then on the callback drops what arrives. The callback
    // shares the Link through a shared_ptr, so the Link is still valid if the devices call the
    // callback later.
    DorizarEmulator* owner = nullptr;
};

namespace
{
    // Every time here is in this counter's milliseconds: arrival stamps, due times in the outbox
    // and timeouts.
    double nowMs()
    {
        return juce::Time::getMillisecondCounterHiRes();
    }
}

DorizarEmulator::DorizarEmulator (VirtualMidiDevices& d, const juce::String& deviceName)
    : juce::Thread ("Dorizar emulator"), devices (d), name (deviceName), link (std::make_shared<Link>())
{
    // Set before the output exists, so the first message the callback gets already finds its
    // owner.
    link->owner = this;
    devices.addInput (name);
    // The callback captures a copy of the shared_ptr and never this, which is what lets it outlive
    // the emulator.
    devices.addOutput (name, [l = link] (const juce::MidiMessage& message)
    {
        const juce::ScopedLock sl (l->lock);

        if (l->owner != nullptr)
            l->owner->receive (message);
    });

    // The thread is started last, after both devices have been added.
    startThread();
}

DorizarEmulator::~DorizarEmulator()
{
    {
        // Cleared first, so receive cannot be reached again while the rest of the object is taken
        // down.
        const juce::ScopedLock sl (link->lock);
        link->owner = nullptr;
    }

    signalThreadShouldExit();
    // Wakes run from its timed wait so it sees the exit request now rather than when the wait runs
    // out.
    notify();
    stopThread (5000);
    // The devices are removed only after the thread has stopped, so deliver is no longer pushing
    // into them.
    devices.removeInput (name);
    devices.removeOutput (name);
}

//==============================================================================
DorizarEmulator::Record DorizarEmulator::getProgram (int group, int program) const
{
    const juce::ScopedLock sl (stateLock);

    // A group or program out of range gives an empty Record instead of reading outside the memory.
    if (! EmulatorMemory::isProgram (group, program))
        return {};

    return instrument.memory.programs[(size_t) group][(size_t) program];
}

void DorizarEmulator::setProgram (int group, int program, const Record& record)
{
    const juce::ScopedLock sl (stateLock);

    if (EmulatorMemory::isProgram (group, program))
        instrument.memory.programAt (group, program) = record;
}

DorizarEmulator::Record DorizarEmulator::getEditBuffer() const
{
    const juce::ScopedLock sl (stateLock);
    return instrument.memory.editBuffer;
}

void DorizarEmulator::setEditBuffer (const Record& record)
{
    const juce::ScopedLock sl (stateLock);
    instrument.memory.editBuffer = record;
}

juce::uint8 DorizarEmulator::getGlobal (int index) const
{
    const juce::ScopedLock sl (stateLock);

    if (! juce::isPositiveAndBelow (index, EmulatorMemory::numGlobals))
        return 0;

    return instrument.memory.globals[(size_t) index];
}

void DorizarEmulator::setGlobal (int index, juce::uint8 value)
{
    const juce::ScopedLock sl (stateLock);

    if (juce::isPositiveAndBelow (index, EmulatorMemory::numGlobals))
        instrument.memory.globals[(size_t) index] = value;
}

int DorizarEmulator::getMidiChannel() const
{
    const juce::ScopedLock sl (stateLock);
    return instrument.memory.midiChannel();
}

void DorizarEmulator::setMidiChannel (int channel)
{
    // The channel is clamped to 1 to 16 before it is stored in the channel global: 0 becomes 1,
    // and 20 becomes 16.
    setGlobal (EmulatorMemory::channelGlobal, (juce::uint8) juce::jlimit (1, 16, channel));
}

void DorizarEmulator::setGlobalsDumpSize (int count)
{
    const juce::ScopedLock sl (stateLock);
    instrument.setGlobalsDumpSize (count);
}

int DorizarEmulator::getSelectedGroup() const
{
    const juce::ScopedLock sl (stateLock);
    return instrument.memory.currentGroup;
}

int DorizarEmulator::getSelectedProgram() const
{
    const juce::ScopedLock sl (stateLock);
    return instrument.memory.currentProgram;
}

//==============================================================================
std::vector<DorizarEmulator::NrpnChange> DorizarEmulator::getReceivedNrpns() const
{
    const juce::ScopedLock sl (stateLock);
    return instrument.receivedNrpns;
}

void DorizarEmulator::clearReceived()
{
    log.clear();
    const juce::ScopedLock sl (stateLock);
    instrument.receivedNrpns.clear();
}

bool DorizarEmulator::waitUntil (const std::function<bool()>& condition, int timeoutMs) const
{
    // The condition is checked at least every 5 ms even without a signal. With the default 5000 ms
    // it gives up once nowMs reaches the start plus 5000.
    const auto end = nowMs() + timeoutMs;

    while (! condition())
    {
        if (nowMs() >= end)
            return false;

        activity.wait (5);
    }

    return true;
}

void DorizarEmulator::setFaults (const EmulatorFaults& newFaults)
{
    const juce::ScopedLock sl (stateLock);
    faults = newFaults;
    // Reseeding makes the random distortions repeat for the same randomSeed. The count is reset so
    // that drops counts answers from this call onward.
    faultRandom.setSeed (newFaults.randomSeed);
    answerCount = 0;
}

//==============================================================================
void DorizarEmulator::sendNoteOn (int note, int velocity)
{
    queueSend (EmulatorMessages::noteOn (getMidiChannel(), note, velocity));
}

void DorizarEmulator::sendNoteOff (int note, int velocity)
{
    queueSend (EmulatorMessages::noteOff (getMidiChannel(), note, velocity));
}

void DorizarEmulator::sendController (int controller, int value)
{
    queueSend (EmulatorMessages::controlChange (getMidiChannel(), controller, value));
}

void DorizarEmulator::sendNrpn (int number, int value)
{
    Bytes bytes;
    {
        const juce::ScopedLock sl (stateLock);
        // editParameter changes the instrument's memory under the lock and returns the bytes to
        // send; they are queued after the lock is let go.
        bytes = instrument.editParameter (number, value);
    }
    queueSend (std::move (bytes));
}

void DorizarEmulator::sendProgramSelect (int group, int program)
{
    Bytes bytes;
    {
        const juce::ScopedLock sl (stateLock);
        bytes = instrument.selectProgram (group, program);
    }
    queueSend (std::move (bytes));
}

void DorizarEmulator::sendPitchBend (int value)
{
    queueSend (EmulatorMessages::pitchBend (getMidiChannel(), value));
}

void DorizarEmulator::sendPolyAftertouch (int note, int value)
{
    queueSend (EmulatorMessages::polyAftertouch (getMidiChannel(), note, value));
}

void DorizarEmulator::sendChannelPressure (int value)
{
    queueSend (EmulatorMessages::channelPressure (getMidiChannel(), value));
}

void DorizarEmulator::sendRaw (const Bytes& bytes)
{
    queueSend (bytes);
}

void DorizarEmulator::setPieceSize (int bytes)
{
    pieceSize = juce::jmax (0, bytes);
}

bool DorizarEmulator::waitUntilSent (int timeoutMs) const
{
    return waitUntil ([this] { return ! outbox.hasUndelivered(); }, timeoutMs);
}

//==============================================================================
void DorizarEmulator::receive (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const auto size = message.getRawDataSize();

    // A message with no data is ignored.
    if (data == nullptr || size <= 0)
        return;

    {
        const juce::ScopedLock sl (incomingLock);
        // Each piece is stamped with its arrival time here; it is parsed later on the emulator's
        // thread.
        incoming.emplace_back (Bytes (data, data + size), nowMs());
    }

    notify();
}

void DorizarEmulator::run()
{
    while (! threadShouldExit())
    {
        processIncoming();
        wait (sendDueMessages());
    }
}

void DorizarEmulator::processIncoming()
{
    std::vector<std::pair<Bytes, double>> pieces;
    {
        const juce::ScopedLock sl (incomingLock);
        // Swapping takes the whole queue in one step, so the device callback is not held up while
        // the pieces are parsed.
        pieces.swap (incoming);
    }

    for (const auto& [bytes, timeMs] : pieces)
    {
        const auto time = timeMs;
        // The parser can build one message from several pieces; a message is handled with the
        // arrival time of the piece that completed it.
        parser.push (bytes.data(), (int) bytes.size(), [this, time] (const Bytes& message)
        {
            handleMessage (message, time);
        });
    }
}

void DorizarEmulator::handleMessage (const Bytes& message, double timeMs)
{
    Bytes answer;
    {
        const juce::ScopedLock sl (stateLock);
        // An empty answer means the message needs no reply.
        answer = instrument.receive (message);
    }

    if (! answer.empty())
        queueAnswer (std::move (answer));

    // Recorded once applied, so a test that sees the message also sees its effect.
    log.add (message, timeMs);
    activity.signal();
}

void DorizarEmulator::queueAnswer (Bytes answer)
{
    double due = 0.0;
    {
        const juce::ScopedLock sl (stateLock);

        // Every answer counts, including the ones that are dropped, and drops decides from that
        // running count.
        if (faults.drops (++answerCount))
            return;

        answer = faults.distort (std::move (answer), faultRandom);
        // A negative delay counts as 0, so the answer is due at once.
        due = nowMs() + juce::jmax (0, faults.answerDelayMs);
    }

    // No notify is needed here: this runs on the emulator's own thread, and the sendDueMessages
    // call that follows in run picks the answer up.
    outbox.add (std::move (answer), due);
}

void DorizarEmulator::queueSend (Bytes bytes)
{
    outbox.add (std::move (bytes), nowMs());
    // Wakes the thread, because sends come from the test's threads while run may be waiting.
    notify();
}

int DorizarEmulator::sendDueMessages()
{
    // Each due message is marked delivered only after it has been pushed, so waitUntilSent cannot
    // report success early; the signal wakes any waitUntil.
    while (auto bytes = outbox.takeDue (nowMs()))
    {
        deliver (*bytes);
        outbox.markDelivered();
        activity.signal();
    }

    return outbox.msUntilNext (nowMs(), 100);
}

void DorizarEmulator::deliver (const Bytes& bytes)
{
    const int size = (int) bytes.size();
    // For example, a piece size of 3 and an 8-byte message give pushes of 3, 3 and 2 bytes. With 0
    // the whole message is one push, and the piece is kept at least 1.
    const int piece = pieceSize.load() > 0 ? pieceSize.load() : juce::jmax (1, size);

    for (int start = 0; start < size; start += piece)
        if (! devices.pushBytes (name, bytes.data() + start, juce::jmin (piece, size - start)))
            undeliveredCount.fetch_add (1);
}
