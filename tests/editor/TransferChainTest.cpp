/*
 * Drives MidiCntrState's receive of whole groups without the editor, with GroupTransfer::begin
 * starting each receive. One test runs each receive kind against the emulator through
 * InstrumentLink and checks the exact requests, state codes and stored programs. The
 * CancelledReceive tests feed program dumps straight into handleIncomingMidiMessage after
 * stopTransfer, to see which late answers are dropped and which are taken. The fixture snapshots
 * the edit buffer at construction, and untouched compares one slot, the edit buffer and the
 * current position against that snapshot.
 */
#include <gtest/gtest.h>
#include "editor/transfer/GroupTransfer.h"
#include "tests/support/InstrumentLink.h"
#include "tests/editor/TransferTestBytes.h"
#include "support/SettingsFolder.h"

// The device model's side of a receive of whole groups: the order of requests
// and codes against the instrument emulator, and the answer a cancel leaves.
namespace
{
using Bytes = std::vector<juce::uint8>;

// kind and group are passed to GroupTransfer::begin. firstGroup and lastGroup give the inclusive
// range that kind should ask for: kind 0 with group 6 covers group 6 only, and kind 9 covers
// groups 0 to 9.
struct ReceiveCase { int kind, group, firstGroup, lastGroup; };

void expectWholeReceive (InstrumentLink& link, const ReceiveCase& c)
{
    // One link serves several cases in a row, so clearing the codes and the emulator's log first
    // keeps each case's checks to its own receive.
    link.forgetCodes();
    link.instrument().clearReceived();

    GroupTransfer::begin (link.device(), c.kind, c.group);
    ASSERT_TRUE (link.waitForCode (StateCode::TransferFinished)) << "kind " << c.kind;
    link.device().stopTransfer();

    std::vector<Bytes> requests;
    std::vector<int> codes;

    // Requests go out one program at a time, 40 per group, in order, each paired with a progress
    // code. Groups 5 to 9 therefore expect 200 requests and 202 codes.
    for (int g = c.firstGroup; g <= c.lastGroup; ++g)
        for (int p = 0; p < 40; ++p)
        {
            requests.push_back (request (g, p));
            codes.push_back (StateCode::transferProgress (g, p));
        }

    // After the last progress code, exactly one data-changed code and then the finish code are
    // expected.
    codes.push_back (StateCode::GroupDataChanged);
    codes.push_back (StateCode::TransferFinished);

    EXPECT_EQ (link.receivedSysEx(), requests) << "kind " << c.kind;
    EXPECT_EQ (link.collectedCodes(), codes) << "kind " << c.kind;

    // Each received slot must equal the emulator's starting memory for that group and program.
    for (int g = c.firstGroup; g <= c.lastGroup; ++g)
        for (int p = 0; p < 40; ++p)
            ASSERT_EQ (link.device().getGroup (g)->getProgram (p), toByteArray (EmulatorMemory::initialProgram (g, p)))
                << "kind " << c.kind << " group " << g << " program " << p;
}

struct CancelledReceive : ::testing::Test
{
    // Settings are cleared before the model is made. The first takeStateCodes drains whatever
    // construction posted, so later checks see only codes caused by the test.
    CancelledReceive()
    {
        TestSettings::clear();
        model = std::make_unique<MidiCntrState>();
        model->takeStateCodes();
        editBuffer = model->programGroup->getEditBuffer();
    }

    void receive (int group, int program, int seed)
    {
        // Byte 2 of the emulator's initial record is replaced by seed, so a later look at
        // edit-buffer index 2 tells which dump was taken.
        auto record = EmulatorMemory::initialProgram (group, program);
        record[2] = (juce::uint8) seed;
        const auto dump = EmulatorMessages::programDump (group, program, record);
        // The dump is delivered directly with a null source, so it arrives at once, in call order,
        // with no emulator in between.
        model->handleIncomingMidiMessage (nullptr, juce::MidiMessage (dump.data(), (int) dump.size()));
    }

    // Starts a receive of one group and lets the first `answered` programs come.
    void receiveFirstPrograms (int group, int answered)
    {
        // Kind 0 asks for the one group given, as in the first receive case.
        GroupTransfer::begin (*model, 0, group);

        for (int p = 0; p < answered; ++p)
            receive (group, p, 1);
    }

    bool untouched (int group, int program) const
    {
        // True only if the slot still equals the copy in before, the edit buffer is unchanged, and
        // current group and program are still 0.
        return model->getGroup (group)->getProgram (program) == before.getProgram (program)
            && model->programGroup->getEditBuffer() == editBuffer
            && model->currentGroup.load() == 0 && model->currentProgram.load() == 0;
    }

    std::unique_ptr<MidiCntrState> model;
    ByteArray editBuffer;
    // A test fills this with a group's data before its receive, so untouched can compare a single
    // program against it.
    Bank_Program before { "before" };
};
}

TEST (TransferChain, EachReceiveKindAsksForEveryProgramInOrder)
{
    InstrumentLink link;
    ASSERT_TRUE (link.isConnected());

    const ReceiveCase cases[] { { 0, 6, 6, 6 }, { 7, 0, 0, 4 }, { 8, 0, 5, 9 }, { 9, 0, 0, 9 } };

    for (const auto& c : cases)
        expectWholeReceive (link, c);
}

TEST_F (CancelledReceive, TheAnswerStillOnItsWayIsDropped)
{
    before.setProgramData (model->getGroup (3)->getProgramData());
    receiveFirstPrograms (3, 10);
    model->takeStateCodes();
    model->stopTransfer();

    // Programs 0 to 9 were answered, so program 10's request is the one still owed when the
    // receive stopped. Its dump must change nothing and post no code.
    receive (3, 10, 2);
    EXPECT_TRUE (untouched (3, 10));
    EXPECT_TRUE (model->takeStateCodes().empty());

    // Only that one answer: the same program sent again is taken as usual.
    receive (3, 10, 3);
    // The second dump, seed 3, reaches the edit buffer and moves the current position to group 3,
    // program 10.
    EXPECT_EQ (model->programGroup->getEditBuffer()[2], 3);
    EXPECT_EQ (model->currentGroup.load(), 3);
    EXPECT_EQ (model->currentProgram.load(), 10);
}

// Cancelled one after another, each receive's answer still to come is dropped.
TEST_F (CancelledReceive, EveryCancelledReceivesAnswerIsDropped)
{
    receiveFirstPrograms (3, 10);
    model->stopTransfer();
    receiveFirstPrograms (4, 5);
    model->stopTransfer();
    model->takeStateCodes();
    // Both groups are copied after the two cancels, so the checks below show that neither late
    // answer, to group 3 program 10 or group 4 program 5, was written.
    const auto groupThree = model->getGroup (3)->getProgramData(), groupFour = model->getGroup (4)->getProgramData();

    receive (3, 10, 2);
    receive (4, 5, 3);
    EXPECT_EQ (model->getGroup (3)->getProgramData(), groupThree);
    EXPECT_EQ (model->getGroup (4)->getProgramData(), groupFour);
    EXPECT_EQ (model->programGroup->getEditBuffer(), editBuffer);
    EXPECT_EQ (model->currentGroup.load(), 0);
    EXPECT_TRUE (model->takeStateCodes().empty());
}

TEST_F (CancelledReceive, OtherDumpsAndLateAnswersPastTheWindowAreTakenAsUsual)
{
    receiveFirstPrograms (3, 10);
    model->stopTransfer();

    // A dump for a group that is not owed an answer is taken at once, even right after a cancel.
    receive (4, 7, 5);
    EXPECT_EQ (model->programGroup->getEditBuffer()[2], 5);
    EXPECT_EQ (model->currentGroup.load(), 4);

    receiveFirstPrograms (3, 10);
    model->stopTransfer();
    {
        const juce::ScopedLock sl (model->answerLock);   // as when its window has ended
        // forgetEnded is called under answerLock with a time just past lateAnswerWindowMs from
        // now, so every owed answer counts as ended without waiting out the window.
        model->owedAnswers.forgetEnded (juce::Time::getMillisecondCounter() + MidiCntrState::lateAnswerWindowMs + 1);
    }
    receive (3, 10, 6);
    EXPECT_EQ (model->programGroup->getEditBuffer()[2], 6);
    EXPECT_EQ (model->currentProgram.load(), 10);
}

TEST_F (CancelledReceive, FinishedReceiveLeavesNothingToDrop)
{
    receiveFirstPrograms (2, 40);
    // With all 40 programs answered, the receive finishes by itself, so nothing is owed and the
    // later stopTransfer has nothing to drop.
    EXPECT_EQ (model->takeStateCodes().back(), StateCode::TransferFinished);
    model->stopTransfer();

    receive (2, 39, 7);
    EXPECT_EQ (model->programGroup->getEditBuffer()[2], 7);
}

TEST_F (CancelledReceive, LateAnswerDoesNotBranchIntoTheNextReceive)
{
    before.setProgramData (model->getGroup (3)->getProgramData());
    receiveFirstPrograms (3, 5);
    model->stopTransfer();

    // A receive of group 5 begins before group 3's late answer for program 5 arrives.
    GroupTransfer::begin (*model, 0, 5);
    model->takeStateCodes();
    receive (3, 5, 8);

    EXPECT_TRUE (model->takeStateCodes().empty());
    EXPECT_EQ (model->getGroup (3)->getProgram (5), before.getProgram (5));
    // awaitedAnswer stays at 5 × 40 = 200, which is group 5, program 0 counted as group × 40 +
    // program; the stale dump did not move it.
    EXPECT_EQ (model->awaitedAnswer.load(), 5 * 40);
    model->stopTransfer();
}
