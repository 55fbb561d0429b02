/*
 * Every member takes the same lock, so queries copy or count the entries while no add can change
 * them, and entries stay in the order add was called.
 */
#include "EmulatorLog.h"

bool EmulatorLog::Entry::isClockOrTransport() const
{
    const auto s = status();
    return s == 0xf8 || s == 0xf2 || s == 0xfa || s == 0xfb || s == 0xfc;
}

void EmulatorLog::add (std::vector<juce::uint8> bytes, double timeMs)
{
    const juce::ScopedLock sl (lock);

    // Past 1 << 20 entries, further messages are silently dropped.
    if (log.size() < maxEntries)
        log.push_back ({ std::move (bytes), timeMs });
}

void EmulatorLog::clear()
{
    const juce::ScopedLock sl (lock);
    log.clear();
}

std::vector<EmulatorLog::Entry> EmulatorLog::entries() const
{
    const juce::ScopedLock sl (lock);
    // Returns a copy, so the caller can use it after the lock is released.
    return log;
}

std::vector<EmulatorLog::Entry> EmulatorLog::entriesWhere (const Predicate& predicate) const
{
    const juce::ScopedLock sl (lock);
    std::vector<Entry> found;

    for (const auto& entry : log)
        if (predicate (entry))
            found.push_back (entry);

    return found;
}

int EmulatorLog::count (const Predicate& predicate) const
{
    const juce::ScopedLock sl (lock);
    return (int) std::count_if (log.begin(), log.end(), predicate);
}

int EmulatorLog::countStatus (juce::uint8 status) const
{
    // Matches the whole status byte, so 0x90 counts note-ons on channel 1 only.
    return count ([status] (const Entry& e) { return e.status() == status; });
}

std::vector<EmulatorLog::Entry> EmulatorLog::clockAndTransport() const
{
    return entriesWhere ([] (const Entry& e) { return e.isClockOrTransport(); });
}
