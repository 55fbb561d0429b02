/*
 * Tests the emulator's SysEx conversation with a system side through EmulatorLink. Requests are
 * answered, from the emulator's own thread, with program, edit buffer or globals dumps. Dumps it
 * receives are stored when their size and numbers fit, and ignored otherwise. SysEx split into
 * pieces or mixed with real-time bytes is reassembled, and answers can be delivered in pieces. The
 * initial memory holds 400 distinct, named programs.
 */
#include <gtest/gtest.h>
#include "EmulatorSystemSide.h"
#include <set>

namespace
{
    using Bytes = std::vector<juce::uint8>;

    // Kind 0x0e asks for the globals and is answered with kind 0x0f; kind 0x06 asks for the edit
    // buffer and is answered with 0x03.
    const Bytes globalsRequest { 0xf0, 0x01, 0x32, 0x0e, 0xf7 };
    const Bytes editBufferRequest { 0xf0, 0x01, 0x32, 0x06, 0xf7 };

    using EmulatorMessages::programRequest;

    // Unpacks a dump's record from the given offset: 6 for a program dump, past its group and
    // program bytes, and 4 for an edit buffer dump.
    EmulatorPacking::Record recordFrom (const Bytes& dump, size_t from)
    {
        return EmulatorPacking::unpack (dump.data() + from);
    }

    // Fills each byte with seed + 3i, wrapping past 255, so different seeds give different records
    // and bytes with the top bit set occur.
    EmulatorPacking::Record patterned (juce::uint8 seed)
    {
        EmulatorPacking::Record record;

        for (size_t i = 0; i < record.size(); ++i)
            record[i] = (juce::uint8) (seed + i * 3);

        return record;
    }
}

TEST (EmulatorMemory, ProgramsAreDistinctNamedAndUseTheTopBit)
{
    std::set<EmulatorPacking::Record> seen;
    int withTopBit = 0;

    for (int g = 0; g < EmulatorMemory::numGroups; ++g)
    {
        for (int p = 0; p < EmulatorMemory::programsPerGroup; ++p)
        {
            const auto record = EmulatorMemory::initialProgram (g, p);
            seen.insert (record);
            withTopBit += (int) std::count_if (record.begin(), record.end(), [] (auto b) { return b >= 0x80; });
            EXPECT_EQ (EmulatorMemory::nameOf (record), juce::String::formatted ("G%d P%02d Emulator", g, p));
        }
    }

    // 10 groups of 40 make 400 programs, and 400 distinct records means no two are alike. More
    // than 400 top-bit bytes means more than one such byte per program on average.
    EXPECT_EQ (seen.size(), 400u);
    EXPECT_GT (withTopBit, 400);
}

TEST (EmulatorConversation, AppearsAsInputAndOutputOfOneName)
{
    VirtualMidiDevices devices;
    DorizarEmulator emulator (devices, "Bench Dorizar");

    const auto has = [] (const juce::Array<juce::MidiDeviceInfo>& list, const juce::String& name)
    {
        return std::any_of (list.begin(), list.end(), [&] (const auto& d) { return d.name == name; });
    };

    // The same name must appear both as an input and as an output.
    EXPECT_TRUE (has (MidiDevices::availableInputs(), "Bench Dorizar"));
    EXPECT_TRUE (has (MidiDevices::availableOutputs(), "Bench Dorizar"));
    EXPECT_EQ (juce::String (DorizarEmulator::defaultName), "Dorizar-5 Emulator");
}

TEST (EmulatorConversation, AnswersEachRequestWithItsDumpFromItsOwnThread)
{
    EmulatorLink link;
    ASSERT_TRUE (link.system.isOpen());
    link.emulator.setMidiChannel (5);

    link.system.send (programRequest (2, 39));
    link.system.send (editBufferRequest);
    link.system.send (globalsRequest);
    ASSERT_TRUE (link.waitForAnswers (3));

    const auto answers = link.system.messages();
    ASSERT_EQ (answers.size(), 3u);

    const auto& programDump = answers[0];
    // A program dump is 159 bytes: a six-byte header ending in group 2 and program 39 (0x27), then
    // 152 packed bytes and F7. The edit buffer dump has no group or program bytes and is 157.
    ASSERT_EQ (programDump.size(), 159u);
    EXPECT_EQ (Bytes (programDump.begin(), programDump.begin() + 6), (Bytes { 0xf0, 0x01, 0x32, 0x02, 0x02, 0x27 }));
    EXPECT_EQ (programDump.back(), 0xf7);
    EXPECT_EQ (recordFrom (programDump, 6), EmulatorMemory::initialProgram (2, 39));

    const auto& editDump = answers[1];
    ASSERT_EQ (editDump.size(), 157u);
    EXPECT_EQ (Bytes (editDump.begin(), editDump.begin() + 4), (Bytes { 0xf0, 0x01, 0x32, 0x03 }));
    EXPECT_EQ (editDump.back(), 0xf7);
    EXPECT_EQ (recordFrom (editDump, 4), EmulatorMemory::initialProgram (0, 0));

    const auto& globalsDump = answers[2];
    ASSERT_EQ (globalsDump.size(), 105u);
    EXPECT_EQ (Bytes (globalsDump.begin(), globalsDump.begin() + 4), (Bytes { 0xf0, 0x01, 0x32, 0x0f }));
    // Global 2 holds the MIDI channel, which was set to 5 above.
    EXPECT_EQ (globalsDump[4 + 2], 5);
    EXPECT_EQ (globalsDump.back(), 0xf7);

    EXPECT_TRUE (link.system.allOnOtherThreads());
}

TEST (EmulatorConversation, GlobalsDumpCarriesTheChosenNumberOfBytes)
{
    // The dump carries count bytes between its four-byte header and F7, so its size is count + 5;
    // the default seen above gives 105.
    for (int count : { 0, 3, 21, 100, 130 })
    {
        EmulatorLink link;
        link.emulator.setGlobal (20, 0x41);
        link.emulator.setGlobalsDumpSize (count);
        link.system.send (globalsRequest);
        ASSERT_TRUE (link.waitForAnswers (1));

        const auto dump = link.system.messages().back();
        ASSERT_EQ (dump.size(), (size_t) count + 5) << count;
        EXPECT_EQ (dump.back(), 0xf7);

        // Global 20 appears only once the dump is long enough to reach it. In the 130 case, byte
        // 120, which nothing set, reads zero.
        if (count > 20)
        {
            EXPECT_EQ (dump[4 + 20], 0x41);
        }

        if (count > 100)
        {
            EXPECT_EQ (dump[4 + 120], 0x00);
        }
    }
}

TEST (EmulatorConversation, IgnoresRequestsItDoesNotKnow)
{
    const std::vector<std::pair<const char*, Bytes>> cases {
        { "group above 9", programRequest (10, 0) },
        { "program above 39", programRequest (0, 40) },
        { "other manufacturer", { 0xf0, 0x02, 0x32, 0x06, 0xf7 } },
        { "other family", { 0xf0, 0x01, 0x33, 0x06, 0xf7 } },
        { "unknown kind", { 0xf0, 0x01, 0x32, 0x07, 0xf7 } },
        { "program request too short", { 0xf0, 0x01, 0x32, 0x05, 0x00, 0xf7 } },
        { "program request too long", { 0xf0, 0x01, 0x32, 0x05, 0x00, 0x00, 0x00, 0xf7 } },
        { "edit buffer request too long", { 0xf0, 0x01, 0x32, 0x06, 0x00, 0xf7 } },
        { "header only", { 0xf0, 0x01, 0x32, 0xf7 } },
    };

    // Each bad request is followed by a good edit buffer request. Exactly one answer, of kind
    // 0x03, shows that the bad request got none.
    for (const auto& [name, request] : cases)
    {
        EmulatorLink link;
        link.system.send (request);
        link.system.send (editBufferRequest);
        ASSERT_TRUE (link.waitForAnswers (1)) << name;
        // The sync after the first answer gives any reply to the bad request time to show up
        // before the answers are counted.
        ASSERT_TRUE (link.sync());

        const auto answers = link.system.messages();
        ASSERT_EQ (answers.size(), 1u) << name;
        EXPECT_EQ (answers[0][3], 0x03) << name;
    }
}

TEST (EmulatorConversation, StoresDumpsTheSystemSends)
{
    EmulatorLink link;
    const auto program = patterned (0x90);
    const auto edit = patterned (0x05);

    link.system.send (EmulatorMessages::programDump (4, 12, program));
    link.system.send (EmulatorMessages::editBufferDump (edit));
    ASSERT_TRUE (link.sync());

    EXPECT_EQ (link.emulator.getProgram (4, 12), program);
    EXPECT_EQ (link.emulator.getEditBuffer(), edit);
    // Program 11 next to it keeps its initial record, so only the addressed slot is written.
    EXPECT_EQ (link.emulator.getProgram (4, 11), EmulatorMemory::initialProgram (4, 11));
}

TEST (EmulatorConversation, IgnoresDumpsThatDoNotFit)
{
    auto shortDump = EmulatorMessages::programDump (1, 1, patterned (1));
    // Removing one byte makes the program dump 158 bytes; inserting one makes the 157-byte edit
    // dump 158. Both then fail the size check.
    shortDump.erase (shortDump.begin() + 10);
    auto longEdit = EmulatorMessages::editBufferDump (patterned (2));
    longEdit.insert (longEdit.begin() + 10, 0x00);

    const std::vector<std::pair<const char*, Bytes>> cases {
        { "group above 9", EmulatorMessages::programDump (10, 1, patterned (3)) },
        { "program above 39", EmulatorMessages::programDump (1, 40, patterned (4)) },
        { "158-byte program dump", shortDump },
        { "158-byte edit buffer dump", longEdit },
    };

    for (const auto& [name, dump] : cases)
    {
        EmulatorLink link;
        link.system.send (dump);
        ASSERT_TRUE (link.sync());

        EXPECT_EQ (link.emulator.getEditBuffer(), EmulatorMemory::initialProgram (0, 0)) << name;
        // None of these dumps may change the edit buffer or these stored programs.
        EXPECT_EQ (link.emulator.getProgram (1, 1), EmulatorMemory::initialProgram (1, 1)) << name;
        EXPECT_EQ (link.emulator.getProgram (1, 39), EmulatorMemory::initialProgram (1, 39)) << name;
    }
}

TEST (EmulatorConversation, ReassemblesSysExSentInRawPieces)
{
    Bytes block;

    for (int p = 0; p < 3; ++p)
    {
        const auto dump = EmulatorMessages::programDump (6, p, patterned ((juce::uint8) (0x40 + p)));
        block.insert (block.end(), dump.begin(), dump.end());
    }

    // The three dumps make 477 bytes. Pieces of 4 split every message many times, 37 and 256 cut
    // across message ends, and 6000 sends the whole block at once.
    for (int pieceSize : { 4, 37, 256, 6000 })
    {
        EmulatorLink link;
        link.system.sendInPieces (block, pieceSize);
        ASSERT_TRUE (link.sync());

        for (int p = 0; p < 3; ++p)
            EXPECT_EQ (link.emulator.getProgram (6, p), patterned ((juce::uint8) (0x40 + p))) << pieceSize;

        // The log holds each reassembled dump once, as a single 159-byte entry.
        EXPECT_EQ (link.emulator.received().count ([] (const auto& e) { return e.bytes.size() == 159; }), 3);
    }
}

TEST (EmulatorConversation, RealTimeBytesBetweenSysExPiecesAreRecordedAsTheyCame)
{
    EmulatorLink link;
    const auto dump = EmulatorMessages::programDump (7, 8, patterned (9));

    // The dump is cut into pieces of 60, 60 and 39 bytes. One clock, then a continue followed by a
    // clock, are sent between the pieces.
    link.system.send (Bytes (dump.begin(), dump.begin() + 60));
    link.system.send ({ 0xf8 });
    link.system.send (Bytes (dump.begin() + 60, dump.begin() + 120));
    link.system.send ({ 0xfb, 0xf8 });
    link.system.send (Bytes (dump.begin() + 120, dump.end()));
    ASSERT_TRUE (link.sync());

    const auto log = link.emulator.received().entries();
    // The real-time bytes are logged as they came, ahead of the dump, which is logged only once
    // whole, as the fourth entry.
    ASSERT_EQ (log.size(), 5u);
    EXPECT_EQ (log[0].bytes, Bytes { 0xf8 });
    EXPECT_EQ (log[1].bytes, Bytes { 0xfb });
    EXPECT_EQ (log[2].bytes, Bytes { 0xf8 });
    EXPECT_EQ (log[3].bytes, dump);
    EXPECT_EQ (link.emulator.getProgram (7, 8), patterned (9));
}

TEST (EmulatorConversation, DeliversItsAnswersInPiecesWhenAsked)
{
    EmulatorLink link;
    link.emulator.setPieceSize (32);
    link.system.send (programRequest (3, 3));
    ASSERT_TRUE (link.waitForAnswers (1));

    const auto dump = link.system.messages().front();
    EXPECT_EQ (dump, EmulatorMessages::programDump (3, 3, EmulatorMemory::initialProgram (3, 3)));

    const auto partials = link.system.partials();
    // With pieces of 32, the 159-byte answer shows up as partials of 32, 64, 96 and 128 bytes,
    // each a growing prefix, before the whole dump arrives as a message.
    ASSERT_EQ (partials.size(), 4u);

    for (size_t i = 0; i < partials.size(); ++i)
        EXPECT_EQ (partials[i], Bytes (dump.begin(), dump.begin() + (long) (32 * (i + 1))));
}

TEST (EmulatorConversation, NamesWhatTheSystemInputDidNotTake)
{
    VirtualMidiDevices devices;
    // There is no EmulatorLink here, so no system input takes the emulator's output and the note
    // counts as undelivered.
    DorizarEmulator emulator (devices);

    emulator.sendNoteOn (60, 100);
    ASSERT_TRUE (emulator.waitUntilSent());
    EXPECT_EQ (emulator.getUndeliveredCount(), 1);
}
