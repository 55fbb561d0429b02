/*
 * Runs EmulatorFaults through a live EmulatorLink to check what the system side really receives. A
 * silent emulator answers nothing until its faults are cleared, and a delay holds the answer back.
 * One chosen answer can be lost. Distorted answers that end in F7 arrive as whole messages, while
 * those without F7 remain partial.
 */
#include <gtest/gtest.h>
#include "EmulatorSystemSide.h"

namespace
{
    using Bytes = std::vector<juce::uint8>;

    using EmulatorMessages::programRequest;

    // Builds the undistorted answer to a program request from the emulator's initial memory.
    Bytes expectedDump (int group, int program)
    {
        return EmulatorMessages::programDump (group, program, EmulatorMemory::initialProgram (group, program));
    }
}

TEST (EmulatorMisbehaviour, SilentIgnoresRequestsUntilToldOtherwise)
{
    EmulatorLink link;
    EmulatorFaults faults;
    faults.silent = true;
    link.emulator.setFaults (faults);

    link.system.send (programRequest (0, 1));
    ASSERT_TRUE (link.sync());
    // With a limit of 200, the wait must end without any answer.
    EXPECT_FALSE (link.waitForAnswers (1, 200));

    // Clearing the faults lets the next request be answered normally, and only that answer shows
    // up.
    link.emulator.setFaults ({});
    link.system.send (programRequest (0, 2));
    ASSERT_TRUE (link.waitForAnswers (1));
    EXPECT_EQ (link.system.messages(), std::vector<Bytes> { expectedDump (0, 2) });
}

TEST (EmulatorMisbehaviour, AnswersLateWhenAsked)
{
    EmulatorLink link;
    EmulatorFaults faults;
    faults.answerDelayMs = 300;
    link.emulator.setFaults (faults);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    link.system.send (programRequest (1, 2));
    ASSERT_TRUE (link.waitForAnswers (1));

    // The delay is 300 ms; the check allows 5 ms of slack.
    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 295.0);
    EXPECT_EQ (link.system.messages().front(), expectedDump (1, 2));
}

TEST (EmulatorMisbehaviour, DropsOnlyTheChosenAnswer)
{
    EmulatorLink link;
    EmulatorFaults faults;
    faults.dropAnswer = 2;
    link.emulator.setFaults (faults);

    // Four requests go out for programs 0 to 3; with dropAnswer 2, the answer for program 1 is
    // lost.
    for (int p = 0; p < 4; ++p)
        link.system.send (programRequest (5, p));

    ASSERT_TRUE (link.waitForAnswers (3));
    ASSERT_TRUE (link.sync());
    // Waiting for the sync and for the emulator to finish sending ensures a stray extra answer
    // would have been seen.
    ASSERT_TRUE (link.emulator.waitUntilSent());

    EXPECT_EQ (link.system.messages(), (std::vector<Bytes> { expectedDump (5, 0), expectedDump (5, 2), expectedDump (5, 3) }));
}

TEST (EmulatorMisbehaviour, DistortedAnswersReachTheSystemAsSent)
{
    const auto dump = expectedDump (2, 3);

    const struct
    {
        const char* name;
        std::function<void (EmulatorFaults&)> set;
        size_t size;
        int byteIndex;
        juce::uint8 byteValue;
    } cases[] {
        { "truncated with F7", [] (auto& f) { f.truncateTo = 80; f.truncatedKeepsF7 = true; }, 80, 79, 0xf7 },
        { "oversized", [] (auto& f) { f.extraBytes = 10; }, 169, 159, 0x55 },
        { "wrong family", [] (auto& f) { f.garbage = EmulatorFaults::Garbage::wrongFamily; }, 159, 2, 0x33 },
        { "group above 9", [] (auto& f) { f.dumpGroup = 10; }, 159, 4, 10 },
        { "program above 39", [] (auto& f) { f.dumpProgram = 40; }, 159, 5, 40 },
        { "identity reply", [] (auto& f) { f.garbage = EmulatorFaults::Garbage::identityReply; }, 15, 3, 0x06 },
        { "random SysEx", [] (auto& f) { f.garbage = EmulatorFaults::Garbage::randomSysEx; }, 159, 0, 0xf0 },
    };

    for (const auto& c : cases)
    {
        EmulatorLink link;
        EmulatorFaults faults;
        c.set (faults);
        link.emulator.setFaults (faults);

        link.system.send (programRequest (2, 3));
        ASSERT_TRUE (link.waitForAnswers (1)) << c.name;

        const auto answer = link.system.messages().front();
        ASSERT_EQ (answer.size(), c.size) << c.name;
        EXPECT_EQ (answer[(size_t) c.byteIndex], c.byteValue) << c.name;
        // Every case ends in F7, so the system takes each as a complete message.
        EXPECT_EQ (answer.back(), 0xf7) << c.name;
        EXPECT_NE (answer, dump) << c.name;
    }
}

TEST (EmulatorMisbehaviour, UnterminatedAnswersStayPartialAtTheSystem)
{
    const struct
    {
        const char* name;
        std::function<void (EmulatorFaults&)> set;
        size_t size;
    } cases[] {
        { "no F7", [] (auto& f) { f.omitF7 = true; }, 158 },
        { "truncated without F7", [] (auto& f) { f.truncateTo = 90; }, 90 },
    };

    for (const auto& c : cases)
    {
        EmulatorLink link;
        EmulatorFaults faults;
        c.set (faults);
        link.emulator.setFaults (faults);

        link.system.send (programRequest (2, 3));
        // Without F7 the system never completes the message, so the test waits for a partial
        // instead of an answer.
        ASSERT_TRUE (link.emulator.waitUntil ([&] { return ! link.system.partials().empty(); })) << c.name;
        ASSERT_TRUE (link.emulator.waitUntilSent());

        const auto partials = link.system.partials();
        const auto dump = expectedDump (2, 3);
        EXPECT_EQ (partials.back(), Bytes (dump.begin(), dump.begin() + (long) c.size)) << c.name;
        // No complete message may appear, and the last partial must equal the dump's first 158 or
        // 90 bytes.
        EXPECT_EQ (link.system.count(), 0u) << c.name;
    }
}
