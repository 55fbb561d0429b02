#include "tests/editor/MainCompTestSupport.h"

#include "controls/grid/StsGrid.h"
#include "editor/banks/BankComp.h"
#include "engine/programs/ProgramRecord.h"

// Programs changed behind the open banks panel (a received group, a loaded
// file, a paste) show in its grid once the group-data code arrives.
TEST_F (MainCompTest, GroupDataChangedRefreshesTheBanksGrid)
{
    openEditor();
    device().currentGroup = 3;
    device().currentProgram = 5;
    main().toggleProgramBanks();
    auto& grid = main().banksPanel->getGrid();
    ASSERT_EQ (grid.getListValue(), 3);
    const auto before = grid.getRowTexts (7).name;

    auto program = device().getGroup (3)->getProgram (7);
    const juce::String name ("Fresh Strings   ");

    for (int i = 0; i < ProgramRecord::nameLength; ++i)
        program[(size_t) (ProgramRecord::nameOffset + i)] = (juce::uint8) name[i];

    device().getGroup (3)->setProgram (7, program);
    EXPECT_EQ (grid.getRowTexts (7).name, before);     // nothing told the grid yet

    post (StateCode::GroupDataChanged);
    EXPECT_EQ (grid.getRowTexts (7).name, "Fresh Strings");
    EXPECT_EQ (grid.getListValue(), 3);
}
