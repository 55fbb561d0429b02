#pragma once

#include "engine/ports/MidiDeviceSeam.h"
#include <functional>
#include <map>
#include <vector>

// MIDI devices that live in the test process. While an object of this class
// exists, its devices follow the framework's in the system's device lists.
// An input carries bytes pushed into it to the system's callback, cut into
// messages by the framework's own concatenator, as the framework's MIDI thread
// does. An output hands each message the system sends to a receiver when it is
// due, with the time-stamped queue and background thread the system gives its
// outputs (a late message goes out at once, never dropped).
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

    // A block the system queued on an output while it was held: its start time
    // on the system's millisecond clock and its positions per second.
    struct HeldBlock
    {
        double startMs = 0.0;
        double positionsPerSecond = 0.0;
        std::vector<std::pair<int, juce::MidiMessage>> events;    // position, message

        std::vector<int> positionsOf (juce::uint8 status) const;
    };

    // While an output is held, what the system queues on it waits, whatever its
    // time, until the test delivers it: the output's clock then moves only when
    // the test says, and nothing depends on how fast the machine runs. Messages
    // written to the device at once (a long SysEx) are not held; discarding the
    // pending messages discards the held ones.
    void holdOutput (const juce::String& name, bool shouldHold);

    // Hands every held message to the output's receiver on the calling thread,
    // in the order the output's queue sends them (by due time, equal times in
    // the order queued), none dropped as late; returns the blocks as queued.
    std::vector<HeldBlock> deliverHeld (const juce::String& name);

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

        // True when the block was kept because the output is held.
        bool keepIfHeld (const juce::MidiBuffer& buffer, double startMs, double positionsPerSecond);
        void discardHeld();

        juce::CriticalSection heldLock;
        bool held = false;
        std::vector<HeldBlock> heldBlocks;
    };

    std::shared_ptr<OutputDevice> findOutput (const juce::String& name) const;

    mutable juce::CriticalSection lock;
    juce::StringArray inputNames;
    std::map<juce::String, std::shared_ptr<InputState>> openInputs;
    std::map<juce::String, std::shared_ptr<OutputDevice>> outputs;
    juce::StringArray outputOrder;

    friend class VirtualOutputPort;
    friend class VirtualInputPort;
};
