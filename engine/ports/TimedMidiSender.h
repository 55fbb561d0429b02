#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <functional>
#include <map>

// Sends time-stamped MIDI messages on a thread of its own when they fall due:
// in time order, equal times in the order queued. A message whose time has
// passed goes out at once, however late: a thread held up on a loaded machine
// sends what waited rather than losing it (the framework's own output thread
// drops whatever is more than 200 ms late: edits, requests and dumps for the
// instrument among them).
class TimedMidiSender : private juce::Thread
{
public:
    using SendNow = std::function<void (const juce::MidiMessage&)>;

    explicit TimedMidiSender (SendNow sendNow);
    ~TimedMidiSender() override;

    // Each event at startMs + position * 1000 / positionsPerSecond on the
    // framework's millisecond counter (any thread).
    void queue (const juce::MidiBuffer& buffer, double startMs, double positionsPerSecond);

    // Forgets every message not yet sent.
    void clear();

    void start();
    // Waits up to 5000 ms for a message being sent to go out; what is queued stays.
    void stop();

private:
    void run() override;
    bool takeNextDue (juce::MidiMessage& message, double& dueMs, int& waitMs);

    SendNow sendNow;
    juce::CriticalSection queueLock;
    std::multimap<double, juce::MidiMessage> queued;   // due time in ms; equal keys keep their order

    JUCE_DECLARE_NON_COPYABLE (TimedMidiSender)
};
