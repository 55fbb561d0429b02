#pragma once

#include "engine/device/MidiCntrState.h"
#include <functional>

// Counts the calls it gets and runs an optional action on each.
class RecordingStateListener : public stateListener
{
public:
    explicit RecordingStateListener (std::function<void()> onCall = {}) : action (std::move (onCall)) {}

    void deviceStateChanged() override
    {
        ++calls;

        if (action)
            action();
    }

    std::atomic<int> calls { 0 };

private:
    std::function<void()> action;
};
