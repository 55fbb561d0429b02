/*
 * Tests OwedAnswers by replaying scripted steps with explicit millisecond times, so no real clock
 * is read. Each table case builds a fresh OwedAnswers with a 2000 ms window, applies owe,
 * askedAgain and take steps in order, and checks what each take returns. Two further tests cover
 * the capacity limit, with eviction when full, and forgetEnded removing every slot whose window
 * has closed.
 */
#include <gtest/gtest.h>
#include "engine/device/OwedAnswers.h"

// The answers cancelled receives still owe, with explicit times: each slot's
// answers are dropped once each within their own window, then forgotten.
namespace
{
// The window given to every OwedAnswers here; the edge cases treat its end as inclusive: owed at
// 0, taken at 2000, already forgotten at 2001.
constexpr int owedWindowMs = 2000;
// nearWrap + 1000 wraps in uint32 to 744, yet the "counter wraps" case still expects 1000 ms
// elapsed (taken) and 2001 ms as past the window (not taken).
constexpr juce::uint32 nearWrap = 0xffffff00u;   // the millisecond counter wraps soon after

// One scripted call; kind picks which OwedAnswers method the loop calls.
struct OwedStep
{
    enum Kind { owe, askAgain, take } kind;
    int slot;
    juce::uint32 at;
    // Defaults to false, so owe and askAgain steps built by the helpers below can leave it out.
    bool taken = false;   // for take
};

struct OwedCase
{
    const char* name;
    std::vector<OwedStep> steps;
};

OwedStep oweStep (int slot, juce::uint32 at)               { return { OwedStep::owe, slot, at }; }
OwedStep askAgainStep (int slot, juce::uint32 at)          { return { OwedStep::askAgain, slot, at }; }
OwedStep takeStep (int slot, juce::uint32 at, bool taken)  { return { OwedStep::take, slot, at, taken }; }
}

// Example: "owed again" owes slot 5 at 0 and at 1500, and both answers are still taken at 3000 and
// 3500, so the second owe moves the end of both windows to 3500; askedAgain at 1500 does the same
// but owes nothing new, and after the window has ended (2100) it no longer brings the answer back.
TEST (OwedAnswers, EachOwedAnswerIsTakenOnceWithinItsOwnWindow)
{
    const OwedCase cases[] =
    {
        { "an owed answer is taken once",        { oweStep (5, 0), takeStep (5, 100, true), takeStep (5, 200, false) } },
        { "an unowed slot is not taken",          { oweStep (5, 0), takeStep (6, 10, false), takeStep (5, 20, true) } },
        { "each cancelled slot keeps its own",    { oweStep (80, 0), oweStep (160, 100), takeStep (80, 600, true), takeStep (160, 700, true) } },
        { "a slot owed twice is taken twice",     { oweStep (5, 0), oweStep (5, 100), takeStep (5, 600, true), takeStep (5, 700, true),
                                                    takeStep (5, 800, false) } },
        { "owed to the end of its window",        { oweStep (5, 0), takeStep (5, 2000, true) } },
        { "forgotten past its window",            { oweStep (5, 0), takeStep (5, 2001, false), takeStep (5, 2002, false) } },
        { "each window is its own",               { oweStep (5, 0), oweStep (6, 1500), takeStep (5, 2500, false), takeStep (6, 2500, true) } },
        { "owed again, both wait a whole window", { oweStep (5, 0), oweStep (5, 1500), takeStep (5, 3000, true), takeStep (5, 3500, true) } },
        { "asked again, it waits a whole window", { oweStep (5, 0), askAgainStep (5, 1500), takeStep (5, 3400, true) } },
        { "asking again owes nothing",            { askAgainStep (5, 0), takeStep (5, 10, false) } },
        { "asked again too late, still forgotten", { oweStep (5, 0), askAgainStep (5, 2100), takeStep (5, 2200, false) } },
        { "the counter wraps",                    { oweStep (5, nearWrap), oweStep (6, nearWrap), takeStep (5, nearWrap + 1000, true),
                                                    takeStep (6, nearWrap + 2001, false) } },
    };

    // A new OwedAnswers for each case keeps cases from sharing owed answers.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        OwedAnswers owed (owedWindowMs);

        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            const auto& step = c.steps[i];

            if (step.kind == OwedStep::owe)
                owed.owe (step.slot, step.at);
            else if (step.kind == OwedStep::askAgain)
                owed.askedAgain (step.slot, step.at);
            else
                EXPECT_EQ (owed.take (step.slot, step.at), step.taken) << "step " << i;
        }
    }
}

// Full, the answer nearest the end of its window makes room for the new one.
TEST (OwedAnswers, HoldsAtMostItsCapacity)
{
    // Slot n is owed at time n, so slot 1 has the earliest window end once slot 0 has been owed
    // again at 50.
    OwedAnswers owed (owedWindowMs);

    for (int slot = 0; slot < OwedAnswers::capacity; ++slot)
        owed.owe (slot, (juce::uint32) slot);

    owed.owe (0, 50);   // owed again: its window starts anew
    owed.owe (100, 60);
    // size() counts owing slots, not answers: slot 0 owes two answers and slot 100 replaced slot
    // 1, so the count stays at capacity.
    EXPECT_EQ (owed.size(), OwedAnswers::capacity);

    const auto now = (juce::uint32) 100;
    EXPECT_EQ (owed.owedFor (0, now), 2);
    EXPECT_EQ (owed.owedFor (1, now), 0);
    EXPECT_EQ (owed.owedFor (100, now), 1);

    for (int slot = 2; slot < OwedAnswers::capacity; ++slot)
        EXPECT_TRUE (owed.take (slot, now)) << "slot " << slot;
}

TEST (OwedAnswers, ForgetsEveryAnswerWhoseWindowHasEnded)
{
    // Slot 5's window ends at 2000; slot 6, owed again at 1100, keeps both its answers until 3100.
    OwedAnswers owed (owedWindowMs);
    owed.owe (5, 0);
    owed.owe (6, 1000);
    owed.owe (6, 1100);

    owed.forgetEnded (2500);
    EXPECT_EQ (owed.size(), 1);
    EXPECT_EQ (owed.owedFor (5, 2500), 0);
    EXPECT_EQ (owed.owedFor (6, 2500), 2);

    // 3101 is one past slot 6's window end of 1100 + 2000, so nothing is left.
    owed.forgetEnded (3101);
    EXPECT_EQ (owed.size(), 0);
}
