#include "tools/snapshot/SnapshotScene.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/main/MainComp.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The whole editor at its default, largest and smallest sizes, before and after
// the instrument answered; the smallest size also at the smallest edit scale.
namespace
{
    Snapshot::Maker editorScene (int width, int height, bool online, int editScaleTimes1000 = 1000)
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
}
