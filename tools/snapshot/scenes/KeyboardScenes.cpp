/*
 * Registers keyboard-panel scenes, each built by one maker. The maker writes the base-note and
 * velocity preferences into the processor's device model, builds the keyboard on that device and
 * scales it. When playing, it also holds two keys, moves both wheels and sets the status text. The
 * octave scenes differ only in the base note, which steps by 12 from 0 to 72.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "controls/keyboard/KeyBrd.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The keyboard panel at scale 1 and 0.7 with a key held and both wheels moved,
// and at each octave of the chooser.
// Named, not anonymous: the scene files compile together.
namespace KeyboardScenes
{
    Snapshot::Maker keyboardScene (float scale, int baseNote, bool playing)
    {
        return [=] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
        {
            auto& device = context.processor().deviceModel;
            // These are written before the keyboard is built, so anything it reads from the device
            // while being constructed already sees them. Each run of the maker writes them again,
            // because the device comes from the context and not from the scene.
            device.setPreferenceByte (PreferencesLayout::keyboardBaseNote, baseNote);
            device.setPreferenceByte (PreferencesLayout::keyboardVelocity, 100);

            auto keyboard = std::make_unique<KeyBrd> (&device);
            keyboard->setScale (scale, 0, 1000, 172);

            if (playing)
            {
                keyboard->getKeyPad().getKey (4).press (120);
                keyboard->getKeyPad().getKey (8).press (60);
                keyboard->getPitchWheel().setValue (110, false);
                keyboard->getModulationWheel().setValue (80, false);
                keyboard->setStatusText ("Play Chn: 1 Key: E4 Vel: 100");
            }

            return keyboard;
        };
    }

    const Snapshot::Registrar scenes[] =
    {
        { "keyboard_scale_1_playing", keyboardScene (1.0f, 48, true) },
        { "keyboard_scale_07_playing", keyboardScene (0.7f, 48, true) },
        { "keyboard_scale_1_octave_0", keyboardScene (1.0f, 0, false) },
        { "keyboard_scale_1_octave_12", keyboardScene (1.0f, 12, false) },
        { "keyboard_scale_1_octave_24", keyboardScene (1.0f, 24, false) },
        { "keyboard_scale_1_octave_36", keyboardScene (1.0f, 36, false) },
        { "keyboard_scale_1_octave_48", keyboardScene (1.0f, 48, false) },
        { "keyboard_scale_1_octave_60", keyboardScene (1.0f, 60, false) },
        { "keyboard_scale_1_octave_72", keyboardScene (1.0f, 72, false) },
        { "keyboard_scale_07_octave_72", keyboardScene (0.7f, 72, false) },
    };
}
