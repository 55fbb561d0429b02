#include <gtest/gtest.h>

#include "controls/keys/KeyContextId.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/main/MainComp.h"
#include "editor/menus/NamedPrograms.h"
#include "controls/keyboard/KeyBrd.h"
#include "editor/toolbar/AppBar.h"
#include "editor/toolbar/EditorCommand.h"
#include "tests/support/InstrumentLink.h"
#include "tests/support/MessageLoop.h"

namespace
{
    constexpr juce::uint8 editBufferDumpKind = 0x03;

    ByteArray asBytes (const DorizarEmulator::Record& record)
    {
        return { record.begin(), record.end() };
    }

    // The editor connected to the instrument emulator through a processor.
    struct SendTest : public ::testing::Test
    {
        void SetUp() override
        {
            ASSERT_TRUE (link.isConnected());
            editor = std::make_unique<VoxletAudioProcessorEditor> (*link.getProcessor());
            link.syncInstrument();
            link.instrument().clearReceived();
        }

        void TearDown() override
        {
            editor.reset();
            MessageLoop::runFor (0);
        }

        MidiCntrState& device()  { return link.device(); }

        // A factory program picked by the seed: every value lies within its
        // parameter's range, so the front panel shows it without changing a byte.
        DorizarEmulator::Record distinctRecord (int seed)
        {
            const auto factory = device().getGroup (5 + seed % 5)->getProgram (seed % 40);
            DorizarEmulator::Record record {};
            std::copy_n (factory.begin(), record.size(), record.begin());
            return record;
        }
        MainComp& main()         { return editor->getMainComp(); }

        std::vector<InstrumentLink::Bytes> dumpsReceived()
        {
            link.syncInstrument();
            std::vector<InstrumentLink::Bytes> dumps;

            for (auto& m : link.receivedSysEx())
                if (m.size() > 3 && m[3] == editBufferDumpKind)
                    dumps.push_back (m);

            return dumps;
        }

        InstrumentLink link { InstrumentLink::Owner::processor };
        std::unique_ptr<VoxletAudioProcessorEditor> editor;
    };
}

// Ctrl+T sends the edit buffer as one edit-buffer dump; the instrument takes it.
TEST_F (SendTest, CtrlTSendsTheEditBuffer)
{
    const auto record = distinctRecord (3);
    device().programGroup->setEditBuffer (asBytes (record));

    EXPECT_TRUE (main().keyCommand (KeyContextId::main, 'T', false, false, true, false));

    const auto dumps = dumpsReceived();
    ASSERT_EQ (dumps.size(), 1u);
    EXPECT_EQ (dumps[0].size(), 157u);
    EXPECT_EQ (dumps[0][0], 0xF0);
    EXPECT_EQ (dumps[0][156], 0xF7);
    EXPECT_EQ (link.instrument().getEditBuffer(), record);
}

// SEND's items: the current program, or the host's program loaded first.
TEST_F (SendTest, SendMenuItemsSendAProgram)
{
    struct Case { int item; const char* what; };
    const auto current = distinctRecord (11);
    const auto hostProgram = distinctRecord (29);

    for (const auto& c : { Case { 1, "Current Preset" }, Case { 2, "FX Bank Preset" } })
    {
        device().programGroup->setEditBuffer (asBytes (current));
        device().programGroup->setProgram (5, asBytes (hostProgram));
        device().setHostProgramIndex (5);
        link.instrument().clearReceived();

        main().sendMenuChosen (c.item, NamedPrograms::takeFrom (device()));

        const auto& expected = c.item == 1 ? current : hostProgram;
        EXPECT_EQ (dumpsReceived().size(), 1u) << c.what;
        EXPECT_EQ (link.instrument().getEditBuffer(), expected) << c.what;
        EXPECT_EQ (device().programGroup->getEditBuffer(), asBytes (expected)) << c.what;
    }
}

// Nothing is sent with the banks panel holding the keys, or with no output open.
TEST_F (SendTest, NothingSentOutsideTheMainContextOrWithoutOutput)
{
    EXPECT_FALSE (main().keyCommand (KeyContextId::programBanks, 'T', false, false, true, false));
    EXPECT_FALSE (main().keyCommand (KeyContextId::programBanks, 'R', false, false, true, false));
    EXPECT_TRUE (dumpsReceived().empty());
    EXPECT_TRUE (link.receivedSysEx().empty());

    device().selectOutputPort (0);
    main().keyCommand (KeyContextId::main, 'T', false, false, true, false);
    EXPECT_TRUE (link.receivedSysEx().empty());
}

// RECV asks for the edit buffer; the answer becomes the edit buffer.
TEST_F (SendTest, ReceiveAsksForTheEditBuffer)
{
    const auto onInstrument = distinctRecord (41);
    link.instrument().setEditBuffer (onInstrument);

    main().runCommand (EditorCommand::receive);
    link.syncInstrument();

    const auto sent = link.receivedSysEx();
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (InstrumentLink::Bytes { 0xF0, 0x01, 0x32, 0x06, 0xF7 }));

    ASSERT_TRUE (MessageLoop::runUntil ([&] { return device().programGroup->getEditBuffer() == asBytes (onInstrument); }));
}

// The instrument's globals answer: on-line, and a new channel shows on the toolbar.
TEST_F (SendTest, GlobalsAnswerBringsTheEditorOnLineWithTheChannel)
{
    link.instrument().setMidiChannel (5);
    device().requestGlobals();

    EXPECT_TRUE (MessageLoop::runUntil ([&] { return main().keyboard->getStatusText() == "HALVERN:  DORIZAR~5/10 ON-LINE"; }));
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return main().appBar->getChannelLabel().getText() == "Channel: 5"; }));
}
