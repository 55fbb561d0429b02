/*
 * Tests EmulatorFaults without any MIDI traffic. distort reshapes one answer according to the
 * fault fields and a Random seeded from randomSeed, so the same faults give the same bytes each
 * time. drops decides from an answer's number, counted from 1, whether that answer is lost.
 */
#include <gtest/gtest.h>
#include "tests/support/EmulatorFaults.h"
#include "tests/support/EmulatorMessages.h"

namespace
{
    using Bytes = std::vector<juce::uint8>;

    // The sample answer is a 159-byte program dump for group 3, program 17.
    const Bytes dump = EmulatorMessages::programDump (3, 17, EmulatorPacking::Record {});

    // Seeds a fresh Random from the faults on every call, so two calls with the same faults give
    // the same result.
    Bytes distort (const EmulatorFaults& faults, const Bytes& answer = dump)
    {
        juce::Random random (faults.randomSeed);
        return faults.distort (answer, random);
    }

    // Returns the first n bytes of the dump. When asked, the last of them is overwritten with F7,
    // so the length stays n.
    Bytes prefix (size_t n, bool endWithF7)
    {
        Bytes bytes (dump.begin(), dump.begin() + (long) n);

        if (endWithF7)
            bytes.back() = 0xf7;

        return bytes;
    }

    // Builds the dump with extra 0x55 bytes placed before its F7; for 3 extras that is 159 + 3 =
    // 162 bytes.
    Bytes oversized (int extra)
    {
        Bytes bytes (dump.begin(), dump.end() - 1);
        bytes.insert (bytes.end(), (size_t) extra, 0x55);
        bytes.push_back (0xf7);
        return bytes;
    }

    Bytes withBytes (Bytes bytes, size_t index, juce::uint8 value)
    {
        bytes[index] = value;
        return bytes;
    }

    EmulatorFaults make (const std::function<void (EmulatorFaults&)>& set)
    {
        EmulatorFaults faults;
        set (faults);
        return faults;
    }
}

TEST (EmulatorFaults, DistortAnswersAsAsked)
{
    const struct
    {
        const char* name;
        EmulatorFaults faults;
        Bytes expected;
    } cases[] {
        { "none", {}, dump },
        { "cut without F7", make ([] (auto& f) { f.truncateTo = 100; }), prefix (100, false) },
        { "cut with F7", make ([] (auto& f) { f.truncateTo = 100; f.truncatedKeepsF7 = true; }), prefix (100, true) },
        { "cut longer than the answer", make ([] (auto& f) { f.truncateTo = 500; }), dump },
        { "extra bytes", make ([] (auto& f) { f.extraBytes = 3; }), oversized (3) },
        { "no F7", make ([] (auto& f) { f.omitF7 = true; }), prefix (158, false) },
        { "group above 9", make ([] (auto& f) { f.dumpGroup = 10; }), withBytes (dump, 4, 10) },
        { "program above 39", make ([] (auto& f) { f.dumpProgram = 40; }), withBytes (dump, 5, 40) },
        { "wrong family", make ([] (auto& f) { f.garbage = EmulatorFaults::Garbage::wrongFamily; }), withBytes (dump, 2, 0x33) },
        { "identity reply", make ([] (auto& f) { f.garbage = EmulatorFaults::Garbage::identityReply; }),
          EmulatorMessages::identityReply() },
    };

    for (const auto& c : cases)
        EXPECT_EQ (distort (c.faults), c.expected) << c.name;
}

TEST (EmulatorFaults, IdentityReplyHasTheUniversalHeader)
{
    const auto reply = EmulatorMessages::identityReply();

    ASSERT_GE (reply.size(), 6u);
    EXPECT_EQ (reply[0], 0xf0);
    EXPECT_EQ (reply[1], 0x7e);
    EXPECT_EQ (reply[3], 0x06);
    EXPECT_EQ (reply[4], 0x02);
    EXPECT_EQ (reply.back(), 0xf7);
}

TEST (EmulatorFaults, RenamingLeavesOtherAnswersAlone)
{
    const auto editDump = EmulatorMessages::editBufferDump (EmulatorPacking::Record {});
    // The group fault touches only program dumps. An edit buffer dump has no group byte, so it
    // passes through unchanged.
    EXPECT_EQ (distort (make ([] (auto& f) { f.dumpGroup = 10; }), editDump), editDump);
}

TEST (EmulatorFaults, RandomGarbageKeepsTheLengthAndRepeatsWithTheSeed)
{
    for (auto kind : { EmulatorFaults::Garbage::randomBytes, EmulatorFaults::Garbage::randomSysEx })
    {
        const auto faults = make ([kind] (auto& f) { f.garbage = kind; f.randomSeed = 42; });
        const auto garbage = distort (faults);

        EXPECT_EQ (garbage.size(), dump.size());
        EXPECT_NE (garbage, dump);
        EXPECT_EQ (distort (faults), garbage);
    }

    // randomSysEx keeps F0 and F7 at the ends and puts only bytes below 0x80 between them.
    const auto framed = distort (make ([] (auto& f) { f.garbage = EmulatorFaults::Garbage::randomSysEx; }));
    EXPECT_EQ (framed.front(), 0xf0);
    EXPECT_EQ (framed.back(), 0xf7);

    for (size_t i = 1; i + 1 < framed.size(); ++i)
        EXPECT_LT (framed[i], 0x80);
}

TEST (EmulatorFaults, DropsOnlyTheChosenAnswerUnlessSilent)
{
    // dropAnswer picks exactly one answer, silent drops every answer, and default faults drop
    // none.
    const auto third = make ([] (auto& f) { f.dropAnswer = 3; });
    EXPECT_FALSE (third.drops (1));
    EXPECT_FALSE (third.drops (2));
    EXPECT_TRUE (third.drops (3));
    EXPECT_FALSE (third.drops (4));

    const auto silent = make ([] (auto& f) { f.silent = true; });
    EXPECT_TRUE (silent.drops (1));
    EXPECT_TRUE (silent.drops (2));

    EXPECT_FALSE (EmulatorFaults {}.drops (1));
}
