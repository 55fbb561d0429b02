#include "tests/editor/MainCompTestSupport.h"

#include "controls/displays/ProgBar.h"

// Closing the editor ends a running transfer, its progress box up, and leaves
// nothing of it behind in the device model.
TEST_F (MainCompTest, ClosingEndsARunningTransfer)
{
    openEditor();
    device().transferActive = true;
    device().bulkReceive = true;
    device().transferMode = 7;
    main().progressBox = std::make_unique<ProgBar> (1000, 644);
    main().addAndMakeVisible (*main().progressBox);
    main().progressBox->enterModalState (true);
    EXPECT_NE (device().filterEnvelopeDisplay, nullptr);
    EXPECT_NE (device().amplifierEnvelopeDisplay, nullptr);

    closeEditor();
    EXPECT_FALSE (device().transferActive.load());
    EXPECT_FALSE (device().bulkReceive.load());
    EXPECT_FALSE (device().transmitPacing.load());
    EXPECT_EQ (device().transferMode.load(), -1);
    EXPECT_EQ (device().filterEnvelopeDisplay, nullptr);
    EXPECT_EQ (device().amplifierEnvelopeDisplay, nullptr);
    EXPECT_TRUE (device().stateListeners.isEmpty());
}

// The opening clears flags a previous editor may have left.
TEST_F (MainCompTest, OpeningClearsTransferFlags)
{
    device().transferActive = true;
    device().bulkReceive = true;
    device().transmitPacing = true;
    openEditor();
    EXPECT_FALSE (device().transferActive.load());
    EXPECT_FALSE (device().bulkReceive.load());
    EXPECT_FALSE (device().transmitPacing.load());
}

// Codes keep coming from another thread while editors open and close.
TEST_F (MainCompTest, OpensAndClosesWhileCodesArrive)
{
    std::atomic<bool> stop { false };
    std::thread midiThread ([this, &stop]
    {
        while (! stop)
        {
            device().postStateCode (StateCode::midiEventCode (0xB0, 1 * 128 + 5));
            device().postStateCode (StateCode::GlobalsReceived);
            // paced as a busy instrument sends: a few thousand messages a second
            std::this_thread::sleep_for (std::chrono::microseconds (250));
        }
    });

    for (int i = 0; i < 10; ++i)
    {
        openEditor();
        MessageLoop::runFor (5);
        closeEditor();
    }

    stop = true;
    midiThread.join();
    EXPECT_TRUE (device().stateListeners.isEmpty());
}

// The only editor-side listener registered is the open editor's main component.
TEST_F (MainCompTest, RegistersOnceAsStateListener)
{
    openEditor();
    ASSERT_EQ (device().stateListeners.size(), 1);
    EXPECT_EQ (device().stateListeners[0], static_cast<stateListener*> (&main()));
}
