#include "tests/editor/MainCompTestSupport.h"

#include "controls/grid/StsGrid.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/banks/BankComp.h"
#include "editor/main/MainComp.h"
#include "editor/menus/CategoryMenuPurpose.h"
#include "tests/controls/ControlMouse.h"
#include "tests/support/InstrumentLink.h"
#include "tests/support/MessageLoop.h"

namespace
{
    // The editor connected to the instrument emulator, with an unsaved edit
    // in the edit buffer of the current program.
    struct BanksPanelOpening : public ::testing::TestWithParam<bool>
    {
        void SetUp() override
        {
            ASSERT_TRUE (link.isConnected());
            editor = std::make_unique<VoxletAudioProcessorEditor> (*link.getProcessor());
            link.syncInstrument();

            device().currentGroup = 1;
            device().currentProgram = 13;
            auto edited = device().getGroup (1)->getProgram (13);
            edited[20] = (juce::uint8) (edited[20] ^ 0x11);
            device().programGroup->setEditBuffer (edited);
            device().useLoadedData = GetParam();
            link.instrument().clearReceived();
        }

        void TearDown() override
        {
            editor.reset();
            MessageLoop::runFor (0);
        }

        MidiCntrState& device()   { return link.device(); }
        MainComp& main()          { return editor->getMainComp(); }

        int channelMessagesReceived()
        {
            link.syncInstrument();
            return link.instrument().received().count ([] (const EmulatorLog::Entry& e)
                                                       { return e.isChannelMessage (0xB0) || e.isChannelMessage (0xC0); });
        }

        InstrumentLink link { InstrumentLink::Owner::processor };
        std::unique_ptr<VoxletAudioProcessorEditor> editor;
    };
}

// Opening the panel shows the current program selected and in view; the edit
// buffer and the instrument keep the unsaved edit.
TEST_P (BanksPanelOpening, ShowsTheCurrentProgramWithoutPickingIt)
{
    const auto edited = device().programGroup->getEditBuffer();

    main().toggleProgramBanks();
    MessageLoop::runFor (20);

    auto& grid = main().banksPanel->getGrid();
    EXPECT_EQ (grid.getSelectedRow(), 13);
    EXPECT_LE (grid.getFirstVisibleRow(), 13);
    EXPECT_GT (grid.getFirstVisibleRow() + grid.getNumVisibleRows(), 13);
    EXPECT_EQ (device().programGroup->getEditBuffer(), edited);
    EXPECT_EQ (channelMessagesReceived(), 0);

    // A click on a row still picks that program.
    grid.mouseDown (ControlMouse::at (grid, { 20, 5 }));
    const auto picked = grid.getSelectedRow();
    EXPECT_EQ (picked, grid.getFirstVisibleRow());
    EXPECT_EQ (device().currentProgram.load(), picked);

    if (GetParam())
        EXPECT_EQ (device().programGroup->getEditBuffer(), device().getGroup (1)->getProgram (picked));
    else
        EXPECT_GT (channelMessagesReceived(), 0);
}

INSTANTIATE_TEST_SUITE_P (UseLoadedData, BanksPanelOpening, ::testing::Bool());

// A category changed from the grid's menu shows at once; the grid keeps the
// selected row and the rows in view.
TEST_F (MainCompTest, ACategoryChangeKeepsTheGridsSelectionAndScroll)
{
    openEditor();
    device().currentGroup = 0;
    device().currentProgram = 25;
    main().toggleProgramBanks();
    auto& grid = main().banksPanel->getGrid();
    grid.scrollTo (12);
    const auto firstRow = grid.getFirstVisibleRow();
    ASSERT_GT (firstRow, 0);
    ASSERT_EQ (grid.getSelectedRow(), 25);

    main().categoryMenuChosen (5, CategoryMenuPurpose::storedProgram, 0, 25);
    drain();

    EXPECT_EQ (device().getGroup (0)->getProgram (25)[ProgramRecord::categoryOffset], 4);
    EXPECT_EQ (grid.getSelectedRow(), 25);
    EXPECT_EQ (grid.getFirstVisibleRow(), firstRow);
    EXPECT_EQ (grid.getScrollPosition(), firstRow);
    EXPECT_EQ (grid.getRowTexts (25).category, "Organs");
}
