/*
 * Drives MidiCntrState against a MIDI emulator through an InstrumentLink and checks the traffic in
 * both directions. Requests leave through sendDeviceRequest or requestGlobals. The emulator's
 * answers are parsed into the group store, the edit buffer or the globals, and each step posts
 * state codes that the link collects in order. A bulk receive is a chain in which each awaited
 * program answer sends the next request, so a missing or damaged answer stops it until
 * endTransfer. Other tests feed split, interleaved or oversized bytes and check that the receive
 * buffer stays bounded.
 */
#include <gtest/gtest.h>
#include "engine/programs/SysExPacking.h"
#include "tests/support/InstrumentLink.h"

// The SysEx conversation with the emulator through the device model's own
// ports: requests, answers, the bulk receive chain and misbehaving answers.
namespace
{
using Bytes = std::vector<juce::uint8>;

using EmulatorMessages::programRequest;

// Copies the emulator's fixed-size record into a ByteArray so it compares with the device's
// programs.
ByteArray asBytes (const DorizarEmulator::Record& record)
{
    return ByteArray (record.begin(), record.end());
}

// Bytes wrap in uint8, and seed * 29 shifts the pattern per seed; seed 0 starts 0x81, 0x8e.
DorizarEmulator::Record patterned (int seed)
{
    DorizarEmulator::Record record;

    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (juce::uint8) (seed * 29 + (int) i * 13 + 0x81);

    return record;
}

// A flat list of 400 programs, where index g * 40 + p holds group g program p.
std::vector<ByteArray> allPrograms (MidiCntrState& device)
{
    std::vector<ByteArray> programs;

    for (int g = 0; g < 10; ++g)
        for (int p = 0; p < 40; ++p)
            programs.push_back (device.getGroup (g)->getProgram (p));

    return programs;
}

int lastGroupOf (int kind, int group)
{
    // Kind 0 ends at its own group, kind 7 at group 4, and every other kind at group 9.
    return kind == 0 ? group : (kind == 7 ? 4 : 9);
}

// What a whole receive of a kind asks for, and the progress code of each program.
struct WholeReceive
{
    std::vector<Bytes> requests;
    std::vector<int> codes;
};

// One request and one progress code per program, in the order the chain asks for them.
WholeReceive wholeReceiveOf (int kind, int group)
{
    WholeReceive expected;

    for (int g = InstrumentLink::firstGroupOf (kind, group); g <= lastGroupOf (kind, group); ++g)
        for (int p = 0; p < 40; ++p)
        {
            expected.requests.push_back (programRequest (g, p));
            expected.codes.push_back (StateCode::transferProgress (g, p));
        }

    return expected;
}

// Progress codes take up 0x10000 values starting at TransferProgress, and two further codes belong
// to transfers.
bool isTransferCode (int code)
{
    return (code >= StateCode::TransferProgress && code < StateCode::TransferProgress + 0x10000)
        || code == StateCode::GroupDataChanged || code == StateCode::TransferFinished;
}

struct SysExConversation : ::testing::Test
{
    void SetUp() override
    {
        // Every test needs the ports open, so a failed connect stops it here.
        ASSERT_TRUE (link.isConnected());
    }

    // Sends the request and waits until its answer has been handled.
    void request (int kind, int group = 0, int program = 0)
    {
        // The count taken first lets the wait notice this request arriving and nothing earlier.
        const auto before = link.receivedSysEx().size();
        link.device().sendDeviceRequest (kind, group, program);
        ASSERT_TRUE (link.instrument().waitUntil ([&] { return link.receivedSysEx().size() > before; }));
        ASSERT_TRUE (link.waitForInstrumentToSend());
    }

    InstrumentLink link;
};
}

TEST_F (SysExConversation, ProgramRequestStoresTheProgramAndMakesItTheEditBuffer)
{
    auto& device = link.device();
    const auto others = allPrograms (device);

    request (5, 6, 17);

    const auto expected = asBytes (link.instrument().getProgram (6, 17));
    // Guards against a pass in which nothing was stored.
    ASSERT_NE (others[6 * 40 + 17], expected) << "the emulator's program must differ from the stored one";
    EXPECT_EQ (device.getGroup (6)->getProgram (17), expected);
    EXPECT_EQ (device.programGroup->getEditBuffer(), expected);
    EXPECT_EQ (device.currentGroup.load(), 6);
    EXPECT_EQ (device.currentProgram.load(), 17);
    // The program is stored first and becomes the edit buffer second.
    EXPECT_EQ (link.collectedCodes(), (std::vector<int> { StateCode::GroupDataChanged, StateCode::EditBufferChanged }));
    EXPECT_EQ (link.receivedSysEx(), std::vector<Bytes> { programRequest (6, 17) });

    auto now = allPrograms (device);
    // The one slot that changed is reset, so the rest must match the snapshot.
    now[6 * 40 + 17] = others[6 * 40 + 17];
    EXPECT_EQ (now, others) << "no other program changes";
}

TEST_F (SysExConversation, EditBufferRequestReplacesOnlyTheEditBuffer)
{
    auto& device = link.device();
    link.instrument().setEditBuffer (patterned (3));
    const auto programsBefore = allPrograms (device);

    request (6);

    EXPECT_EQ (device.programGroup->getEditBuffer(), asBytes (patterned (3)));
    EXPECT_EQ (allPrograms (device), programsBefore);
    EXPECT_EQ (link.collectedCodes(), (std::vector<int> { StateCode::EditBufferChanged }));
    // Only the edit buffer request itself reaches the emulator.
    EXPECT_EQ (link.receivedSysEx(), (std::vector<Bytes> { { 0xf0, 0x01, 0x32, 0x06, 0xf7 } }));
}

TEST_F (SysExConversation, GlobalsRequestBringsTheSettingsTheChannelAndOnLine)
{
    auto& device = link.device();
    auto& instrument = link.instrument();

    // Values are masked into 0..127.
    for (int i = 0; i < 100; ++i)
        instrument.setGlobal (i, (juce::uint8) ((i * 5 + 3) & 0x7f));

    instrument.setMidiChannel (7);
    device.requestGlobals();
    ASSERT_TRUE (link.waitForCode (StateCode::GlobalsReceived));

    const auto globals = device.getGlobals();

    for (int i = 0; i < 100; ++i)
        EXPECT_EQ (globals[(size_t) i], instrument.getGlobal (i)) << "global " << i;

    EXPECT_TRUE (device.globalsReceived.load());
    EXPECT_EQ (device.midiChannel.load(), 7);
    // The channel from the dump also goes into preference byte 6.
    EXPECT_EQ (device.getPreferenceByte (6), 7);
    EXPECT_EQ (link.collectedCodes(), (std::vector<int> { StateCode::GlobalsRequested, StateCode::MidiChannelChanged,
                                                          StateCode::GlobalsReceived }));
    EXPECT_EQ (link.receivedSysEx(), (std::vector<Bytes> { { 0xf0, 0x01, 0x32, 0x0e, 0xf7 } }));
}

TEST_F (SysExConversation, GlobalsDumpsOfAnyLengthTakeOnlyWhatTheyCarry)
{
    auto& device = link.device();
    auto& instrument = link.instrument();

    for (int i = 0; i < 100; ++i)
        instrument.setGlobal (i, (juce::uint8) (i + 1));

    instrument.setMidiChannel (9);

    // The lengths run around the channel's position and around the 100 globals, up to far past
    // them.
    for (const int length : { 0, 1, 2, 3, 4, 99, 100, 101, 1000 })
    {
        SCOPED_TRACE (length);
        instrument.setGlobalsDumpSize (length);

        for (int i = 0; i < 100; ++i)
            device.setGlobal (i, 0x55);

        // Channel and preference are set back to 4, so every length starts from the same state.
        device.midiChannel = 4;
        device.setPreferenceByte (6, 4);
        const auto programs = allPrograms (device);
        const auto editBuffer = device.programGroup->getEditBuffer();
        // Codes left over from the previous length are dropped.
        link.forgetCodes();

        device.requestGlobals();
        ASSERT_TRUE (link.waitForCode (StateCode::GlobalsReceived));

        const auto globals = device.getGlobals();

        for (int i = 0; i < 100; ++i)
            ASSERT_EQ (globals[(size_t) i], i < length ? instrument.getGlobal (i) : 0x55) << "global " << i;

        // Only dumps longer than 2 bytes set the channel; length 2 leaves it at 4 and posts no
        // MidiChannelChanged.
        const bool carriesChannel = length > 2;
        EXPECT_EQ (device.midiChannel.load(), carriesChannel ? 9 : 4);
        EXPECT_EQ (device.getPreferenceByte (6), carriesChannel ? 9 : 4);

        std::vector<int> expected { StateCode::GlobalsRequested };

        if (carriesChannel)
            expected.push_back (StateCode::MidiChannelChanged);

        expected.push_back (StateCode::GlobalsReceived);
        EXPECT_EQ (link.collectedCodes(), expected);
        EXPECT_EQ (allPrograms (device), programs);
        EXPECT_EQ (device.programGroup->getEditBuffer(), editBuffer);
    }
}

//==============================================================================
TEST_F (SysExConversation, RequestsAreMaskedAndOnlyTheThreeKindsAreSent)
{
    auto& device = link.device();

    // None of these kinds is sent, 5 + 256 included.
    for (const int kind : { 0, 2, 3, 4, 7, 15, -1, 5 + 256, 1000 })
        device.sendDeviceRequest (kind, 1, 2);

    // The expected bytes are each value masked to seven bits: 200 gives 0x48, 300 gives 0x2c and
    // -1 gives 0x7f.
    device.sendDeviceRequest (5, 200, 300);
    device.sendDeviceRequest (5, -1, 127);
    // Waits until the emulator has taken in everything sent.
    ASSERT_TRUE (link.syncInstrument());

    EXPECT_EQ (link.receivedSysEx(), (std::vector<Bytes> { { 0xf0, 0x01, 0x32, 0x05, 0x48, 0x2c, 0xf7 },
                                                           { 0xf0, 0x01, 0x32, 0x05, 0x7f, 0x7f, 0xf7 } }));
    EXPECT_TRUE (link.collectedCodes().empty()) << "no program answers a masked request";
}

TEST_F (SysExConversation, NothingIsSentWithoutAnOpenOutputButGlobalsRequestedIsStillPosted)
{
    auto& device = link.device();
    // Closes the output as well, so no request has a way out.
    device.closePorts();

    device.sendDeviceRequest (5, 0, 0);
    device.sendDeviceRequest (6, 0, 0);
    device.requestGlobals();

    // Listens for 200 ms, and any SysEx arriving would fail the test.
    EXPECT_FALSE (link.instrument().waitUntil ([&] { return ! link.receivedSysEx().empty(); }, 200));
    EXPECT_FALSE (device.globalsReceived.load());
    // GlobalsRequested is posted even though nothing was sent.
    EXPECT_EQ (link.collectedCodes(), std::vector<int> { StateCode::GlobalsRequested });
}

//==============================================================================
// Every transfer mode, covering all 400 programs; each request is sent only
// when the dump before it has arrived, so the emulator sees them in order.
TEST (SysExBulkReceive, ReceivesAllProgramsInEveryTransferMode)
{
    struct Transfer { int kind; int group; };
    struct Case
    {
        const char* name;
        std::vector<Transfer> transfers;
        int chunkSize;
    };

    const Case cases[] {
        { "one group at a time", { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 },
                                   { 0, 5 }, { 0, 6 }, { 0, 7 }, { 0, 8 }, { 0, 9 } }, 0 },
        { "user groups, then factory groups", { { 7, 0 }, { 8, 0 } }, 0 },
        { "all groups", { { 9, 0 } }, 0 },
        { "all groups, dumps arriving in chunks of 16 bytes", { { 9, 0 } }, 16 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh link per case, so every case starts from the same stores.
        InstrumentLink link;
        ASSERT_TRUE (link.isConnected());
        auto& device = link.device();
        auto& instrument = link.instrument();
        instrument.setPieceSize (c.chunkSize);

        // Taken before the transfers to show that a bulk receive leaves these as they were.
        const auto editBuffer = device.programGroup->getEditBuffer();
        const auto group = device.currentGroup.load(), program = device.currentProgram.load();

        for (const auto& t : c.transfers)
        {
            SCOPED_TRACE ("kind " + std::to_string (t.kind) + " group " + std::to_string (t.group));
            // Cleared per transfer, so each comparison covers that transfer alone.
            instrument.clearReceived();
            link.forgetCodes();

            link.startTransfer (t.kind, t.group);
            // Allows up to 30 seconds for as many as 400 answers.
            ASSERT_TRUE (link.waitForCode (StateCode::TransferFinished, 30000));
            link.endTransfer();
            // Ending and syncing first ensures a late extra request would be counted.
            ASSERT_TRUE (link.syncInstrument());

            auto [requests, codes] = wholeReceiveOf (t.kind, t.group);

            // After the last progress code come one GroupDataChanged and then TransferFinished.
            codes.push_back (StateCode::GroupDataChanged);
            codes.push_back (StateCode::TransferFinished);

            EXPECT_EQ (link.receivedSysEx(), requests);
            EXPECT_EQ (link.collectedCodes(), codes);
            // The mode reads -1 once the transfer has ended.
            EXPECT_EQ (device.transferMode.load(), -1);
        }

        // Once all transfers are done, every one of the 400 slots matches the emulator.
        for (int g = 0; g < 10; ++g)
            for (int p = 0; p < 40; ++p)
                ASSERT_EQ (device.getGroup (g)->getProgram (p), asBytes (instrument.getProgram (g, p)))
                    << "group " << g << " program " << p;

        EXPECT_EQ (device.programGroup->getEditBuffer(), editBuffer) << "a bulk receive leaves the edit buffer";
        EXPECT_EQ (device.currentGroup.load(), group);
        EXPECT_EQ (device.currentProgram.load(), program);
    }
}

TEST (SysExBulkReceive, ASlowInstrumentStillCompletes)
{
    InstrumentLink link;
    ASSERT_TRUE (link.isConnected());
    EmulatorFaults slow;
    // 15 ms per answer times 40 programs sets the 600 ms floor checked below.
    slow.answerDelayMs = 15;
    link.instrument().setFaults (slow);

    const auto start = juce::Time::getMillisecondCounterHiRes();
    link.startTransfer (0, 2);
    ASSERT_TRUE (link.waitForCode (StateCode::TransferFinished, 30000));

    EXPECT_GE (juce::Time::getMillisecondCounterHiRes() - start, 40 * 15.0);

    for (int p = 0; p < 40; ++p)
        ASSERT_EQ (link.device().getGroup (2)->getProgram (p), asBytes (link.instrument().getProgram (2, p))) << p;
}

// The instrument's front panel may send a program dump while a receive runs.
// Only the awaited answer moves the chain on: an unasked dump is taken as one
// (the edit buffer and its slot), requests nothing and ends nothing.
TEST (SysExBulkReceive, AnUnaskedDumpMidReceiveNeitherForksNorEndsTheChain)
{
    struct Case { const char* name; int kind, group, unaskedGroup, unaskedProgram; };
    const Case cases[] {
        { "later slot of the group received", 0, 2, 2, 20 },
        { "last slot of the group received", 0, 2, 2, 39 },
        { "last slot of the last group", 7, 0, 9, 39 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        InstrumentLink link;
        ASSERT_TRUE (link.isConnected());
        auto& device = link.device();
        auto& instrument = link.instrument();
        EmulatorFaults slow;
        // A 3 ms delay keeps the chain running when the unasked dump arrives.
        slow.answerDelayMs = 3;
        instrument.setFaults (slow);

        const auto unasked = patterned (c.unaskedGroup * 40 + c.unaskedProgram);
        link.startTransfer (c.kind, c.group);
        // The dump is injected only after at least 10 requests, so it lands in the middle of the
        // chain.
        ASSERT_TRUE (instrument.waitUntil ([&] { return link.receivedSysEx().size() >= 10; }));
        // A raw dump that answers no request.
        instrument.sendRaw (EmulatorMessages::programDump (c.unaskedGroup, c.unaskedProgram, unasked));

        ASSERT_TRUE (link.waitForCode (StateCode::TransferFinished, 30000));
        ASSERT_TRUE (link.waitForInstrumentToSend());
        ASSERT_TRUE (link.syncInstrument (50));

        auto [requests, transferCodes] = wholeReceiveOf (c.kind, c.group);

        transferCodes.push_back (StateCode::TransferFinished);

        const auto codes = link.collectedCodes();
        std::vector<int> progressAndEnd;
        // GroupDataChanged is left out because the unasked dump posts its own; what remains must
        // match one undisturbed chain.
        std::copy_if (codes.begin(), codes.end(), std::back_inserter (progressAndEnd),
                      [] (int code) { return isTransferCode (code) && code != StateCode::GroupDataChanged; });

        // Exactly the expected requests: no second chain and no early end.
        EXPECT_EQ (link.receivedSysEx(), requests);
        EXPECT_EQ (progressAndEnd, transferCodes);

        // Taken as an unasked dump, as outside a transfer.
        EXPECT_EQ (device.programGroup->getEditBuffer(), asBytes (unasked));
        EXPECT_EQ (device.currentGroup.load(), c.unaskedGroup);
        EXPECT_EQ (device.currentProgram.load(), c.unaskedProgram);

        // Only the requested range is compared, where every answered request left the instrument's
        // program.
        for (int g = InstrumentLink::firstGroupOf (c.kind, c.group); g <= lastGroupOf (c.kind, c.group); ++g)
            for (int p = 0; p < 40; ++p)
                ASSERT_EQ (device.getGroup (g)->getProgram (p), asBytes (instrument.getProgram (g, p)))
                    << "group " << g << " program " << p;

        link.endTransfer();
    }
}

// There is no time-out: the chain waits where the answers stopped until the
// editor ends the transfer, and a new transfer then runs as usual.
TEST (SysExBulkReceive, AMissingAnswerLeavesTheChainWaitingUntilCancelled)
{
    struct Case { const char* name; EmulatorFaults faults; int answered; };
    // Silent answers nothing, and dropping answer 6 leaves 5 answered with the sixth request
    // outstanding.
    EmulatorFaults silent, sixthDropped;
    silent.silent = true;
    sixthDropped.dropAnswer = 6;

    const Case cases[] { { "silent instrument", silent, 0 }, { "sixth answer missing", sixthDropped, 5 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        InstrumentLink link;
        ASSERT_TRUE (link.isConnected());
        auto& device = link.device();
        auto& instrument = link.instrument();
        instrument.setFaults (c.faults);
        const auto before = allPrograms (device);

        link.startTransfer (9);
        const auto requestsSent = [&] { return (int) link.receivedSysEx().size(); };
        // answered + 1 requests: the answered ones plus the one still waiting.
        ASSERT_TRUE (instrument.waitUntil ([&] { return requestsSent() == c.answered + 1; }));
        ASSERT_TRUE (link.waitForInstrumentToSend());
        // 300 ms with no further request shows that nothing resends or moves on.
        EXPECT_FALSE (instrument.waitUntil ([&] { return requestsSent() > c.answered + 1; }, 300));

        std::vector<int> codes;

        for (int p = 0; p < c.answered; ++p)
            codes.push_back (StateCode::transferProgress (0, p));

        EXPECT_EQ (link.collectedCodes(), codes);
        EXPECT_TRUE (device.transferActive.load());
        EXPECT_TRUE (device.bulkReceive.load());
        EXPECT_EQ (device.transferMode.load(), 9);

        const auto now = allPrograms (device);

        // With fewer than 40 answers, flat index p is program p of group 0.
        for (int p = 0; p < 400; ++p)
            EXPECT_EQ (now[(size_t) p], p < c.answered ? asBytes (instrument.getProgram (0, p)) : before[(size_t) p]) << p;

        link.endTransfer();
        EXPECT_FALSE (device.transferActive.load());
        EXPECT_FALSE (device.bulkReceive.load());

        // With the faults cleared, a new transfer of group 7 completes, and its last slot is
        // checked.
        instrument.setFaults ({});
        link.forgetCodes();
        link.startTransfer (0, 7);
        ASSERT_TRUE (link.waitForCode (StateCode::TransferFinished));
        EXPECT_EQ (device.getGroup (7)->getProgram (39), asBytes (instrument.getProgram (7, 39)));
    }
}

//==============================================================================
// Damaged answers are ignored: nothing is stored, no state code is posted for
// them and a transfer waiting for them stays where it is.
TEST (SysExDamagedAnswers, AreIgnoredAndStallTheChain)
{
    using Garbage = EmulatorFaults::Garbage;

    struct Case
    {
        const char* name;
        std::function<void (EmulatorFaults&)> damage;
        bool onlyDumpsInIt;    // false: random bytes may hold channel messages, which take their own paths
    };

    // Cuts around and below a whole dump, missing F7, a wrong family byte, groups and programs out
    // of range, and random bytes.
    const Case cases[] {
        { "cut to 158 bytes",              [] (auto& f) { f.truncateTo = 158; f.truncatedKeepsF7 = true; }, true },
        { "cut to 100 bytes",              [] (auto& f) { f.truncateTo = 100; f.truncatedKeepsF7 = true; }, true },
        { "cut to F0 01 F7",               [] (auto& f) { f.truncateTo = 3; f.truncatedKeepsF7 = true; }, true },
        { "cut to F0 01 32 F7",            [] (auto& f) { f.truncateTo = 4; f.truncatedKeepsF7 = true; }, true },
        { "cut to 7 bytes",                [] (auto& f) { f.truncateTo = 7; f.truncatedKeepsF7 = true; }, true },
        { "cut, without F7",               [] (auto& f) { f.truncateTo = 120; }, true },
        { "no F7",                         [] (auto& f) { f.omitF7 = true; }, true },
        { "wrong family byte",             [] (auto& f) { f.garbage = Garbage::wrongFamily; }, true },
        { "group 10",                      [] (auto& f) { f.dumpGroup = 10; }, true },
        { "group 127",                     [] (auto& f) { f.dumpGroup = 127; }, true },
        { "program 40",                    [] (auto& f) { f.dumpProgram = 40; }, true },
        { "program 127",                   [] (auto& f) { f.dumpProgram = 127; }, true },
        { "identity reply",                [] (auto& f) { f.garbage = Garbage::identityReply; }, true },
        { "random SysEx, seed 1",          [] (auto& f) { f.garbage = Garbage::randomSysEx; f.randomSeed = 1; }, true },
        { "random SysEx, seed 2",          [] (auto& f) { f.garbage = Garbage::randomSysEx; f.randomSeed = 2; }, true },
        { "random SysEx, cut to 159",      [] (auto& f) { f.garbage = Garbage::randomSysEx; f.extraBytes = 40; f.truncateTo = 159; f.truncatedKeepsF7 = true; }, true },
        { "random bytes, seed 1",          [] (auto& f) { f.garbage = Garbage::randomBytes; f.randomSeed = 1; }, false },
        { "random bytes, seed 7",          [] (auto& f) { f.garbage = Garbage::randomBytes; f.randomSeed = 7; }, false },
    };

    for (const auto& c : cases)
    {
        // Each damage is tried inside a transfer and as a single request.
        for (const bool duringTransfer : { true, false })
        {
            SCOPED_TRACE (std::string (c.name) + (duringTransfer ? ", during a transfer" : ", outside a transfer"));
            InstrumentLink link;
            ASSERT_TRUE (link.isConnected());
            auto& device = link.device();
            auto& instrument = link.instrument();

            EmulatorFaults faults;
            c.damage (faults);
            instrument.setFaults (faults);

            const auto programs = allPrograms (device);
            const auto editBuffer = device.programGroup->getEditBuffer();

            // Either way the first request is group 3 program 0.
            if (duringTransfer)
                link.startTransfer (0, 3);
            else
                device.sendDeviceRequest (5, 3, 0);

            ASSERT_TRUE (instrument.waitUntil ([&] { return ! link.receivedSysEx().empty(); }));
            ASSERT_TRUE (link.waitForInstrumentToSend());
            ASSERT_TRUE (link.syncInstrument());

            // Only that one request: no retry and no next step.
            EXPECT_EQ (link.receivedSysEx(), std::vector<Bytes> { programRequest (3, 0) }) << "the chain stalls";
            EXPECT_EQ (allPrograms (device), programs);
            // A transfer stays active only where one was started.
            EXPECT_EQ (device.transferActive.load(), duringTransfer);

            const auto codes = link.collectedCodes();
            EXPECT_TRUE (std::none_of (codes.begin(), codes.end(), isTransferCode));

            // Random bytes may hold channel messages, so for them codes and edit state are not
            // checked.
            if (c.onlyDumpsInIt)
            {
                EXPECT_TRUE (codes.empty());
                EXPECT_EQ (device.programGroup->getEditBuffer(), editBuffer);
                // The device starts at group 0 program 0 and must still be there.
                EXPECT_EQ (device.currentGroup.load(), 0);
                EXPECT_EQ (device.currentProgram.load(), 0);
            }

            // The receive buffer never grows past its cap.
            EXPECT_LE (device.sysexReceiveBuffer.size(), MidiCntrState::maxSysExSize);
        }
    }
}

//==============================================================================
TEST (SysExFromTheWire, RealTimeBytesInsideADumpNeverReachTheStore)
{
    InstrumentLink link;
    ASSERT_TRUE (link.isConnected());
    auto& device = link.device();
    auto& instrument = link.instrument();

    auto dump = EmulatorMessages::programDump (4, 9, patterned (11));

    // Inserting from the highest position down keeps each position counted in the original dump.
    for (const int position : { 150, 100, 50, 7, 5, 1 })
        dump.insert (dump.begin() + position, { 0xf8, 0xfa, 0xfb, 0xfc, 0xfe, 0xff });

    // A SysEx cut short by another F0 reaches the device model unterminated,
    // as the framework's concatenator hands it on; clocks follow.
    Bytes clocks (5000, 0xf8);
    instrument.sendRaw ({ 0xf0, 0x01, 0x32, 0xf0, 0x01, 0x32, 0x0f });
    // 5000 clocks after the cut message must not grow the buffer.
    instrument.sendRaw (clocks);
    ASSERT_TRUE (link.waitForInstrumentToSend());
    // At most the three bytes of the second, unfinished start.
    EXPECT_LE (device.sysexReceiveBuffer.size(), 3u);

    // Five-byte pieces split the dump and its real-time bytes over many packets.
    instrument.setPieceSize (5);
    instrument.sendRaw (dump);
    instrument.sendRaw (clocks);
    ASSERT_TRUE (link.waitForInstrumentToSend());

    EXPECT_EQ (device.getGroup (4)->getProgram (9), asBytes (patterned (11)));
    EXPECT_EQ (device.programGroup->getEditBuffer(), asBytes (patterned (11)));
    EXPECT_EQ (link.collectedCodes(), (std::vector<int> { StateCode::GroupDataChanged, StateCode::EditBufferChanged }));
    // The buffer is empty once the dump has been taken.
    EXPECT_TRUE (device.sysexReceiveBuffer.empty());
}

TEST (SysExFromTheWire, OversizedSysExIsDroppedAndTheNextMessageStillCounts)
{
    InstrumentLink link;
    ASSERT_TRUE (link.isConnected());
    auto& device = link.device();
    auto& instrument = link.instrument();
    // Channel 3 shows whether any globals dump got through.
    device.midiChannel = 3;

    Bytes unterminated { 0xf0, 0x01, 0x32, 0x0f };
    // 70000 bytes each: one message without F7 and one with it.
    unterminated.resize (70000, 0x05);
    Bytes oversized = unterminated;
    oversized.push_back (0xf7);

    // Sent in 1000-byte pieces.
    instrument.setPieceSize (1000);
    instrument.sendRaw (unterminated);
    instrument.sendRaw (oversized);
    ASSERT_TRUE (link.waitForInstrumentToSend());

    EXPECT_TRUE (device.sysexReceiveBuffer.empty());
    EXPECT_FALSE (device.globalsReceived.load());
    EXPECT_EQ (device.midiChannel.load(), 3);
    EXPECT_TRUE (link.collectedCodes().empty());

    // A normal globals answer afterwards is still taken and sets the channel.
    instrument.setMidiChannel (12);
    device.requestGlobals();
    ASSERT_TRUE (link.waitForCode (StateCode::GlobalsReceived));
    EXPECT_EQ (device.midiChannel.load(), 12);
}
