#include "tools/snapshot/SnapshotScene.h"
#include "tools/snapshot/scenes/SceneBackdrop.h"
#include "editor/banks/BankComp.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The program banks panel by group and by category, at the editor's usual
// size and at its smallest.
// Named, not anonymous: the scene files compile together.
namespace BanksScenes
{
const char* const names[] = { "Warm Brass", "Glass Pad", "Sync Lead 2", "Deep Sub", "Choir Air",
                              "Poly Keys", "Analog Str", "Zap FX" };

// Names and categories to show: every user group gets its own spread.
void nameUserPrograms (VoxletAudioProcessor& processor)
{
    for (int g = 0; g < ProgramRecord::numUserGroups; ++g)
    {
        auto* group = processor.deviceModel.getGroup (g);

        for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
        {
            auto record = group->getProgram (slot);
            record[ProgramRecord::categoryOffset] = (juce::uint8) ((slot + g) % 5 == 0 ? 6 : (slot * 7 + g) % 20);
            group->setProgram (slot, record);
            group->setProgramName (slot, juce::String (names[(slot + g) % 8]) + " " + juce::String (g * 40 + slot));
        }
    }
}

std::unique_ptr<juce::Component> banksPanel (Snapshot::Context& context, int width, int height,
                                             std::function<void (BankComp&)> choose)
{
    nameUserPrograms (context.processor());
    auto panel = std::make_unique<BankComp> (&context.processor());
    panel->createPreview();
    panel->layoutPanel (width, height);
    panel->setVisible (true);
    choose (*panel);
    return std::make_unique<SceneBackdrop::Backdrop> (std::move (panel), juce::Colours::black, 0);
}

void showGroup (BankComp& panel)
{
    panel.stsButClicked (&panel.getGroupButton (2), 0);
    panel.getGrid().selectRow (3);
}

void showCategory (BankComp& panel)
{
    panel.stsButClicked (&panel.getCategoryButton (6), 0);
    panel.getGrid().selectRow (1);
    panel.getUseLoadedDataSwitch().setOn (true);
}

const Snapshot::Registrar byGroup ("banks_panel_by_group", [] (Snapshot::Context& c)
{
    return banksPanel (c, 1000, 600, showGroup);
});

const Snapshot::Registrar byCategory ("banks_panel_by_category", [] (Snapshot::Context& c)
{
    return banksPanel (c, 1000, 600, showCategory);
});

// The smallest editor: 454 x 298, less the toolbar and the keyboard's share.
const Snapshot::Registrar byGroupSmallest ("banks_panel_by_group_smallest", [] (Snapshot::Context& c)
{
    return banksPanel (c, 454, 298 - 24 - 9, showGroup);
});

const Snapshot::Registrar byCategorySmallest ("banks_panel_by_category_smallest", [] (Snapshot::Context& c)
{
    return banksPanel (c, 454, 298 - 24 - 9, showCategory);
});
}
