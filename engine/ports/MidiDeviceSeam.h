#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

// An opened MIDI input: delivers to the callback it was opened with while started.
class MidiInputPort
{
public:
    virtual ~MidiInputPort() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// An opened MIDI output with time-stamped sending on a background thread: each
// queued event goes out when due, in time order, equal times in the order
// queued; one that is already late goes out at once, never dropped.
class MidiOutputPort
{
public:
    virtual ~MidiOutputPort() = default;
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
    virtual void sendBlockOfMessages (const juce::MidiBuffer& buffer,
                                      double millisecondCounterToStartAt,
                                      double samplesPerSecondForBuffer) = 0;
    virtual void clearAllPendingMessages() = 0;
    virtual void startBackgroundThread() = 0;
    virtual void stopBackgroundThread() = 0;
};

// A source of MIDI devices. The product lists and opens the framework's devices;
// tests may add a provider of their own, whose devices follow the framework's.
class MidiDeviceProvider
{
public:
    virtual ~MidiDeviceProvider() = default;
    virtual juce::Array<juce::MidiDeviceInfo> getInputs() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> getOutputs() = 0;
    virtual std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier, juce::MidiInputCallback* callback) = 0;
    virtual std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) = 0;
};

namespace MidiDevices
{
    juce::Array<juce::MidiDeviceInfo> availableInputs();
    juce::Array<juce::MidiDeviceInfo> availableOutputs();

    // Opens through whichever provider lists the identifier; nullptr when none can.
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier, juce::MidiInputCallback* callback);
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier);

    void addProvider (MidiDeviceProvider* provider);
    void removeProvider (MidiDeviceProvider* provider);
}
