#pragma once

#include <juce_core/juce_core.h>
#include <array>

// The answers that cancelled receives still owe: for each program slot, how
// many are still to come and until when they are waited for. An answer owed
// past its window is forgotten. The caller gives the time (the millisecond
// counter, which wraps) and holds the lock that guards the set.
class OwedAnswers
{
public:
    explicit OwedAnswers (int windowMs) noexcept : window ((juce::uint32) windowMs) {}

    // More than a user can cancel within one window; when full, the owed
    // answer nearest the end of its window is forgotten for the new one.
    static constexpr int capacity = 16;

    // One more answer owed for the slot, waited for a whole window from now,
    // as are the slot's other owed answers.
    void owe (int slot, juce::uint32 now);

    // The slot is asked for again: its owed answers come before the new
    // request's, so they are waited for a whole window from now.
    void askedAgain (int slot, juce::uint32 now);

    // True, and one answer fewer owed, when an answer for the slot is owed now.
    bool take (int slot, juce::uint32 now);

    int owedFor (int slot, juce::uint32 now) const;
    int size() const noexcept   { return used; }

    // Forgets every answer whose window has ended by `now`.
    void forgetEnded (juce::uint32 now);

private:
    struct Owed
    {
        int slot = -1;
        int count = 0;
        juce::uint32 deadline = 0;
    };

    static bool hasEnded (const Owed& owed, juce::uint32 now) noexcept;
    int indexOf (int slot) const noexcept;   // -1 when none is owed
    void removeAt (int index) noexcept;

    juce::uint32 window;
    std::array<Owed, capacity> owedAnswers {};
    int used = 0;
};
