/*
 * Drives the emulator through an EmulatorLink: bytes are sent from its system side, then sync
 * waits before the emulator's state is read. NRPNs on the listening channel edit the edit buffer
 * or the globals, and a bank select followed by a program change loads a stored program. Timed
 * clock and transport bytes are logged with their arrival times. Front-panel calls send on the
 * emulator's own channel, from threads other than the test's.
 */
#include <gtest/gtest.h>
#include "EmulatorSystemSide.h"

namespace
{
    using Bytes = std::vector<juce::uint8>;
    using Nrpn = DorizarEmulator::NrpnChange;

    // Reduces received NRPN changes to number and value pairs, so they compare directly with the
    // expected lists.
    std::vector<std::pair<int, int>> pairs (const std::vector<Nrpn>& changes)
    {
        std::vector<std::pair<int, int>> result;

        for (const auto& c : changes)
            result.emplace_back (c.number, c.value);

        return result;
    }
}

TEST (EmulatorChannel, AppliesNrpnInItsFullAndRunningForms)
{
    // The emulator listens on channel 3 (status B2).
    const struct
    {
        const char* name;
        std::vector<Bytes> sent;
        std::vector<std::pair<int, int>> nrpns;
        // editByte and editValue name the edit buffer byte expected to change. An editValue of -1
        // means the buffer must stay exactly as it was, and editByte then goes unused.
        int editByte;
        int editValue;
    } cases[] {
        { "full", { { 0xb2, 99, 0 }, { 0xb2, 98, 5 }, { 0xb2, 6, 0 }, { 0xb2, 38, 64 } }, { { 5, 64 } }, 5, 64 },
        { "running status in one piece", { { 0xb2, 99, 0, 98, 5, 6, 1, 38, 16 } }, { { 5, 144 } }, 5, 144 },
        { "CC 38 alone repeats the number and value MSB", { { 0xb2, 99, 0, 98, 5, 6, 1, 38, 0 }, { 0xb2, 38, 3 } },
          { { 5, 128 }, { 5, 131 } }, 5, 131 },
        { "CC 6 and 38", { { 0xb2, 99, 0, 98, 7, 6, 0, 38, 64 }, { 0xb2, 6, 1 }, { 0xb2, 38, 2 } },
          { { 7, 64 }, { 7, 130 } }, 7, 130 },
        { "CC 6 alone completes nothing", { { 0xb2, 99, 0, 98, 7, 6, 0, 38, 64 }, { 0xb2, 6, 1 } }, { { 7, 64 } }, 7, 64 },
        { "CC 38 before any number", { { 0xb2, 38, 64 } }, {}, 0, -1 },
        { "number 99", { { 0xb2, 99, 0, 98, 99, 6, 1, 38, 127 } }, { { 99, 255 } }, 99, 255 },
        { "value above a byte", { { 0xb2, 99, 0, 98, 9, 6, 2, 38, 0 } }, { { 9, 256 } }, 9, -1 },
        { "number 100 is no parameter", { { 0xb2, 99, 0, 98, 100, 6, 0, 38, 1 } }, { { 100, 1 } }, 99, -1 },
        { "other channel", { { 0xb3, 99, 0, 98, 5, 6, 0, 38, 64 } }, {}, 5, -1 },
    };

    for (const auto& c : cases)
    {
        EmulatorLink link;
        link.emulator.setMidiChannel (3);
        const auto before = link.emulator.getEditBuffer();

        for (const auto& bytes : c.sent)
            link.system.send (bytes);

        // sync waits until the emulator has handled everything sent, so the checks below see the
        // final state.
        ASSERT_TRUE (link.sync());

        EXPECT_EQ (pairs (link.emulator.getReceivedNrpns()), c.nrpns) << c.name;

        auto expected = before;

        if (c.editValue >= 0)
            expected[(size_t) c.editByte] = (juce::uint8) c.editValue;

        EXPECT_EQ (link.emulator.getEditBuffer(), expected) << c.name;
    }
}

TEST (EmulatorChannel, GlobalNrpnSetsGlobalBytes)
{
    EmulatorLink link;
    // Each global NRPN goes out on channel 1, which a fresh link listens on; the bank select cases
    // below rely on the same default.
    const auto nrpn = [&] (int number, int value)
    {
        link.system.send (EmulatorMessages::nrpn (1, number, value));
    };

    // The numbers follow the instrument's own order, not the dump's.
    nrpn (1024, 9);      // fine tune, byte 1
    nrpn (1025, 4);      // coarse tune, byte 0
    nrpn (1030, 3);
    nrpn (1039, 2);      // sequencer jack, byte 11
    nrpn (1037, 1);      // pot mode, byte 12
    nrpn (1044, 77);     // alternative tuning, byte 17
    nrpn (1034, 66);     // sets nothing the dump carries
    nrpn (1045, 55);
    ASSERT_TRUE (link.sync());

    EXPECT_EQ (link.emulator.getGlobal (0), 4);
    EXPECT_EQ (link.emulator.getGlobal (1), 9);
    EXPECT_EQ (link.emulator.getGlobal (6), 3);
    EXPECT_EQ (link.emulator.getGlobal (11), 2);
    EXPECT_EQ (link.emulator.getGlobal (12), 1);
    EXPECT_EQ (link.emulator.getGlobal (17), 77);

    // Globals 10 and 18 to 21 read zero even though 1034 and 1045 were sent, so neither number
    // lands on them.
    for (int unset : { 10, 18, 19, 20, 21 })
        EXPECT_EQ (link.emulator.getGlobal (unset), 0) << "global " << unset;

    // Global 2 is its channel: it then listens there.
    nrpn (1026, 4);
    ASSERT_TRUE (link.sync());
    EXPECT_EQ (link.emulator.getMidiChannel(), 4);

    // With the channel now 4, the program change on channel 1 (C0) is ignored and the one on
    // channel 4 (C3) selects program 6.
    link.system.send ({ 0xc0, 0x05 });
    link.system.send ({ 0xc3, 0x06 });
    ASSERT_TRUE (link.sync());
    EXPECT_EQ (link.emulator.getSelectedProgram(), 6);
}

TEST (EmulatorChannel, BankSelectAndProgramChangeLoadThatProgram)
{
    // Out-of-range numbers are dropped. A bank above 9 leaves group 0 for the program change that
    // follows. A program above 39 applies neither itself nor the bank sent before it, so the
    // selection stays at 0, 0.
    const struct
    {
        const char* name;
        std::vector<Bytes> sent;
        int group;
        int program;
    } cases[] {
        { "bank then program", { { 0xb0, 32, 3 }, { 0xc0, 7 } }, 3, 7 },
        { "program alone keeps the group", { { 0xc0, 9 } }, 0, 9 },
        { "bank stays for later program changes", { { 0xb0, 32, 2 }, { 0xc0, 1 }, { 0xc0, 4 } }, 2, 4 },
        { "bank alone selects nothing yet", { { 0xb0, 32, 6 } }, 0, 0 },
        { "bank above 9 ignored", { { 0xb0, 32, 10 }, { 0xc0, 5 } }, 0, 5 },
        { "program above 39 ignored", { { 0xb0, 32, 1 }, { 0xc0, 40 } }, 0, 0 },
        { "other channel ignored", { { 0xb1, 32, 1 }, { 0xc1, 3 } }, 0, 0 },
    };

    for (const auto& c : cases)
    {
        EmulatorLink link;

        for (const auto& bytes : c.sent)
            link.system.send (bytes);

        ASSERT_TRUE (link.sync());

        EXPECT_EQ (link.emulator.getSelectedGroup(), c.group) << c.name;
        EXPECT_EQ (link.emulator.getSelectedProgram(), c.program) << c.name;
        // Selecting loads the stored program into the edit buffer, so the buffer must equal that
        // group and program's initial record.
        EXPECT_EQ (link.emulator.getEditBuffer(), EmulatorMemory::initialProgram (c.group, c.program)) << c.name;
    }
}

TEST (EmulatorChannel, SelectingLoadsTheStoredProgramNotTheEdits)
{
    EmulatorLink link;
    // NRPN 3 with value 200 edits the buffer before any selection. Selecting program 0 in group 1
    // afterwards must bring back the stored record with no trace of that edit.
    link.system.send (EmulatorMessages::nrpn (1, 3, 200));
    link.system.send ({ 0xb0, 32, 1 });
    link.system.send ({ 0xc0, 2 });
    link.system.send ({ 0xc0, 0 });
    ASSERT_TRUE (link.sync());

    EXPECT_EQ (link.emulator.getEditBuffer(), EmulatorMemory::initialProgram (1, 0));
}

TEST (EmulatorChannel, RecordsClockTransportAndNotesWithArrivalTimes)
{
    EmulatorLink link;
    // The clocks are timed at 0, 100 and 200, so the first and third lie 200 apart, inside the 150
    // to 400 band checked at the end.
    link.system.sendTimed ({
        { { 0xf2, 0x05, 0x00 }, 0 },
        { { 0xfb }, 0 },
        { { 0xf8 }, 0 },
        { { 0x94, 60, 100 }, 10 },
        { { 0xf8 }, 100 },
        { { 0xe0, 0x00, 0x40 }, 150 },
        { { 0xf8 }, 200 },
        { { 0xfc }, 250 },
        { { 0xfa }, 260 },
    });

    // The start byte is sent last, so once it has been counted every earlier message has been
    // logged.
    ASSERT_TRUE (link.emulator.waitUntil ([&] { return link.emulator.received().countStatus (0xfa) == 1; }));

    const auto log = link.emulator.received().entries();
    ASSERT_EQ (log.size(), 9u);
    EXPECT_EQ (log[3].bytes, (Bytes { 0x94, 60, 100 }));
    EXPECT_TRUE (log[3].isChannelMessage (0x90));
    // Status 0x94 is a note on whose low nibble 4 means channel 5; it is logged even though the
    // emulator listens elsewhere.
    EXPECT_EQ (log[3].channel(), 5);
    EXPECT_EQ (log[5].bytes, (Bytes { 0xe0, 0x00, 0x40 }));

    const auto transport = link.emulator.received().clockAndTransport();
    std::vector<juce::uint8> order;

    for (const auto& e : transport)
        order.push_back (e.status());

    // clockAndTransport keeps only clock and transport messages, in arrival order, leaving out the
    // note and the pitch bend.
    EXPECT_EQ (order, (std::vector<juce::uint8> { 0xf2, 0xfb, 0xf8, 0xf8, 0xf8, 0xfc, 0xfa }));
    EXPECT_EQ (transport[0].bytes, (Bytes { 0xf2, 0x05, 0x00 }));
    EXPECT_EQ (link.emulator.received().countStatus (0xf8), 3);

    for (size_t i = 1; i < log.size(); ++i)
        EXPECT_GE (log[i].timeMs, log[i - 1].timeMs);

    const auto clockGap = transport[4].timeMs - transport[2].timeMs;
    EXPECT_GT (clockGap, 150.0);
    EXPECT_LT (clockGap, 400.0);
}

TEST (EmulatorChannel, FrontPanelSendsOnItsChannel)
{
    const struct
    {
        const char* name;
        std::function<void (DorizarEmulator&)> act;
        std::vector<Bytes> expected;
    } cases[] {
        { "note on", [] (auto& e) { e.sendNoteOn (60, 100); }, { { 0x92, 60, 100 } } },
        { "note off", [] (auto& e) { e.sendNoteOff (60); }, { { 0x82, 60, 0 } } },
        { "controller", [] (auto& e) { e.sendController (74, 33); }, { { 0xb2, 74, 33 } } },
        { "NRPN", [] (auto& e) { e.sendNrpn (5, 200); },
          { { 0xb2, 99, 0 }, { 0xb2, 98, 5 }, { 0xb2, 6, 1 }, { 0xb2, 38, 72 } } },
        { "program selection", [] (auto& e) { e.sendProgramSelect (3, 7); }, { { 0xb2, 32, 3 }, { 0xc2, 7 } } },
        { "pitch bend", [] (auto& e) { e.sendPitchBend (8192); }, { { 0xe2, 0x00, 0x40 } } },
        { "poly aftertouch", [] (auto& e) { e.sendPolyAftertouch (61, 20); }, { { 0xa2, 61, 20 } } },
        { "channel pressure", [] (auto& e) { e.sendChannelPressure (90); }, { { 0xd2, 90 } } },
        { "raw bytes", [] (auto& e) { e.sendRaw ({ 0x91, 1, 2, 3, 4 }); }, { { 0x91, 1, 2 }, { 0x91, 3, 4 } } },
    };

    for (const auto& c : cases)
    {
        EmulatorLink link;
        link.emulator.setMidiChannel (3);
        c.act (link.emulator);

        ASSERT_TRUE (link.emulator.waitUntilSent()) << c.name;
        EXPECT_EQ (link.system.messages(), c.expected) << c.name;
        // allOnOtherThreads checks that no message reached the system side on the test's own
        // thread.
        EXPECT_TRUE (link.system.allOnOtherThreads()) << c.name;
    }
}

TEST (EmulatorChannel, FrontPanelChangesItsOwnMemory)
{
    EmulatorLink link;
    // Front-panel actions change the emulator's memory at once, with no sync needed. NRPN 10 then
    // edits byte 10 of the newly loaded program.
    link.emulator.sendProgramSelect (4, 20);
    link.emulator.sendNrpn (10, 0xaa);

    auto expected = EmulatorMemory::initialProgram (4, 20);
    expected[10] = 0xaa;

    EXPECT_EQ (link.emulator.getSelectedGroup(), 4);
    EXPECT_EQ (link.emulator.getSelectedProgram(), 20);
    EXPECT_EQ (link.emulator.getEditBuffer(), expected);

    // A later program change alone stays in the selected group.
    link.system.send ({ 0xc0, 21 });
    ASSERT_TRUE (link.sync());
    EXPECT_EQ (link.emulator.getSelectedGroup(), 4);
    EXPECT_EQ (link.emulator.getSelectedProgram(), 21);
}
