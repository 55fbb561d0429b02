/*
 * Routes MIDI device listing and opening through a registry of providers: the framework's own
 * devices first, then any providers added with addProvider. Listings join every provider's devices
 * in that order. Opening hands the identifier to the first provider whose list contains it. The
 * framework output port sends timed blocks through a TimedMidiSender, while immediate messages go
 * straight to the juce::MidiOutput.
 */
#include "engine/ports/MidiDeviceSeam.h"
#include "engine/ports/TimedMidiSender.h"

namespace
{
class FrameworkInputPort : public MidiInputPort
{
public:
    explicit FrameworkInputPort (std::unique_ptr<juce::MidiInput> in) : input (std::move (in)) {}
    void start() override  { input->start(); }
    void stop() override   { input->stop(); }

private:
    std::unique_ptr<juce::MidiInput> input;
};

// The framework's output, with the system's own timed sending in place of the
// framework's background thread, which drops what is late.
class FrameworkOutputPort : public MidiOutputPort
{
public:
    explicit FrameworkOutputPort (std::unique_ptr<juce::MidiOutput> out) : output (std::move (out)) {}

    void sendMessageNow (const juce::MidiMessage& message) override   { output->sendMessageNow (message); }
    // Clearing, starting and stopping act on the timed sender, not on the framework output.
    void clearAllPendingMessages() override                            { sender.clear(); }
    void startBackgroundThread() override                              { sender.start(); }
    void stopBackgroundThread() override                               { sender.stop(); }

    void sendBlockOfMessages (const juce::MidiBuffer& buffer, double startMs, double samplesPerSecond) override
    {
        // Example: with samplesPerSecond 48000, an event at position 4800 is due 100 ms after
        // startMs, if the sender treats positions as samples.
        sender.queue (buffer, startMs, samplesPerSecond);
    }

private:
    // Declared before sender: members are destroyed in reverse order, so the sender, whose
    // callback writes here, is destroyed first.
    std::unique_ptr<juce::MidiOutput> output;
    TimedMidiSender sender { [this] (const juce::MidiMessage& m) { output->sendMessageNow (m); } };   // stops before the output goes
};

// The operating system's devices, through the framework.
class FrameworkDevices : public MidiDeviceProvider
{
public:
    juce::Array<juce::MidiDeviceInfo> getInputs() override   { return juce::MidiInput::getAvailableDevices(); }
    juce::Array<juce::MidiDeviceInfo> getOutputs() override  { return juce::MidiOutput::getAvailableDevices(); }

    std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier, juce::MidiInputCallback* callback) override
    {
        // When the framework cannot open the device, null is returned instead of a wrapper.
        if (auto input = juce::MidiInput::openDevice (identifier, callback))
            return std::make_unique<FrameworkInputPort> (std::move (input));

        return nullptr;
    }

    std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier) override
    {
        if (auto output = juce::MidiOutput::openDevice (identifier))
            return std::make_unique<FrameworkOutputPort> (std::move (output));

        return nullptr;
    }
};

struct Registry
{
    juce::CriticalSection lock;
    FrameworkDevices framework;
    juce::Array<MidiDeviceProvider*> added;

    juce::Array<MidiDeviceProvider*> providers()
    {
        // The list is copied under the lock, so callers iterate over the copy without holding the
        // lock.
        const juce::ScopedLock sl (lock);
        // The framework provider is always first, so a device listed by it and by an added
        // provider opens through the framework.
        juce::Array<MidiDeviceProvider*> all { &framework };
        all.addArray (added);
        return all;
    }
};

Registry& registry()
{
    // A function-local static is built on its first call, and C++ makes that initialisation
    // thread-safe.
    static Registry r;
    return r;
}

// Matches on identifier alone; names are ignored.
bool lists (const juce::Array<juce::MidiDeviceInfo>& devices, const juce::String& identifier)
{
    for (const auto& d : devices)
        if (d.identifier == identifier)
            return true;

    return false;
}
}

namespace MidiDevices
{
juce::Array<juce::MidiDeviceInfo> availableInputs()
{
    juce::Array<juce::MidiDeviceInfo> devices;

    for (auto* p : registry().providers())
        devices.addArray (p->getInputs());

    return devices;
}

juce::Array<juce::MidiDeviceInfo> availableOutputs()
{
    juce::Array<juce::MidiDeviceInfo> devices;

    for (auto* p : registry().providers())
        devices.addArray (p->getOutputs());

    return devices;
}

std::unique_ptr<MidiInputPort> openInput (const juce::String& identifier, juce::MidiInputCallback* callback)
{
    for (auto* p : registry().providers())
        if (lists (p->getInputs(), identifier))
            return p->openInput (identifier, callback);

    return nullptr;
}

std::unique_ptr<MidiOutputPort> openOutput (const juce::String& identifier)
{
    for (auto* p : registry().providers())
        if (lists (p->getOutputs(), identifier))
            return p->openOutput (identifier);

    return nullptr;
}

void addProvider (MidiDeviceProvider* provider)
{
    auto& r = registry();
    const juce::ScopedLock sl (r.lock);
    // Adding the same provider twice keeps one entry, and removeProvider drops every instance.
    r.added.addIfNotAlreadyThere (provider);
}

void removeProvider (MidiDeviceProvider* provider)
{
    auto& r = registry();
    const juce::ScopedLock sl (r.lock);
    r.added.removeAllInstancesOf (provider);
}
}
