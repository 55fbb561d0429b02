#pragma once

#include "engine/ports/MidiDeviceSeam.h"
#include <functional>
#include <map>

// MIDI devices that live in the test process. While an object of this class
// exists, its devices follow the framework's in the system's device lists.
// An input carries bytes pushed into it to the system's callback, cut into
// messages by the framework's own concatenator, as the framework's MIDI thread
// does. An output hands each message the system sends to a receiver when it is
// due, with the time-stamped queue and background thread of a framework output.
class VirtualMidiDevices : public MidiDeviceProvider
{
public:
    using Receiver = std::function<void (const juce::MidiMessage&)>;

    VirtualMidiDevices();
    ~VirtualMidiDevices() override;

    void addInput (const juce::String& name);
    void addOutput (const juce::String& name, Receiver receiver);
    void removeInput (const juce::String& name);
    void removeOutput (const juce::String& name);

    static juce::String identifierFor (const juce::String& name)   { return "virtual:" + name; }

    // Pushes raw bytes into the named input, on the calling thread; false when
    // the system has not opened and started it.
    bool pushBytes (const juce::String& inputName, const void* data, int size);
    bool pushMessage (const juce::String& inputName, const juce::MidiMessage& message);

    bool isInputOpen (const juce::String& name) const;
    bool isOutputOpen (const juce::String& name) const;

    juce::Array<juce::MidiDeviceInfo> getInputs() override;
    juce::Array<juce::MidiDeviceInfo> getOutputs() override;
    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier, juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override;

    struct InputState;

private:
    struct OutputDevice
    {
        juce::String name;
        Receiver receiver;
        int openCount = 0;
    };

    mutable juce::CriticalSection lock;
    juce::StringArray inputNames;
    std::map<juce::String, std::shared_ptr<InputState>> openInputs;
    std::map<juce::String, std::shared_ptr<OutputDevice>> outputs;
    juce::StringArray outputOrder;

    friend class VirtualOutputPort;
    friend class VirtualInputPort;
};
