#include <gtest/gtest.h>
#include "engine/ports/TimedMidiSender.h"
#include "tests/support/MessageLoop.h"

#include <mutex>
#include <vector>

// The output's own timed sending: in time order, equal times as queued, late
// messages at once, early ones not before their time.
namespace
{
struct Sent
{
    std::vector<int> numbers;     // the controller value of each message
    std::vector<double> atMs;
    std::mutex lock;

    void add (const juce::MidiMessage& m)
    {
        const std::lock_guard<std::mutex> sl (lock);
        numbers.push_back (m.getControllerValue());
        atMs.push_back (juce::Time::getMillisecondCounterHiRes());
    }

    size_t count()   { const std::lock_guard<std::mutex> sl (lock); return numbers.size(); }

    bool waitFor (size_t n)
    {
        return MessageLoop::runUntil ([this, n] { return count() >= n; }, 5000);
    }
};

juce::MidiBuffer controllers (std::initializer_list<std::pair<int, int>> positionAndValue)
{
    juce::MidiBuffer buffer;

    for (auto [position, value] : positionAndValue)
        buffer.addEvent (juce::MidiMessage::controllerEvent (1, 7, value), position);

    return buffer;
}

double now()    { return juce::Time::getMillisecondCounterHiRes(); }
}

TEST (TimedMidiSender, SendsInTimeOrderEqualTimesAsQueuedLateOnesAtOnce)
{
    Sent sent;
    TimedMidiSender sender ([&sent] (const juce::MidiMessage& m) { sent.add (m); });

    // Queued while stopped, as a thread held up finds them.
    const auto start = now();
    sender.queue (controllers ({ { 60, 5 }, { 0, 3 } }), start, 1000.0);                 // 3 now, 5 at +60 ms
    sender.queue (controllers ({ { 0, 1 }, { 0, 2 } }), start - 1000.0, 1000.0);         // a second late
    sender.queue (controllers ({ { 0, 4 } }), start, 1000.0);                            // same time as 3, queued after
    sender.start();

    ASSERT_TRUE (sent.waitFor (5));
    EXPECT_EQ (sent.numbers, (std::vector<int> { 1, 2, 3, 4, 5 }));
    EXPECT_GE (sent.atMs[4], start + 59.0);    // not before its time
}

TEST (TimedMidiSender, ClearForgetsWhatWaitsAndStoppingKeepsIt)
{
    Sent sent;
    TimedMidiSender sender ([&sent] (const juce::MidiMessage& m) { sent.add (m); });
    sender.start();

    sender.queue (controllers ({ { 0, 1 } }), now() + 200.0, 1000.0);
    sender.clear();
    sender.queue (controllers ({ { 0, 2 } }), now() + 50.0, 1000.0);
    sender.stop();
    MessageLoop::runFor (100);
    EXPECT_EQ (sent.count(), 0u);

    sender.start();
    ASSERT_TRUE (sent.waitFor (1));
    MessageLoop::runFor (250);
    EXPECT_EQ (sent.numbers, std::vector<int> { 2 });
}
