/*
 * Keeps, per program slot, a count of owed answers with one shared deadline, in a fixed unordered
 * array. Each changing call first forgets ended entries, then finds the slot by linear search;
 * removal moves the last entry into the gap.
 */
#include "engine/device/OwedAnswers.h"

bool OwedAnswers::hasEnded (const Owed& owed, juce::uint32 now) noexcept
{
    // The signed difference handles the counter's wrap: deadline 0xFFFFFFF0 and now 0x10 differ by
    // 0x20, so the window has ended.
    return (juce::int32) (now - owed.deadline) > 0;
}

int OwedAnswers::indexOf (int slot) const noexcept
{
    for (int i = 0; i < used; ++i)
        if (owedAnswers[(size_t) i].slot == slot)
            return i;

    return -1;
}

void OwedAnswers::removeAt (int index) noexcept
{
    owedAnswers[(size_t) index] = owedAnswers[(size_t) (used - 1)];
    owedAnswers[(size_t) (used - 1)] = {};
    --used;
}

void OwedAnswers::forgetEnded (juce::uint32 now)
{
    // Walks backwards, so the entry that removeAt moves into index i was already checked.
    for (int i = used; --i >= 0;)
        if (hasEnded (owedAnswers[(size_t) i], now))
            removeAt (i);
}

void OwedAnswers::owe (int slot, juce::uint32 now)
{
    forgetEnded (now);

    if (const auto i = indexOf (slot); i >= 0)
    {
        ++owedAnswers[(size_t) i].count;
        owedAnswers[(size_t) i].deadline = now + window;
        return;
    }

    if (used == capacity)
    {
        int nearestEnd = 0;

        // Picks the earliest deadline by the same wrap-safe difference.
        for (int i = 1; i < used; ++i)
            if ((juce::int32) (owedAnswers[(size_t) i].deadline - owedAnswers[(size_t) nearestEnd].deadline) < 0)
                nearestEnd = i;

        removeAt (nearestEnd);
    }

    owedAnswers[(size_t) used++] = { slot, 1, now + window };
}

void OwedAnswers::askedAgain (int slot, juce::uint32 now)
{
    forgetEnded (now);

    if (const auto i = indexOf (slot); i >= 0)
        owedAnswers[(size_t) i].deadline = now + window;
}

bool OwedAnswers::take (int slot, juce::uint32 now)
{
    forgetEnded (now);
    const auto i = indexOf (slot);

    if (i < 0)
        return false;

    if (--owedAnswers[(size_t) i].count <= 0)
        removeAt (i);

    return true;
}

int OwedAnswers::owedFor (int slot, juce::uint32 now) const
{
    const auto i = indexOf (slot);
    // Being const, this forgets nothing, so an ended entry that is still stored is checked here.
    return i >= 0 && ! hasEnded (owedAnswers[(size_t) i], now) ? owedAnswers[(size_t) i].count : 0;
}
