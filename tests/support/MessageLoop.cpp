#include "MessageLoop.h"

namespace juce
{
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace MessageLoop
{
// Dispatches what is waiting, but never past the deadline and never more than
// a bounded number of messages per pass: a thread that keeps posting cannot
// hold the loop, so the caller's deadline and condition are always seen.
static void dispatchPending (juce::uint32 deadline)
{
    constexpr int maxMessagesPerPass = 256;

    for (int i = 0; i < maxMessagesPerPass; ++i)
    {
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            return;

        if (juce::Time::getMillisecondCounter() >= deadline)
            return;
    }
}

void runFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    do
    {
        dispatchPending (end);
        juce::Thread::sleep (1);
    }
    while (juce::Time::getMillisecondCounter() < end);
}

bool runUntil (const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;

    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return condition();

        dispatchPending (end);
        juce::Thread::sleep (1);
    }

    return true;
}

void dispatchWhatIsWaiting()
{
    dispatchPending (juce::Time::getMillisecondCounter() + 1000);
}
}
