#pragma once

#include <juce_core/juce_core.h>
#include <optional>
#include <vector>

// What the instrument is about to send, in order of the time each is due
// (equal times keep the order they were added in). Safe from any thread.
class EmulatorOutbox
{
public:
    using Bytes = std::vector<juce::uint8>;

    void add (Bytes bytes, double dueMs);

    // Removes and returns the first message due at nowMs.
    std::optional<Bytes> takeDue (double nowMs);

    // Milliseconds until the next message is due; fallback when there is none.
    int msUntilNext (double nowMs, int fallback) const;

    // Messages added and not yet reported delivered.
    bool hasUndelivered() const;
    void markDelivered();

private:
    struct Item
    {
        double dueMs;
        Bytes bytes;
    };

    mutable juce::CriticalSection lock;
    std::vector<Item> queue;
    int undelivered = 0;
};
