/*
 * Registers four snapshot scenes of StsGrid inside GridBackdrop, which fills a dark colour behind
 * the grid. Every scene first calls nameSomePrograms, which rewrites each program of group 1 in
 * the context's device model with a category and a name. The scene then fills the grid in
 * group-list or category-list mode, scrolls it and selects a row. The short category scene also
 * reassigns categories so that only slots 0 to 2 of group 1 carry category 16.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "controls/grid/StsGrid.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The program grid as the banks panel shows it, over the panel's dark backdrop.
// Named, not anonymous: the scene files compile together.
namespace GridScenes
{
class GridBackdrop : public juce::Component
{
public:
    // Column widths, defaults and the scroll bar width are all set before setBounds, which makes
    // the grid 420 wide and eight rows high. The backdrop then takes the grid's size. The two
    // group-list scenes differ only in scrollBarWidth, 18 versus 32.
    GridBackdrop (VoxletAudioProcessor& processor, int scrollBarWidth)
        : grid (&processor)
    {
        grid.setColumnWidths ({ 50, 140, 100, 0 });
        grid.setDefaults();
        grid.setScrollBarWidth (scrollBarWidth);
        grid.setBounds (0, 0, 420, 8 * grid.getRowHeight());
        addAndMakeVisible (grid);
        setSize (grid.getWidth(), grid.getHeight());
    }

    void paint (juce::Graphics& g) override   { g.fillAll (juce::Colour (0xFF141414)); }

    // The grid is held by value, so it lives exactly as long as the backdrop that paints behind
    // it.
    StsGrid grid;
};

// A user group with names and categories to show.
void nameSomePrograms (VoxletAudioProcessor& processor)
{
    // Every third slot (0, 3, 6, and so on) gets category 7, and any other slot gets slot %
    // numCategories. Names cycle through the eight entries, and slots from 8 upward get their
    // number appended, so slot 9 becomes "Glass Pad 9".
    static const char* const names[] = { "Warm Brass", "Glass Pad", "Sync Lead 2", "Deep Sub", "Choir Air",
                                         "Poly Keys", "Analog Str", "Zap FX" };
    auto* group = processor.deviceModel.getGroup (1);

    for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
    {
        auto record = group->getProgram (slot);
        // Each record is resized to ProgramRecord::size, which pads with zeros or cuts, so
        // categoryOffset is in range whatever the stored record's length.
        record.resize (ProgramRecord::size, 0);
        record[ProgramRecord::categoryOffset] = (juce::uint8) (slot % 3 == 0 ? 7 : slot % ProgramRecord::numCategories);
        group->setProgram (slot, record);
        group->setProgramName (slot, juce::String (names[slot % 8]) + (slot >= 8 ? " " + juce::String (slot) : ""));
    }
}

std::unique_ptr<juce::Component> groupList (Snapshot::Context& context, int scrollBarWidth)
{
    nameSomePrograms (context.processor());
    auto backdrop = std::make_unique<GridBackdrop> (context.processor(), scrollBarWidth);
    // The grid is filled with group 1's programs, scrolled to row 14, and then row 16 is selected.
    backdrop->grid.fillProgramGrid (StsGrid::groupList, 1);
    backdrop->grid.scrollTo (14);
    backdrop->grid.selectRow (16);
    return backdrop;
}

const Snapshot::Registrar groupListScene ("grid_group_list_selected_scrolled",
                                          [] (Snapshot::Context& c) { return groupList (c, 18); });

const Snapshot::Registrar banksPanelScene ("grid_group_list_banks_panel_bar",
                                           [] (Snapshot::Context& c) { return groupList (c, 32); });

const Snapshot::Registrar categoryListScene ("grid_category_list_selected_scrolled", [] (Snapshot::Context& c)
{
    nameSomePrograms (c.processor());
    auto backdrop = std::make_unique<GridBackdrop> (c.processor(), 18);
    // This fills the list for category 7, which every third slot was given above, then scrolls to
    // row 3 and selects row 4.
    backdrop->grid.fillProgramGrid (StsGrid::categoryList, 7);
    backdrop->grid.scrollTo (3);
    backdrop->grid.selectRow (4);
    return std::unique_ptr<juce::Component> (std::move (backdrop));
});

const Snapshot::Registrar shortListScene ("grid_category_list_short", [] (Snapshot::Context& c)
{
    nameSomePrograms (c.processor());
    auto* group = c.processor().deviceModel.getGroup (1);

    for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
    {
        // No resize is needed here, because nameSomePrograms has just sized every record of this
        // group to ProgramRecord::size.
        auto record = group->getProgram (slot);
        record[ProgramRecord::categoryOffset] = (juce::uint8) (slot < 3 ? 16 : 0);
        group->setProgram (slot, record);
    }

    auto backdrop = std::make_unique<GridBackdrop> (c.processor(), 18);
    backdrop->grid.fillProgramGrid (StsGrid::categoryList, 16);
    backdrop->grid.selectRow (1);
    return std::unique_ptr<juce::Component> (std::move (backdrop));
});
}
