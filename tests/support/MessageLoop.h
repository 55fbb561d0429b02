#pragma once

#include <juce_events/juce_events.h>
#include <functional>

// Runs the message loop on the calling (message) thread.
namespace MessageLoop
{
    void runFor (int milliseconds);

    // Runs until the condition holds or the time is up; returns the condition.
    bool runUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 5000);

    // Handles every message and event already waiting, without waiting for more.
    void dispatchWhatIsWaiting();
}
