/*
 * Holds time-stamped messages in a multimap keyed by due millisecond. queue fills it from any
 * thread under queueLock, and the thread's run loop drains it. The loop takes the earliest message
 * only once it is within 20 ms of its time, then waits on the counter until it is due. Example: a
 * start of 1000 ms and position 441 at 44100 per second is due at 1010 ms.
 */
#include "engine/ports/TimedMidiSender.h"

namespace
{
    // A message due within this many milliseconds is waited for on the
    // counter itself, so clock ticks keep their spacing.
    constexpr double closeWaitMs = 20.0;
    constexpr int idleWaitMs = 500;

    double nowMs()    { return juce::Time::getMillisecondCounterHiRes(); }
}

TimedMidiSender::TimedMidiSender (SendNow send)
    : juce::Thread ("MIDI output"), sendNow (std::move (send))
{
}

TimedMidiSender::~TimedMidiSender()
{
    // Stopping here ends the thread before the queue and callback are destroyed.
    stop();
}

void TimedMidiSender::queue (const juce::MidiBuffer& buffer, double startMs, double positionsPerSecond)
{
    if (buffer.isEmpty() || ! (positionsPerSecond > 0.0) || ! std::isfinite (startMs))
        return;

    {
        const juce::ScopedLock sl (queueLock);

        for (const auto metadata : buffer)
            queued.emplace (startMs + 1000.0 * metadata.samplePosition / positionsPerSecond, metadata.getMessage());
    }

    // Wakes a run loop sleeping in wait, so a sooner message is not held up.
    notify();
}

void TimedMidiSender::clear()
{
    const juce::ScopedLock sl (queueLock);
    queued.clear();
}

void TimedMidiSender::start()
{
    startThread (juce::Thread::Priority::high);
}

void TimedMidiSender::stop()
{
    stopThread (5000);
}

// The first message when it is due or nearly so; otherwise how long to wait.
bool TimedMidiSender::takeNextDue (juce::MidiMessage& message, double& dueMs, int& waitMs)
{
    const juce::ScopedLock sl (queueLock);
    waitMs = idleWaitMs;

    if (queued.empty())
        return false;

    const auto first = queued.begin();
    const auto early = first->first - nowMs();

    if (early > closeWaitMs)
    {
        // Example: a message 120 ms early gives a 100 ms wait. A wait is never under 1 ms nor over
        // 500.
        waitMs = juce::jlimit (1, idleWaitMs, (int) (early - closeWaitMs));
        return false;
    }

    dueMs = first->first;
    message = first->second;
    queued.erase (first);
    return true;
}

void TimedMidiSender::run()
{
    while (! threadShouldExit())
    {
        juce::MidiMessage message;
        double dueMs = 0.0;
        int waitMs = 0;

        if (! takeNextDue (message, dueMs, waitMs))
        {
            wait (waitMs);
            continue;
        }

        if (dueMs > nowMs())
            juce::Time::waitForMillisecondCounter ((juce::uint32) std::ceil (dueMs));

        sendNow (message);
    }
}
