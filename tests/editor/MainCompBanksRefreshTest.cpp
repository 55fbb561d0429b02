#include "tests/editor/MainCompTestSupport.h"

#include "controls/grid/StsGrid.h"
#include "editor/banks/BankComp.h"
#include "engine/programs/ProgramRecord.h"

// Programs changed behind the open banks panel (a received group, a loaded
// file, a paste) show in its grid once the group-data code arrives: a program
// given the listed category joins the category's list.
TEST_F (MainCompTest, GroupDataChangedRefreshesTheBanksGrid)
{
    constexpr int brass = 12;
    openEditor();
    main().toggleProgramBanks();
    auto& grid = main().banksPanel->getGrid();

    for (int g = 0; g < ProgramRecord::numUserGroups; ++g)
        for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
        {
            auto program = device().getGroup (g)->getProgram (slot);
            program[ProgramRecord::categoryOffset] = (juce::uint8) (g == 2 && slot < 3 ? brass : 0);
            device().getGroup (g)->setProgram (slot, program);
        }

    grid.fillProgramGrid (StsGrid::categoryList, brass);
    ASSERT_EQ (grid.getNumRows(), 3);

    auto program = device().getGroup (4)->getProgram (17);
    program[ProgramRecord::categoryOffset] = brass;
    device().getGroup (4)->setProgram (17, program);
    EXPECT_EQ (grid.getNumRows(), 3);     // nothing told the grid yet

    post (StateCode::GroupDataChanged);
    EXPECT_EQ (grid.getNumRows(), 4);
    EXPECT_EQ (grid.getRowTexts (3).location, "U: 5  3  2");
    EXPECT_EQ (grid.getListMode(), StsGrid::categoryList);
    EXPECT_EQ (grid.getListValue(), brass);
}
