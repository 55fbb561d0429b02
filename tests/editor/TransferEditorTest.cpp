/*
 * Runs transfers through the full editor against the instrument emulator. InstrumentLink owns a
 * processor wired to the emulator, and SetUp builds the editor on it, waits for the globals and
 * opens the banks panel. Each test then starts a transfer with MainComp::startTransfer. The
 * transfer is watched through progressBox, which is non-null while a transfer is under way, and
 * CANCEL is a stsButClicked with the box's cancel button. EmulatorFaults make the emulator answer
 * late, drop an answer or stay silent, and expectIdle checks that every transfer flag on the
 * device has returned to rest.
 */
#include <gtest/gtest.h>

#include "controls/displays/ProgBar.h"
#include "controls/keys/KeyCommandCode.h"
#include "controls/keys/KeyContextId.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/banks/BankComp.h"
#include "editor/main/MainComp.h"
#include "editor/transfer/TransferKind.h"
#include "engine/parameters/ValueTexts.h"
#include "tests/support/InstrumentLink.h"
#include "tests/editor/TransferTestBytes.h"
#include "tests/support/MessageLoop.h"

// Transfers run from the editor against the instrument emulator: the progress
// box, CANCEL, slow and silent instruments, and sending groups.
namespace
{
using Bytes = std::vector<juce::uint8>;

// Copies the first r.size() bytes of a device program into an emulator record so the two can be
// compared; bytes must hold at least that many.
EmulatorPacking::Record toRecord (const ByteArray& bytes)
{
    EmulatorPacking::Record r {};
    std::copy_n (bytes.begin(), r.size(), r.begin());
    return r;
}
}

class TransferEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (link.isConnected());
        // Building the editor on the link's processor means the device it drives is the one wired
        // to the emulator.
        editor = std::make_unique<VoxletAudioProcessorEditor> (*link.getProcessor());
        // Tests start only once the device reports that its globals have arrived.
        ASSERT_TRUE (MessageLoop::runUntil ([this] { return device().globalsReceived.load(); }));
        main().toggleProgramBanks();
        ASSERT_TRUE (main().banksOpen);
        // Clearing the log keeps the traffic sent during setup out of each test's request checks.
        instrument().clearReceived();
    }

    void TearDown() override
    {
        editor.reset();
        // The editor is destroyed first, then one runFor pass lets queued messages run before the
        // link is torn down.
        MessageLoop::runFor (0);
    }

    MainComp& main()                  { return editor->getMainComp(); }
    MidiCntrState& device()           { return link.device(); }
    DorizarEmulator& instrument()     { return link.instrument(); }

    void cancel()                     { main().stsButClicked (&main().progressBox->cancelButton, ProgBar::cancelId); }
    bool runUntilEnded (int ms)       { return MessageLoop::runUntil ([this] { return main().progressBox == nullptr; }, ms); }

    // Polls until the emulator's log holds the request for that group and program; earlier
    // requests may be in the log too.
    bool runUntilRequested (int group, int program)
    {
        return MessageLoop::runUntil ([&]
        {
            const auto sent = link.receivedSysEx();
            return std::find (sent.begin(), sent.end(), request (group, program)) != sent.end();
        });
    }

    void expectIdle()
    {
        EXPECT_EQ (main().progressBox, nullptr);
        EXPECT_FALSE (device().transferActive.load());
        EXPECT_FALSE (device().bulkReceive.load());
        EXPECT_FALSE (device().transmitPacing.load());
        EXPECT_EQ (device().transferMode.load(), TransferKind::idle);
    }

    InstrumentLink link { InstrumentLink::Owner::processor };
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
};

TEST_F (TransferEditorTest, ReceiveOfTheUserGroupsEndsByItself)
{
    // The user groups are 0 to 4, so 5 × 40 = 200 requests run from (0,0) to (4,39).
    main().startTransfer (TransferKind::receiveUserGroups, 0);
    ASSERT_NE (main().progressBox, nullptr);
    EXPECT_TRUE (main().progressBox->isCurrentlyModal());
    EXPECT_TRUE (device().transferActive.load());
    EXPECT_TRUE (device().bulkReceive.load());
    EXPECT_EQ (device().transferMode.load(), TransferKind::receiveUserGroups);

    ASSERT_TRUE (runUntilEnded (20000));
    expectIdle();

    const auto sent = link.receivedSysEx();
    ASSERT_EQ (sent.size(), 200u);
    EXPECT_EQ (sent.front(), request (0, 0));
    EXPECT_EQ (sent.back(), request (4, 39));

    for (int g = 0; g < 5; ++g)
        for (int p = 0; p < 40; ++p)
            ASSERT_EQ (device().getGroup (g)->getProgram (p), toByteArray (EmulatorMemory::initialProgram (g, p)));

    // Group 5 is outside the user range, so it must still differ from the emulator's memory.
    EXPECT_NE (device().getGroup (5)->getProgram (0), toByteArray (EmulatorMemory::initialProgram (5, 0)));
}

TEST_F (TransferEditorTest, ProgressBoxShowsEachProgramAsItArrives)
{
    EmulatorFaults slow;
    // With each answer 150 ms late, the request for program 2 goes out only after program 1's
    // answer, so the box should then show value 1.
    slow.answerDelayMs = 150;
    instrument().setFaults (slow);

    main().startTransfer (TransferKind::receiveGroup, 2);
    ASSERT_TRUE (runUntilRequested (2, 2));
    ASSERT_TRUE (MessageLoop::runUntil ([this] { return main().progressBox->getValue() == 1; }));
    EXPECT_EQ (main().progressBox->getText(), programLocationText (2, 1));
    EXPECT_EQ (main().progressBox->valueBar.getWidth(), 9);

    cancel();
    expectIdle();
}

// CANCEL while an answer is on its way: the box goes at once, and the late
// dump neither replaces the edit buffer nor moves the current program.
TEST_F (TransferEditorTest, CancelMidWayDropsTheLateAnswer)
{
    EmulatorFaults slow;
    slow.answerDelayMs = 300;
    instrument().setFaults (slow);
    // Group 7, program 3 is nothing this receive touches, so any late answer that moved the
    // current position would show.
    device().currentGroup = 7;
    device().currentProgram = 3;
    const auto editBuffer = device().programGroup->getEditBuffer();
    const auto slotBefore = device().getGroup (2)->getProgram (1);

    main().startTransfer (TransferKind::receiveGroup, 2);
    // The cancel comes after the request for program 1 goes out but, with the 300 ms delay, before
    // its answer returns.
    ASSERT_TRUE (runUntilRequested (2, 1));
    cancel();
    expectIdle();

    // Waits for the emulator to send the delayed answer, then gives the message loop 50 ms to
    // handle it.
    ASSERT_TRUE (link.waitForInstrumentToSend (2000));
    MessageLoop::runFor (50);

    EXPECT_EQ (device().programGroup->getEditBuffer(), editBuffer);
    EXPECT_EQ (device().currentGroup.load(), 7);
    EXPECT_EQ (device().currentProgram.load(), 3);
    EXPECT_EQ (device().getGroup (2)->getProgram (1), slotBefore);
    // Only two requests were sent, so the cancel stopped the receive from asking for more.
    EXPECT_EQ (link.receivedSysEx(), (std::vector<Bytes> { request (2, 0), request (2, 1) }));
}

// CANCEL, then the same receive again while the first request's answer is
// still on its way (a slow instrument answers after 700 ms): the new receive
// takes one answer for program 0 and goes on; the other answer neither
// replaces the edit buffer nor moves the current program. Also when the
// first request's answer never comes.
TEST_F (TransferEditorTest, RestartedReceiveTakesOneAnswerAndDropsTheOtherLateOne)
{
    struct Case { const char* name; int droppedAnswer; };
    // droppedAnswer goes to the emulator's dropAnswer, one value for each case name.
    const Case cases[] = { { "both answers come", 0 }, { "the cancelled request's answer is lost", 1 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EmulatorFaults slow;
        slow.answerDelayMs = 700;
        slow.dropAnswer = c.droppedAnswer;
        instrument().setFaults (slow);
        instrument().clearReceived();
        device().currentGroup = 7;
        device().currentProgram = 3;
        const auto editBuffer = device().programGroup->getEditBuffer();

        main().startTransfer (TransferKind::receiveGroup, 2);
        ASSERT_TRUE (runUntilRequested (2, 0));
        // The 100 ms wait leaves the first request's 700 ms answer still pending when the restart
        // sends the same request again.
        MessageLoop::runFor (100);
        cancel();
        main().startTransfer (TransferKind::receiveGroup, 2);
        ASSERT_TRUE (main().progressBox != nullptr);

        // Both answers for program 0 have come once program 1 has been asked for and 900 ms have passed.
        ASSERT_TRUE (runUntilRequested (2, 1));
        MessageLoop::runFor (300);

        EXPECT_EQ (device().programGroup->getEditBuffer(), editBuffer);
        EXPECT_EQ (device().currentGroup.load(), 7);
        EXPECT_EQ (device().currentProgram.load(), 3);
        // Slot (2,0) holds the emulator's program, taken from one answer, while the edit buffer
        // and the current position stay as they were set.
        EXPECT_EQ (device().getGroup (2)->getProgram (0), toByteArray (EmulatorMemory::initialProgram (2, 0)));
        // Two requests for (2,0), the cancelled one and the restart's, come before (2,1), so the
        // extra answer did not push the receive ahead.
        EXPECT_EQ (link.receivedSysEx(), (std::vector<Bytes> { request (2, 0), request (2, 0), request (2, 1) }));
        EXPECT_NE (main().progressBox, nullptr);

        cancel();
        expectIdle();
        // Before the last check, the emulator's pending answers, if any, are allowed to arrive
        // after this second cancel.
        ASSERT_TRUE (link.waitForInstrumentToSend (3000));
        MessageLoop::runFor (50);
        EXPECT_EQ (device().programGroup->getEditBuffer(), editBuffer);
    }
}

// An instrument that answers late is waited for; one that never answers
// leaves the box up until CANCEL.
TEST_F (TransferEditorTest, SlowInstrumentIsWaitedForAndSilentOneOnlyCancelEnds)
{
    EmulatorFaults slow;
    slow.answerDelayMs = 300;
    instrument().setFaults (slow);

    // The factory groups begin at group 5. After 200 ms, less than the 300 ms delay, only one
    // request has gone out, so each request waits for the previous answer.
    main().startTransfer (TransferKind::receiveFactoryGroups, 0);
    MessageLoop::runFor (200);
    EXPECT_EQ (link.receivedSysEx(), std::vector<Bytes> { request (5, 0) });
    ASSERT_TRUE (runUntilRequested (5, 2));
    EXPECT_NE (main().progressBox, nullptr);
    cancel();
    expectIdle();

    // The 400 ms pause lets the cancelled receive's pending answer arrive before the emulator
    // turns silent.
    MessageLoop::runFor (400);
    EmulatorFaults silent;
    silent.silent = true;
    instrument().setFaults (silent);
    instrument().clearReceived();

    main().startTransfer (TransferKind::receiveAllGroups, 0);
    // After 700 ms with no answer, no second request has been sent and the box stays up; only
    // CANCEL ends it.
    MessageLoop::runFor (700);
    EXPECT_EQ (link.receivedSysEx(), std::vector<Bytes> { request (0, 0) });
    EXPECT_NE (main().progressBox, nullptr);
    EXPECT_TRUE (device().transferActive.load());

    main().toggleProgramBanks();
    // The panel was open from SetUp, and the toggle leaves it open because the transfer is still
    // running.
    EXPECT_TRUE (main().banksOpen);   // refused while the transfer runs

    cancel();
    expectIdle();
}

TEST_F (TransferEditorTest, TransmitSendsTheCurrentGroupToTheChosenGroup)
{
    // Group 2 is filled with group 8's records in reverse order, with byte 5 set to 0x80 | p, so
    // each program sent differs from its neighbours and from the emulator's own memory.
    device().currentGroup = 2;

    for (int p = 0; p < 40; ++p)
    {
        auto record = toByteArray (EmulatorMemory::initialProgram (8, 39 - p));
        record[5] = (juce::uint8) (0x80 | p);
        device().getGroup (2)->setProgram (p, record);
    }

    main().startTransfer (TransferKind::transmitGroup, 3);
    EXPECT_TRUE (device().transmitPacing.load());
    EXPECT_EQ (device().transmitStartGroup.load(), 3);
    ASSERT_TRUE (runUntilEnded (15000));
    expectIdle();
    // transmitTicks must reach at least 40, the number of programs sent.
    EXPECT_GE (device().transmitTicks.load(), 40);

    // Syncing first makes sure every dump has reached the emulator before its log is read.
    ASSERT_TRUE (link.syncInstrument());
    const auto sent = link.receivedSysEx();
    ASSERT_EQ (sent.size(), 40u);

    for (int p = 0; p < 40; ++p)
    {
        // Byte 4 of each dump carries destination group 3 and byte 5 the program index, in send
        // order.
        EXPECT_EQ (sent[(size_t) p][4], 3);
        EXPECT_EQ (sent[(size_t) p][5], p);
        EXPECT_EQ (instrument().getProgram (3, p), toRecord (device().getGroup (2)->getProgram (p))) << "program " << p;
    }

    // The emulator's group 2 is untouched: the transmit writes to the chosen group, not to the
    // source group's number.
    EXPECT_EQ (instrument().getProgram (2, 0), EmulatorMemory::initialProgram (2, 0));
}

TEST_F (TransferEditorTest, CancelStopsATransmit)
{
    main().startTransfer (TransferKind::transmitFactoryGroups, 0);
    // Waiting for three dumps makes sure the cancel lands partway through the 200-program
    // transmit.
    ASSERT_TRUE (MessageLoop::runUntil ([this] { return link.receivedSysEx().size() >= 3; }));
    cancel();
    expectIdle();

    const auto sentAtCancel = link.receivedSysEx().size();
    MessageLoop::runFor (350);
    ASSERT_TRUE (link.syncInstrument());
    // No dump arrives in the 350 ms after the cancel, and the first one went to group 5, where
    // factory groups begin.
    EXPECT_EQ (link.receivedSysEx().size(), sentAtCancel);
    EXPECT_EQ (link.receivedSysEx().front()[4], 5);
}

// The banks panel closed under a running transfer (Esc in its key context)
// leaves CANCEL working.
TEST_F (TransferEditorTest, CancelWorksWithTheBanksPanelClosed)
{
    EmulatorFaults silent;
    silent.silent = true;
    instrument().setFaults (silent);

    main().startTransfer (TransferKind::receiveGroup, 4);
    // Esc in the banks key context closes the panel even while a transfer is under way, unlike
    // toggleProgramBanks, which is refused then.
    main().keyCommand (KeyContextId::programBanks, KeyCommandCode::escape, false, false, false, false);
    EXPECT_FALSE (main().banksOpen);

    cancel();
    expectIdle();
}

// A receive started soon after CANCEL of one whose answer never came takes its
// own first answer and runs to its end.
TEST_F (TransferEditorTest, ANewReceiveAfterACancelTakesItsFirstAnswer)
{
    EmulatorFaults silent;
    silent.silent = true;
    instrument().setFaults (silent);

    main().startTransfer (TransferKind::receiveGroup, 2);
    ASSERT_TRUE (runUntilRequested (2, 0));
    cancel();
    expectIdle();

    instrument().setFaults ({});
    instrument().clearReceived();
    main().startTransfer (TransferKind::receiveGroup, 2);
    ASSERT_TRUE (runUntilEnded (15000));
    expectIdle();
    // Exactly 40 requests after clearing the log: the new receive asked for each program once and
    // was not held up by the cancelled one.
    EXPECT_EQ (link.receivedSysEx().size(), 40u);
    EXPECT_EQ (device().getGroup (2)->getProgram (0), toByteArray (EmulatorMemory::initialProgram (2, 0)));
}
