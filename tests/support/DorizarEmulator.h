#pragma once

#include "EmulatorFaults.h"
#include "EmulatorInstrument.h"
#include "EmulatorLog.h"
#include "EmulatorOutbox.h"
#include "EmulatorWireParser.h"
#include "VirtualMidiDevices.h"

// A stand-in for the instrument, plugged into the system as a MIDI input and
// output of one name. It takes what the system sends (any pieces of bytes),
// records every message, applies them to its memory and answers requests on
// its own thread, as the hardware answers asynchronously. It can send as its
// front panel does, and misbehave on request.
//
// Destroy it before the VirtualMidiDevices it was plugged into.
class DorizarEmulator : private juce::Thread
{
public:
    using Record = EmulatorPacking::Record;
    using Bytes = EmulatorMessages::Bytes;
    using NrpnChange = EmulatorInstrument::NrpnChange;

    static constexpr const char* defaultName = "Dorizar-5 Emulator";

    explicit DorizarEmulator (VirtualMidiDevices& devices, const juce::String& name = defaultName);
    ~DorizarEmulator() override;

    const juce::String& getDeviceName() const noexcept    { return name; }

    // The instrument's memory (any thread).
    Record getProgram (int group, int program) const;
    void setProgram (int group, int program, const Record& record);
    Record getEditBuffer() const;
    void setEditBuffer (const Record& record);
    juce::uint8 getGlobal (int index) const;
    void setGlobal (int index, juce::uint8 value);
    int getMidiChannel() const;
    void setMidiChannel (int channel);
    void setGlobalsDumpSize (int count);
    int getSelectedGroup() const;
    int getSelectedProgram() const;

    // What arrived from the system.
    const EmulatorLog& received() const noexcept          { return log; }
    std::vector<NrpnChange> getReceivedNrpns() const;
    void clearReceived();

    // Blocks the calling thread until the condition holds; false on time-out.
    // A test that needs the message loop meanwhile uses MessageLoop::runUntil.
    bool waitUntil (const std::function<bool()>& condition, int timeoutMs = 5000) const;

    // Applies to the answers to requests from now on.
    void setFaults (const EmulatorFaults& faults);

    // Sending as the front panel does, on the instrument's MIDI channel.
    void sendNoteOn (int note, int velocity);
    void sendNoteOff (int note, int velocity = 0);
    void sendController (int controller, int value);
    void sendNrpn (int number, int value);
    void sendProgramSelect (int group, int program);
    void sendPitchBend (int value);
    void sendPolyAftertouch (int note, int value);
    void sendChannelPressure (int value);
    void sendRaw (const Bytes& bytes);

    // Everything sent goes to the system in pieces of at most this many bytes,
    // each pushed on its own; 0 sends each message whole.
    void setPieceSize (int bytes);

    // True once everything queued for sending has been pushed.
    bool waitUntilSent (int timeoutMs = 5000) const;

    // Pushes the system's input did not take (not open or not started).
    int getUndeliveredCount() const noexcept               { return undeliveredCount.load(); }

private:
    struct Link;

    void run() override;
    void receive (const juce::MidiMessage& message);
    void processIncoming();
    void handleMessage (const Bytes& message, double timeMs);
    void queueAnswer (Bytes answer);
    void queueSend (Bytes bytes);
    int sendDueMessages();
    void deliver (const Bytes& bytes);

    VirtualMidiDevices& devices;
    const juce::String name;
    std::shared_ptr<Link> link;

    juce::CriticalSection incomingLock;
    std::vector<std::pair<Bytes, double>> incoming;
    EmulatorWireParser parser;

    mutable juce::CriticalSection stateLock;
    EmulatorInstrument instrument;
    EmulatorFaults faults;
    juce::Random faultRandom;
    int answerCount = 0;

    EmulatorLog log;
    EmulatorOutbox outbox;
    mutable juce::WaitableEvent activity;
    std::atomic<int> pieceSize { 0 };
    std::atomic<int> undeliveredCount { 0 };

    JUCE_DECLARE_NON_COPYABLE (DorizarEmulator)
};
