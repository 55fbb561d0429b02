#include "tools/snapshot/SnapshotScene.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/editbar/EditBar.h"
#include "editor/finder/ContainerClass.h"
#include "editor/main/MainComp.h"
#include "editor/transfer/TransferKind.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The editor with a box, panel or overlay opened at one size and the window
// then taken to another, as a user drags the corner with it open; and the
// boxes the other editor scenes do not show: the progress box, the about box,
// the finder and the envelopes, at the default size and the smallest.
// Named, not anonymous: the scene files compile together.
namespace ResizeScenes
{
    using Opener = std::function<void (MainComp&)>;

    struct Size { int width, height; };

    Snapshot::Maker resizedScene (Size openedAt, Size shownAt, int editScaleTimes1000, Opener open)
    {
        return [=] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
        {
            auto& processor = context.processor();
            auto& device = processor.deviceModel;
            device.setPreferenceInt (PreferencesLayout::editorWidth, openedAt.width);
            device.setPreferenceInt (PreferencesLayout::editorHeight, openedAt.height);
            device.setPreferenceInt (PreferencesLayout::editorScale, editScaleTimes1000);

            auto editor = std::make_unique<VoxletAudioProcessorEditor> (processor);
            editor->setSize (openedAt.width, openedAt.height);
            device.postStateCode (StateCode::GlobalsReceived);
            editor->getMainComp().handleUpdateNowIfNeeded();

            open (editor->getMainComp());
            editor->setSize (shownAt.width, shownAt.height);
            return editor;
        };
    }

    void receiveUnderWay (MainComp& main)
    {
        main.toggleProgramBanks();
        main.startTransfer (TransferKind::receiveUserGroups, 0);
        main.showTransferProgress (2, 17);
    }

    void showEnvelopes (MainComp& main)
    {
        main.editBar->getEnvPanel()->setVisible (true);
    }

    void openFinder (MainComp& main)
    {
        main.openProgramFinder();
        main.finder->keyPressed (juce::KeyPress ('s', juce::ModifierKeys::altModifier, 's'));
    }

    // Each box at the sizes where it shows something no other scene does: the
    // progress box covers the banks panel (the front panel's zoom does not
    // show), the envelopes lie below the smallest window, and the MIDI
    // settings at the editor's sizes are the editor_*_midi scenes.
    const struct { const char* name; Opener open; std::vector<const char*> cases; } openers[] = {
        { "progress", receiveUnderWay, { "1000x644", "1000x644_to_454x298", "1000x644_to_454x644", "1000x644_to_2426x644" } },
        { "about", [] (MainComp& m) { m.toggleAbout(); }, {} },
        { "finder", openFinder, {} },
        { "envelopes", showEnvelopes, { "1000x644", "1000x644_scale_05", "1000x644_scale_038", "1000x644_to_454x644",
                                        "1000x644_to_2426x644" } },
        { "midi", [] (MainComp& m) { m.showMidiSettings(); }, { "1000x644_scale_038", "1000x644_to_2426x644", "454x298_scale_038" } },
    };

    const Size defaultSize { 1000, 644 }, smallest { 454, 298 }, narrowest { 454, 644 }, widest { 2426, 644 };

    // Opened at the default size, then shown at each size; and at the default
    // size with the front panel zoomed out.
    const struct { const char* name; Size openedAt, shownAt; int scale; } cases[] = {
        { "1000x644", defaultSize, defaultSize, 1000 },
        { "1000x644_scale_05", defaultSize, defaultSize, 500 },
        { "1000x644_scale_038", defaultSize, defaultSize, 380 },
        { "1000x644_to_454x298", defaultSize, smallest, 1000 },
        { "1000x644_to_454x644", defaultSize, narrowest, 1000 },
        { "1000x644_to_2426x644", defaultSize, widest, 1000 },
        { "454x298_scale_038", smallest, smallest, 380 },
    };

    [[maybe_unused]] const bool scenesRegistered = []
    {
        for (const auto& opener : openers)
            for (const auto& c : cases)
                if (opener.cases.empty() || std::find_if (opener.cases.begin(), opener.cases.end(),
                                                          [&] (const char* n) { return juce::String (n) == c.name; }) != opener.cases.end())
                    Snapshot::Registrar (juce::String ("resized_") + opener.name + "_" + c.name,
                                         resizedScene (c.openedAt, c.shownAt, c.scale, opener.open));

        return true;
    }();
}
