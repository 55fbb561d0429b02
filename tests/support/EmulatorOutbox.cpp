/*
 * Holds a queue sorted by due time and a count of undelivered messages under one lock; add sorts
 * into the queue and takeDue pops from its front.
 */
#include "EmulatorOutbox.h"

void EmulatorOutbox::add (Bytes bytes, double dueMs)
{
    const juce::ScopedLock sl (lock);
    // upper_bound places a message after all those due at the same time, keeping their order.
    auto position = std::upper_bound (queue.begin(), queue.end(), dueMs,
                                      [] (double t, const Item& item) { return t < item.dueMs; });
    queue.insert (position, { dueMs, std::move (bytes) });
    ++undelivered;
}

std::optional<EmulatorOutbox::Bytes> EmulatorOutbox::takeDue (double nowMs)
{
    const juce::ScopedLock sl (lock);

    if (queue.empty() || queue.front().dueMs > nowMs)
        return {};

    auto bytes = std::move (queue.front().bytes);
    queue.erase (queue.begin());
    return bytes;
}

int EmulatorOutbox::msUntilNext (double nowMs, int fallback) const
{
    const juce::ScopedLock sl (lock);

    if (queue.empty())
        return fallback;

    // Rounded up and clamped: a message due at 105.2 gives 6 at time 100, and an overdue one gives
    // 0.
    return juce::jlimit (0, fallback, (int) std::ceil (queue.front().dueMs - nowMs));
}

bool EmulatorOutbox::hasUndelivered() const
{
    const juce::ScopedLock sl (lock);
    return undelivered > 0;
}

void EmulatorOutbox::markDelivered()
{
    const juce::ScopedLock sl (lock);
    --undelivered;
}
