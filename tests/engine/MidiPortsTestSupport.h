#pragma once

#include <gtest/gtest.h>
#include <mutex>
#include "engine/ports/MIDI_PORTS_Control.h"
#include "tests/support/VirtualMidiDevices.h"

using Bytes = std::vector<juce::uint8>;

inline Bytes bytesOf (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    return Bytes (data, data + message.getRawDataSize());
}

// What a virtual output received, with the time each message arrived.
class ReceivedMidi
{
public:
    struct Arrival
    {
        Bytes bytes;
        double timeMs;
    };

    VirtualMidiDevices::Receiver receiver()
    {
        return [this] (const juce::MidiMessage& message) { add (message); };
    }

    void add (const juce::MidiMessage& message)
    {
        const std::lock_guard<std::mutex> sl (lock);
        arrivals.push_back ({ bytesOf (message), juce::Time::getMillisecondCounterHiRes() });
    }

    std::vector<Arrival> all() const
    {
        const std::lock_guard<std::mutex> sl (lock);
        return arrivals;
    }

    std::vector<Bytes> bytes() const
    {
        std::vector<Bytes> result;

        for (auto& a : all())
            result.push_back (a.bytes);

        return result;
    }

    size_t count() const
    {
        const std::lock_guard<std::mutex> sl (lock);
        return arrivals.size();
    }

    bool waitForCount (size_t n, int timeoutMs = 3000) const
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

        while (count() < n)
        {
            if (juce::Time::getMillisecondCounterHiRes() > end)
                return false;

            juce::Thread::sleep (1);
        }

        return true;
    }

    bool waitFor (const Bytes& message, int timeoutMs = 3000) const
    {
        const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

        for (;;)
        {
            for (auto& b : bytes())
                if (b == message)
                    return true;

            if (juce::Time::getMillisecondCounterHiRes() > end)
                return false;

            juce::Thread::sleep (1);
        }
    }

    void clear()
    {
        const std::lock_guard<std::mutex> sl (lock);
        arrivals.clear();
    }

private:
    mutable std::mutex lock;
    std::vector<Arrival> arrivals;
};

inline int entryIndex (const juce::ReferenceCountedArray<MidiDeviceListEntry>& list, const juce::String& name)
{
    for (int i = 0; i < list.size(); ++i)
        if (list.getUnchecked (i)->name == name)
            return i;

    return -1;
}

// 1-based position in the current list of available devices, as the MIDI
// settings show it; virtual devices follow whatever the system has.
inline int availablePosition (bool isInput, const juce::String& name)
{
    const auto devices = isInput ? MidiDevices::availableInputs() : MidiDevices::availableOutputs();

    for (int i = 0; i < devices.size(); ++i)
        if (devices.getReference (i).name == name)
            return i + 1;

    return 0;
}

// Sends a marker through the same queue and waits for it, so everything sent
// before it has arrived; returns and forgets what came before the marker.
// Nothing else may be in flight: the marker must be the last to arrive.
inline std::vector<Bytes> takeSentThrough (MIDI_PORTS_Control& ports, ReceivedMidi& received)
{
    const Bytes marker { 0xf0, 0x7d, 0x55, 0xf7 };
    ports.sendSysEx (juce::MemoryBlock (marker.data(), marker.size()));

    if (! received.waitFor (marker))
    {
        ADD_FAILURE() << "the marker never arrived";
        return {};
    }

    auto all = received.bytes();
    received.clear();
    EXPECT_EQ (all.back(), marker);
    all.pop_back();
    return all;
}

// A port wrapper with one virtual output that records what arrives.
class VirtualOutputTest : public ::testing::Test
{
protected:
    static constexpr const char* outputName = "Quendrel Test Out";

    ReceivedMidi received;
    VirtualMidiDevices devices;
    MIDI_PORTS_Control ports;      // declared after the devices: closed before they go

    void SetUp() override
    {
        devices.addOutput (outputName, received.receiver());
    }

    bool openOutputNamed (const juce::String& name)
    {
        ports.refreshDeviceList (false);
        return ports.openOutput (entryIndex (ports.outputs, name));
    }

    std::vector<Bytes> takeSentSoFar()
    {
        return takeSentThrough (ports, received);
    }
};
