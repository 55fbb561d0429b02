/*
 * An in-process MIDI device provider, registered with MidiDevices while it lives. Inputs are
 * listed by name and each can be open once; bytes pushed in pass through a concatenator into the
 * opener's callback under a per-input delivery lock. Outputs hand messages to a receiver function,
 * either at once, through a TimedMidiSender thread, or, while held, as stored blocks that the test
 * later delivers in time order. Open outputs are counted, so isOutputOpen reflects ports that
 * exist now.
 */
#include "VirtualMidiDevices.h"
#include "engine/ports/TimedMidiSender.h"
#include <juce_audio_basics/midi/juce_MidiDataConcatenator.h>
#include <map>
#include <optional>

struct VirtualMidiDevices::InputState
{
    // Pushes, start and stop all take this lock, so no callback runs while the port is being
    // stopped.
    juce::CriticalSection deliveryLock;
    juce::MidiInputCallback* callback = nullptr;
    bool started = false;
    // Assembles messages whose bytes arrive split across several pushes.
    juce::MidiDataConcatenator concatenator { 2048 };
};

class VirtualInputPort : public MidiInputPort
{
public:
    VirtualInputPort (VirtualMidiDevices& d, juce::String n, std::shared_ptr<VirtualMidiDevices::InputState> s)
        : devices (d), name (std::move (n)), state (std::move (s)) {}

    ~VirtualInputPort() override
    {
        // Stopping first ends delivery. Erasing the name afterwards lets the input be opened
        // again, and the shared state stays alive for any push that already holds a copy.
        stop();
        const juce::ScopedLock sl (devices.lock);
        devices.openInputs.erase (name);
    }

    void start() override
    {
        const juce::ScopedLock sl (state->deliveryLock);
        // Bytes of an incomplete message from before the start are dropped.
        state->concatenator.reset();
        state->started = true;
    }

    void stop() override
    {
        const juce::ScopedLock sl (state->deliveryLock);
        state->started = false;
    }

private:
    VirtualMidiDevices& devices;
    juce::String name;
    std::shared_ptr<VirtualMidiDevices::InputState> state;
};

// The time-stamped queue of an output, as the system's devices have it: events
// in time order, sent by a background thread when due, late ones at once.
class VirtualOutputPort : public MidiOutputPort
{
public:
    explicit VirtualOutputPort (std::shared_ptr<VirtualMidiDevices::OutputDevice> d)
        : device (std::move (d)) {}

    ~VirtualOutputPort() override
    {
        sender.stop();
        clearAllPendingMessages();
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        // Sending now skips both holding and the timed queue.
        device->receiver (message);
    }

    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) override
    {
        // A held output keeps the block; otherwise the block goes to the timed sender.
        if (! device->keepIfHeld (buffer, startMs, samplesPerSecond))
            sender.queue (buffer, startMs, samplesPerSecond);
    }

    void clearAllPendingMessages() override
    {
        device->discardHeld();
        sender.clear();
    }

    void startBackgroundThread() override   { sender.start(); }
    void stopBackgroundThread() override    { sender.stop(); }

private:
    std::shared_ptr<VirtualMidiDevices::OutputDevice> device;
    // The receiver runs on the sender's thread when each event is due.
    TimedMidiSender sender { [this] (const juce::MidiMessage& m) { device->receiver (m); } };
};

//==============================================================================
std::vector<int> VirtualMidiDevices::HeldBlock::positionsOf (juce::uint8 status) const
{
    std::vector<int> positions;

    for (const auto& [position, message] : events)
        if (message.getRawData()[0] == status)
            positions.push_back (position);

    return positions;
}

bool VirtualMidiDevices::OutputDevice::keepIfHeld (const juce::MidiBuffer& buffer, double startMs, double positionsPerSecond)
{
    const juce::ScopedLock sl (heldLock);

    if (! held)
        return false;

    HeldBlock block { startMs, positionsPerSecond, {} };

    // The messages are copied, because the buffer belongs to the caller and may be reused.
    for (const auto metadata : buffer)
        block.events.emplace_back (metadata.samplePosition, metadata.getMessage());

    heldBlocks.push_back (std::move (block));
    return true;
}

void VirtualMidiDevices::OutputDevice::discardHeld()
{
    const juce::ScopedLock sl (heldLock);
    heldBlocks.clear();
}

std::shared_ptr<VirtualMidiDevices::OutputDevice> VirtualMidiDevices::findOutput (const juce::String& name) const
{
    const juce::ScopedLock sl (lock);
    const auto found = outputs.find (name);
    return found != outputs.end() ? found->second : nullptr;
}

void VirtualMidiDevices::holdOutput (const juce::String& name, bool shouldHold)
{
    if (auto device = findOutput (name))
    {
        const juce::ScopedLock sl (device->heldLock);
        // Only blocks sent after this call are affected; anything already queued on the sender
        // still goes out.
        device->held = shouldHold;
    }
}

std::vector<VirtualMidiDevices::HeldBlock> VirtualMidiDevices::deliverHeld (const juce::String& name)
{
    auto device = findOutput (name);

    if (device == nullptr)
        return {};

    std::vector<HeldBlock> blocks;
    {
        const juce::ScopedLock sl (device->heldLock);
        // The blocks are swapped out under the lock and delivered after it is released, so a
        // receiver that sends again cannot block on the lock.
        blocks.swap (device->heldBlocks);
    }

    std::multimap<double, juce::MidiMessage> due;

    for (const auto& block : blocks)
        for (const auto& [position, message] : block.events)
            due.emplace (block.startMs + 1000.0 * position / block.positionsPerSecond, message);

    for (const auto& entry : due)
        device->receiver (entry.second);

    // The blocks are returned as held, so a test can inspect positions and timing.
    return blocks;
}

//==============================================================================
VirtualMidiDevices::VirtualMidiDevices()
{
    MidiDevices::addProvider (this);
}

VirtualMidiDevices::~VirtualMidiDevices()
{
    MidiDevices::removeProvider (this);
}

void VirtualMidiDevices::addInput (const juce::String& name)
{
    const juce::ScopedLock sl (lock);
    // Adding a name that is already listed changes nothing.
    inputNames.addIfNotAlreadyThere (name);
}

void VirtualMidiDevices::addOutput (const juce::String& name, Receiver receiver)
{
    auto device = std::make_shared<OutputDevice>();
    device->name = name;
    device->receiver = std::move (receiver);

    const juce::ScopedLock sl (lock);
    // An existing name gets a new device, but a port already open keeps the old one through its
    // shared pointer.
    outputs[name] = device;
    outputOrder.addIfNotAlreadyThere (name);
}

void VirtualMidiDevices::removeInput (const juce::String& name)
{
    const juce::ScopedLock sl (lock);
    // The name leaves only the list; an input already open stays open and still accepts pushes.
    inputNames.removeString (name);
}

void VirtualMidiDevices::removeOutput (const juce::String& name)
{
    const juce::ScopedLock sl (lock);
    // The device stays in the map, so ports already open keep working and isOutputOpen still sees
    // them. It can no longer be listed or opened.
    outputOrder.removeString (name);
}

bool VirtualMidiDevices::pushBytes (const juce::String& inputName, const void* data, int size)
{
    std::shared_ptr<InputState> state;
    {
        const juce::ScopedLock sl (lock);
        auto found = openInputs.find (inputName);

        if (found == openInputs.end())
            return false;

        // The state is copied under the devices lock, and that lock is released before delivery,
        // so the callback may call back into the devices.
        state = found->second;
    }

    const juce::ScopedLock sl (state->deliveryLock);

    // Bytes are refused while the port is stopped or when there is no callback.
    if (! state->started || state->callback == nullptr)
        return false;

    // The timestamp is passed in seconds, with no MidiInput object.
    state->concatenator.pushMidiData (data, size, juce::Time::getMillisecondCounterHiRes() * 0.001,
                                      static_cast<juce::MidiInput*> (nullptr), *state->callback);
    return true;
}

bool VirtualMidiDevices::pushMessage (const juce::String& inputName, const juce::MidiMessage& message)
{
    return pushBytes (inputName, message.getRawData(), message.getRawDataSize());
}

bool VirtualMidiDevices::isInputOpen (const juce::String& name) const
{
    const juce::ScopedLock sl (lock);
    return openInputs.count (name) != 0;
}

bool VirtualMidiDevices::isOutputOpen (const juce::String& name) const
{
    const juce::ScopedLock sl (lock);
    auto found = outputs.find (name);
    return found != outputs.end() && found->second->openCount > 0;
}

juce::Array<juce::MidiDeviceInfo> VirtualMidiDevices::getInputs()
{
    const juce::ScopedLock sl (lock);
    juce::Array<juce::MidiDeviceInfo> devices;

    for (auto& name : inputNames)
        devices.add ({ name, identifierFor (name) });

    return devices;
}

juce::Array<juce::MidiDeviceInfo> VirtualMidiDevices::getOutputs()
{
    const juce::ScopedLock sl (lock);
    juce::Array<juce::MidiDeviceInfo> devices;

    for (auto& name : outputOrder)
        devices.add ({ name, identifierFor (name) });

    return devices;
}

std::unique_ptr<MidiInputPort> VirtualMidiDevices::openInput (const juce::String& identifier, juce::MidiInputCallback* callback)
{
    const juce::ScopedLock sl (lock);

    for (auto& name : inputNames)
    {
        // An input already open is skipped, so a second open of the same input returns nullptr.
        if (identifierFor (name) != identifier || openInputs.count (name) != 0)
            continue;

        auto state = std::make_shared<InputState>();
        state->callback = callback;
        openInputs[name] = state;
        return std::make_unique<VirtualInputPort> (*this, name, state);
    }

    return nullptr;
}

std::unique_ptr<MidiOutputPort> VirtualMidiDevices::openOutput (const juce::String& identifier)
{
    const juce::ScopedLock sl (lock);

    for (auto& name : outputOrder)
    {
        if (identifierFor (name) != identifier)
            continue;

        // Every listed output name is also in the map, and an output may be open several times,
        // each open counted.
        auto device = outputs[name];
        ++device->openCount;

        struct CountedPort : VirtualOutputPort
        {
            CountedPort (std::shared_ptr<OutputDevice> d, VirtualMidiDevices& o)
                : VirtualOutputPort (d), counted (std::move (d)), owner (o) {}

            // The thread stops before any part of the port goes.
            ~CountedPort() override
            {
                // The thread stops before the count changes and before the base port and its
                // sender are destroyed.
                stopBackgroundThread();
                const juce::ScopedLock sl (owner.lock);
                // The count changes under the devices lock, which is the lock isOutputOpen reads
                // it under.
                --counted->openCount;
            }

            std::shared_ptr<OutputDevice> counted;
            VirtualMidiDevices& owner;
        };

        return std::make_unique<CountedPort> (device, *this);
    }

    return nullptr;
}
