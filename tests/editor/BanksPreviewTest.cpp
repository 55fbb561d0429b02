/*
 * Tests that the banks panel's preview shows the values in the device's edit buffer. The fixture
 * connects an editor to the instrument emulator and syncs it. The helpers change the edit buffer
 * in three ways: an NRPN sent from the instrument, host automation of a parameter, and a row
 * picked in the grid. Each helper waits for the change to take effect. showsTheEditBuffer then
 * checks every shown control's text and knob frame against the buffer's bytes. The tests cover the
 * first opening, edits made while the panel is closed, and edits made while it is open.
 */
#include <gtest/gtest.h>

#include "controls/parameters/StsCont.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/banks/BankComp.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/main/MainComp.h"
#include "engine/parameters/ControlKind.h"
#include "engine/parameters/HostParameterLayout.h"
#include "engine/device/StateCode.h"
#include "engine/parameters/ValueTexts.h"
#include "tests/support/InstrumentLink.h"
#include "tests/support/MessageLoop.h"

// The banks panel's preview shows the edit buffer each time the panel opens,
// and follows it while the panel is open: knobs turned on the instrument, host
// automation, a new program.
namespace
{
    struct BanksPreview : public ::testing::Test
    {
        void SetUp() override
        {
            ASSERT_TRUE (link.isConnected());
            editor = std::make_unique<VoxletAudioProcessorEditor> (*link.getProcessor());
            link.syncInstrument();
            MessageLoop::runFor (20);
        }

        void TearDown() override
        {
            editor.reset();
            MessageLoop::runFor (0);
        }

        MidiCntrState& device()          { return link.device(); }
        MainComp& main()                 { return editor->getMainComp(); }
        // Dereferences without a check, so it is valid only after the panel has built its preview;
        // every test opens the panel before calling it.
        EditSurface& preview()           { return *main().banksPanel->getPreview(); }
        int editBufferByte (int p)       { return device().programGroup->getEditBufferByte (p); }

        // Every shown control's text (and a knob's frame) is the edit buffer's.
        ::testing::AssertionResult showsTheEditBuffer()
        {
            const auto& table = device().parameterTable;
            int shown = 0;

            for (auto* control : preview().getControls())
            {
                const auto p = control->getParameterIndex();

                // Controls in sections above lastShownSection are skipped and not counted.
                if (table.getSectionId (p) > EditSurface::lastShownSection)
                    continue;

                ++shown;
                const auto value = editBufferByte (p);
                // The expected text is the buffer byte formatted with the parameter's display
                // kind, the same formatting the control is expected to use.
                const auto text = formatParameterValue (table.getDisplayKind (p), value);

                if (control->getValueText() != text)
                    return ::testing::AssertionFailure() << "parameter " << p << " shows \"" << control->getValueText()
                                                         << "\", the edit buffer holds " << value << " (\"" << text << "\")";

                // Knobs must also show the frame for the clamped value, so a correct caption on a
                // stale frame still fails.
                if (control->getControlKind() == ControlKind::knob
                     && control->getKnobFrame() != control->knobFrameIndex (control->clampValue (value)))
                    return ::testing::AssertionFailure() << "parameter " << p << "'s knob at frame " << control->getKnobFrame()
                                                         << " for the value " << value;
            }

            // Prevents a pass when nothing was compared, such as a preview with no controls in the
            // shown sections.
            if (shown == 0)
                return ::testing::AssertionFailure() << "no control shown";

            return ::testing::AssertionSuccess();
        }

        // A knob turned on the instrument: its NRPN reaches the editor.
        void turnOnInstrument (int parameter, int value)
        {
            link.instrument().sendNrpn (parameter, value);
            // Waits first for the emulator to send and then for the byte to reach the edit buffer;
            // the extra 20 ms lets the preview update.
            ASSERT_TRUE (link.waitForInstrumentToSend());
            ASSERT_TRUE (MessageLoop::runUntil ([&] { return editBufferByte (parameter) == value; }));
            MessageLoop::runFor (20);
        }

        void automate (int parameter, int value)
        {
            const auto& table = device().parameterTable;
            // Converts the parameter code to its host index and normalised value, the form a host
            // uses for automation.
            link.getProcessor()->setParameter (HostParameterLayout::getHostIndexOfCode (table, parameter),
                                               HostParameterLayout::toNormalised (table, parameter, value));
            MessageLoop::runFor (20);
        }

        // A program chosen in the panel's grid, with "Use Loaded Data" on: only the edit buffer changes.
        void pickInGrid (int row)
        {
            // Sets the flag before selecting the row, so the pick only loads the edit buffer.
            device().useLoadedData = true;
            main().banksPanel->getGrid().selectRow (row);
            MessageLoop::runFor (20);
        }

        InstrumentLink link { InstrumentLink::Owner::processor };
        std::unique_ptr<VoxletAudioProcessorEditor> editor;
    };

    constexpr int cutoff = 17, resonance = 18;
}

TEST_F (BanksPreview, FirstOpeningShowsTheEditBuffer)
{
    // The edit buffer is changed before the panel has ever opened, so the first build must read
    // it.
    device().programGroup->setEditBuffer (device().getGroup (0)->getProgram (5));
    main().toggleProgramBanks();
    EXPECT_TRUE (showsTheEditBuffer());
}

TEST_F (BanksPreview, EditsMadeWhileClosedShowWhenItOpensAgain)
{
    main().toggleProgramBanks();
    main().closeProgramBanks();

    // Both changes happen while the panel is closed; the reopened preview must show them.
    turnOnInstrument (cutoff, 77);
    automate (resonance, 3);
    main().toggleProgramBanks();
    EXPECT_EQ (editBufferByte (cutoff), 77);
    EXPECT_EQ (editBufferByte (resonance), 3);
    EXPECT_TRUE (showsTheEditBuffer());

    // A new program while it is closed.
    main().closeProgramBanks();
    device().programGroup->setEditBuffer (device().getGroup (1)->getProgram (9));
    // Posts the state code after replacing the buffer, so the editor is notified of the new
    // program.
    device().postStateCode (StateCode::EditBufferChanged);
    MessageLoop::runFor (20);
    main().toggleProgramBanks();
    EXPECT_TRUE (showsTheEditBuffer());
}

TEST_F (BanksPreview, FollowsTheEditBufferWhileOpen)
{
    main().toggleProgramBanks();

    turnOnInstrument (cutoff, 91);
    EXPECT_TRUE (showsTheEditBuffer());

    automate (resonance, 44);
    EXPECT_EQ (editBufferByte (resonance), 44);
    EXPECT_TRUE (showsTheEditBuffer());

    pickInGrid (12);
    // Row 12 of the current group is now in the edit buffer, and the preview must follow it.
    EXPECT_EQ (device().programGroup->getEditBuffer(), device().getGroup (device().currentGroup)->getProgram (12));
    EXPECT_TRUE (showsTheEditBuffer());
}
