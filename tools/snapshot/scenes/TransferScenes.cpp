#include "tools/snapshot/SnapshotScene.h"
#include "tools/snapshot/scenes/SceneBackdrop.h"
#include "controls/displays/ProgBar.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/LCD_Comp.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The write dialog with a slot chosen and the rename box open, and the
// progress box over the banks panel during a receive.
// Named, not anonymous: the scene files compile together.
namespace TransferScenes
{
std::unique_ptr<juce::Component> writeDialog (Snapshot::Context& context, int width, int height)
{
    auto dialog = std::make_unique<WriteSnd> (&context.processor(), 0, 12, "Warm Pad        ", 3);
    dialog->layoutWriteDialog (width, height);
    dialog->setVisible (true);
    dialog->stsButClicked (&dialog->getGroupButton (6), 0);
    dialog->getGrid().selectRow (5);
    dialog->openRenameBox();
    dialog->getRenameBox()->nameEditor.setText ("Glass Bells");
    return std::make_unique<SceneBackdrop::Backdrop> (std::move (dialog), juce::Colours::black, 0);
}

const Snapshot::Registrar writeScene ("write_dialog_slot_chosen_rename_open", [] (Snapshot::Context& c)
{
    return writeDialog (c, 1000, 620);
});

const Snapshot::Registrar writeSmallestScene ("write_dialog_slot_chosen_rename_open_smallest", [] (Snapshot::Context& c)
{
    return writeDialog (c, 454, 298 - 24);
});

// The banks panel with the progress box laid over it, as MainComp shows it.
class ReceiveInProgress : public juce::Component
{
public:
    ReceiveInProgress (VoxletAudioProcessor& processor, int width, int height)
        : panel (&processor), progress (width, height)
    {
        setSize (width, height);
        panel.layoutPanel (width, height - 24);
        addAndMakeVisible (panel);
        addAndMakeVisible (progress);
        progress.setProgress (17, programLocationText (2, 17));
    }

    void paint (juce::Graphics& g) override    { g.fillAll (juce::Colours::black); }

    BankComp panel;
    ProgBar progress;
};

const Snapshot::Registrar receiveScene ("progress_box_during_receive", [] (Snapshot::Context& c)
{
    return std::make_unique<ReceiveInProgress> (c.processor(), 1000, 624);
});

const Snapshot::Registrar receiveSmallestScene ("progress_box_during_receive_smallest", [] (Snapshot::Context& c)
{
    return std::make_unique<ReceiveInProgress> (c.processor(), 454, 298);
});
}
