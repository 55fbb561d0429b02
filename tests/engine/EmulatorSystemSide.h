#pragma once

#include "tests/support/DorizarEmulator.h"
#include <thread>

// The system's end of the link to the emulator, reduced to raw MIDI: it opens
// the emulator's input with a recording callback and sends on its output.
class EmulatorSystemSide : public juce::MidiInputCallback
{
public:
    using Bytes = std::vector<juce::uint8>;

    explicit EmulatorSystemSide (const juce::String& deviceName)
    {
        const auto identifier = VirtualMidiDevices::identifierFor (deviceName);
        input = MidiDevices::openInput (identifier, this);
        output = MidiDevices::openOutput (identifier);

        if (input != nullptr)
            input->start();

        if (output != nullptr)
            output->startBackgroundThread();
    }

    ~EmulatorSystemSide() override
    {
        if (input != nullptr)
            input->stop();
    }

    bool isOpen() const    { return input != nullptr && output != nullptr; }

    // One raw message: the bytes as they are, as the system writes SysEx pieces.
    void send (const Bytes& bytes)
    {
        output->sendMessageNow (juce::MidiMessage (bytes.data(), (int) bytes.size()));
    }

    void sendInPieces (const Bytes& bytes, int pieceSize)
    {
        for (size_t start = 0; start < bytes.size(); start += (size_t) pieceSize)
        {
            const auto end = std::min (bytes.size(), start + (size_t) pieceSize);
            send (Bytes (bytes.begin() + (long) start, bytes.begin() + (long) end));
        }
    }

    // Queued on the output, each at its time from now.
    void sendTimed (const std::vector<std::pair<Bytes, int>>& messagesAtMs)
    {
        juce::MidiBuffer buffer;

        for (const auto& [bytes, ms] : messagesAtMs)
            buffer.addEvent (bytes.data(), (int) bytes.size(), ms);

        output->sendBlockOfMessages (buffer, juce::Time::getMillisecondCounterHiRes(), 1000.0);
    }

    std::vector<Bytes> messages() const
    {
        const juce::ScopedLock sl (lock);
        return received;
    }

    std::vector<Bytes> partials() const
    {
        const juce::ScopedLock sl (lock);
        return partialMessages;
    }

    bool allOnOtherThreads() const
    {
        const juce::ScopedLock sl (lock);
        return ! calledOnTestThread;
    }

    size_t count() const
    {
        const juce::ScopedLock sl (lock);
        return received.size();
    }

    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message) override
    {
        const juce::ScopedLock sl (lock);
        received.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
        noteThread();
    }

    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8* data, int size, double) override
    {
        const juce::ScopedLock sl (lock);
        partialMessages.emplace_back (data, data + size);
        noteThread();
    }

private:
    void noteThread()
    {
        if (std::this_thread::get_id() == testThread)
            calledOnTestThread = true;
    }

    std::unique_ptr<MidiInputPort> input;
    std::unique_ptr<MidiOutputPort> output;
    const std::thread::id testThread = std::this_thread::get_id();

    juce::CriticalSection lock;
    std::vector<Bytes> received, partialMessages;
    bool calledOnTestThread = false;
};

// An emulator plugged into a fresh set of virtual devices, with the system's end opened.
struct EmulatorLink
{
    using Bytes = std::vector<juce::uint8>;

    VirtualMidiDevices devices;
    DorizarEmulator emulator { devices };
    EmulatorSystemSide system { emulator.getDeviceName() };
    int marks = 0;

    // Returns once the emulator has handled everything sent before.
    bool sync()
    {
        const int expected = ++marks;
        system.send ({ 0xfe });
        return emulator.waitUntil ([&] { return emulator.received().countStatus (0xfe) >= expected; });
    }

    bool waitForAnswers (size_t n, int timeoutMs = 5000)
    {
        return emulator.waitUntil ([&] { return system.count() >= n; }, timeoutMs);
    }
};
