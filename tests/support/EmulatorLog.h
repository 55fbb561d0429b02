#pragma once

#include <juce_core/juce_core.h>
#include <functional>
#include <vector>

// Every complete message the instrument received, in order, with its arrival
// time on the millisecond counter. Safe to read from any thread.
class EmulatorLog
{
public:
    struct Entry
    {
        std::vector<juce::uint8> bytes;
        double timeMs = 0.0;

        juce::uint8 status() const                  { return bytes.empty() ? 0 : bytes[0]; }
        bool isChannelMessage (int kind) const      { return status() >= 0x80 && status() < 0xf0 && (status() & 0xf0) == kind; }
        int channel() const                         { return (status() & 0x0f) + 1; }
        bool isClockOrTransport() const;
    };

    using Predicate = std::function<bool (const Entry&)>;

    static constexpr size_t maxEntries = 1 << 20;

    void add (std::vector<juce::uint8> bytes, double timeMs);
    void clear();

    std::vector<Entry> entries() const;
    std::vector<Entry> entriesWhere (const Predicate& predicate) const;
    int count (const Predicate& predicate) const;
    int countStatus (juce::uint8 status) const;

    // Clock F8, song position F2, start FA, continue FB and stop FC, in order.
    std::vector<Entry> clockAndTransport() const;

private:
    mutable juce::CriticalSection lock;
    std::vector<Entry> log;
};
