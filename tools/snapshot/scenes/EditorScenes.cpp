#include "tools/snapshot/SnapshotScene.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/banks/BankComp.h"
#include "editor/main/MainComp.h"
#include "editor/settings/MIDI_Setup.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The whole editor at its default, largest and smallest sizes, before and after
// the instrument answered; the smallest size also at the smallest edit scale.
// Named, not anonymous: the scene files compile together.
namespace EditorScenes
{
    using Opener = std::function<void (MainComp&)>;

    Snapshot::Maker editorScene (int width, int height, bool online, int editScaleTimes1000 = 1000, Opener open = {})
    {
        return [=] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
        {
            auto& processor = context.processor();
            auto& device = processor.deviceModel;
            device.setPreferenceInt (PreferencesLayout::editorWidth, width);
            device.setPreferenceInt (PreferencesLayout::editorHeight, height);
            device.setPreferenceInt (PreferencesLayout::editorScale, editScaleTimes1000);

            auto editor = std::make_unique<VoxletAudioProcessorEditor> (processor);
            editor->setSize (width, height);

            if (online)
                device.postStateCode (StateCode::GlobalsReceived);

            editor->getMainComp().handleUpdateNowIfNeeded();

            if (open)
                open (editor->getMainComp());

            return editor;
        };
    }

    const Snapshot::Registrar scenes[] =
    {
        { "editor_1000x644_offline", editorScene (1000, 644, false) },
        { "editor_1000x644_online", editorScene (1000, 644, true) },
        { "editor_2426x644_offline", editorScene (2426, 644, false) },
        { "editor_2426x644_online", editorScene (2426, 644, true) },
        { "editor_454x298_offline", editorScene (454, 298, false) },
        { "editor_454x298_online", editorScene (454, 298, true) },
        { "editor_454x298_smallest_scale_online", editorScene (454, 298, true, 380) },
    };

    void openBanks (MainComp& main)          { main.toggleProgramBanks(); }
    void openWriteDialog (MainComp& main)    { main.showWriteDialog(); }
    void openMidiSettings (MainComp& main)   { main.showMidiSettings(); }

    void openGlobals (MainComp& main)
    {
        main.showMidiSettings();
        main.midiSetup->toggleGlobalsPanel();
    }

    // Each panel over the editor at the default size with edit scales 1 and
    // 0.5, at the largest height's narrowest width and at the smallest size.
    struct PanelScene { const char* name; Opener open; };
    const PanelScene panelScenes[] = {
        { "banks", openBanks }, { "write", openWriteDialog },
        { "midi", openMidiSettings }, { "midi_globals", openGlobals },
    };

    const struct { const char* name; int width, height, scale; } panelSizes[] = {
        { "1000x644", 1000, 644, 1000 }, { "1000x644_scale_05", 1000, 644, 500 },
        { "454x644", 454, 644, 1000 }, { "454x298", 454, 298, 1000 },
    };

    [[maybe_unused]] const bool panelScenesRegistered = []
    {
        for (const auto& panel : panelScenes)
            for (const auto& size : panelSizes)
                Snapshot::Registrar (juce::String ("editor_") + size.name + "_" + panel.name,
                                     editorScene (size.width, size.height, true, size.scale, panel.open));

        return true;
    }();

    // The banks panel in the smallest window scrolled as its bars allow: down
    // to the switch and the category buttons, and to its far end.
    Opener openBanksScrolledTo (int down, int across)
    {
        return [=] (MainComp& main)
        {
            main.toggleProgramBanks();
            auto& scroller = main.banksPanel->getScroller();
            scroller.getVerticalBar().setValue (down / PanelScroller::stepPixels);
            scroller.getHorizontalBar().setValue (across / PanelScroller::stepPixels);
            scroller.getVerticalBar().dispatchPendingMessages();
            scroller.getHorizontalBar().dispatchPendingMessages();
        };
    }

    const Snapshot::Registrar scrolledBanksScenes[] =
    {
        { "editor_454x298_banks_scrolled", editorScene (454, 298, true, 1000, openBanksScrolledTo (396, 0)) },
        { "editor_454x298_banks_scrolled_end", editorScene (454, 298, true, 1000, openBanksScrolledTo (10000, 10000)) },
    };
}
