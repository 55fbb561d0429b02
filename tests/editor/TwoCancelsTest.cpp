#include <gtest/gtest.h>

#include "controls/displays/ProgBar.h"
#include "editor/banks/BankComp.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/menus/EditorMenuTables.h"
#include "tests/controls/ControlMouse.h"
#include "tests/editor/EditSurfaceControls.h"
#include "tests/editor/EditorKeysFixture.h"
#include "tests/editor/TransferTestBytes.h"
#include "tests/support/EmulatorFaults.h"

// Receives cancelled one after another while a slow instrument still owes
// their answers: every late answer is dropped, none is taken as a program the
// instrument sent on its own.
namespace
{
struct TwoCancels : EditorKeysTest {};
}

TEST_F (TwoCancels, BothLateAnswersAreDroppedAndTheUnsavedEditStays)
{
    // Slow enough that both receives are started and cancelled before the
    // first answer comes, on a loaded machine too; fast enough that each
    // answer comes within the window its cancel leaves open.
    EmulatorFaults slow;
    slow.answerDelayMs = 1500;
    ASSERT_LT (slow.answerDelayMs, MidiCntrState::lateAnswerWindowMs);
    link.instrument().setFaults (slow);

    device().currentGroup = 7;
    device().currentProgram = 3;

    // An edit not yet written anywhere.
    const auto received = device().programGroup->getEditBuffer();
    auto& knob = *controlOf (*main().editorPanel->getSurface(), 17);
    knob.mouseWheelMove (ControlMouse::at (knob, { 5, 5 }), ControlMouse::wheel (-1.0f));
    const auto editBuffer = device().programGroup->getEditBuffer();
    ASSERT_NE (editBuffer, received);
    PeerKeys::press (window(), K::F6Key);
    ASSERT_TRUE (main().banksOpen);
    const auto groupTwo = device().getGroup (2)->getProgramData(), groupFour = device().getGroup (4)->getProgramData();
    link.syncInstrument();
    link.instrument().clearReceived();

    const auto started = juce::Time::getMillisecondCounter();

    for (const int group : { 2, 4 })
    {
        SCOPED_TRACE ("group " + std::to_string (group));
        main().transferMenuChosen (TransferMenuId::firstReceiveGroup + group, device().currentGroup);
        ASSERT_NE (main().progressBox, nullptr);
        ASSERT_TRUE (MessageLoop::runUntil ([this, group]
        {
            const auto sent = link.receivedSysEx();
            return std::find (sent.begin(), sent.end(), request (group, 0)) != sent.end();
        }));

        auto& cancel = main().progressBox->cancelButton;
        PeerKeys::click (cancel, cancel.getLocalBounds().getCentre());
        ASSERT_FALSE (device().transferActive.load());
    }

    ASSERT_LT (juce::Time::getMillisecondCounter() - started, (juce::uint32) slow.answerDelayMs)
        << "the first answer came before the second CANCEL";

    ASSERT_TRUE (link.waitForInstrumentToSend (10000));
    MessageLoop::runFor (50);

    EXPECT_EQ (link.receivedSysEx(), (std::vector<Bytes> { request (2, 0), request (4, 0) }));
    EXPECT_EQ (device().programGroup->getEditBuffer(), editBuffer);
    EXPECT_EQ (device().currentGroup.load(), 7);
    EXPECT_EQ (device().currentProgram.load(), 3);
    EXPECT_EQ (device().getGroup (2)->getProgramData(), groupTwo);
    EXPECT_EQ (device().getGroup (4)->getProgramData(), groupFour);
}
