/*
 * Builds the MIDI setup dialog over the processor's device model for snapshot scenes. It first
 * writes fixed global bytes into that model, then sets ports, clock, status text and latency,
 * places the dialog at the requested size and wraps it in a backdrop. The registered scenes cover
 * two sizes, each with the globals panel closed or open.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "tools/snapshot/scenes/SceneBackdrop.h"
#include "editor/settings/MIDI_Setup.h"
#include "engine/processor/VoxletAudioProcessor.h"

// Named, not anonymous: the scene files compile together.
namespace SettingsScenes
{
    using namespace SceneBackdrop;

    // Global settings as an instrument might report them, one byte a dump
    // could bring above its item's maximum.
    void fillGlobals (MidiCntrState& device)
    {
        // Entry i goes to global item i, so these 18 entries fill items 0 through 17.
        constexpr int bytes[] = { 14, 63, 0, 1, 1, 2, 2, 1, 1, 3, 0, 2, 1, 1, 2, 0, 0, 5 };

        for (int item = 0; item < (int) std::size (bytes); ++item)
            device.setGlobal (item, bytes[item]);
    }

    std::unique_ptr<juce::Component> midiSettings (Snapshot::Context& context, int width, int height, bool globalsOpen)
    {
        auto& device = context.processor().deviceModel;
        // The globals are written before the dialog is constructed on this same device model.
        fillGlobals (device);

        auto dialog = std::make_unique<MIDI_Setup> (&device);
        dialog->setPortNames ({ "Dorizar-5 USB MIDI" }, { "Dorizar-5 USB MIDI", "Studio Interface Out 2" });
        dialog->setSelectedPorts (1, 1);
        dialog->setPortOpenFlags (true, false);
        dialog->setClockSwitch (true);
        dialog->getStatusLabel().setText ("HALVERN:  DORIZAR~5/10 ON-LINE");
        dialog->getLatencyPanel().setLatencyValues (0, 1, { 0, 35, 0, 0, 0, 0, 0 });
        dialog->placeInEditor (width, height);

        // The toggle runs after placeInEditor, so the globals variant starts from the same
        // laid-out dialog as the closed one.
        if (globalsOpen)
            dialog->toggleGlobalsPanel();

        return std::make_unique<Backdrop> (std::move (dialog), juce::Colour (0xff4a5058), 0);
    }

    const Snapshot::Registrar scenes[] = {
        { "midi_settings", [] (Snapshot::Context& c) { return midiSettings (c, 1000, 644, false); } },
        { "midi_settings_globals", [] (Snapshot::Context& c) { return midiSettings (c, 1000, 644, true); } },
        { "midi_settings_smallest", [] (Snapshot::Context& c) { return midiSettings (c, 454, 298, false); } },
        { "midi_settings_globals_smallest", [] (Snapshot::Context& c) { return midiSettings (c, 454, 298, true); } },
    };
}
