/*
 * Builds snapshot scenes for the edit bar and for LCD_Comp, the program display. editBarScene sets
 * the panel model preference and loads a fixed program into the device model's edit buffer through
 * setProgram. It then constructs the EditBar and refreshes the bar and its envelope panel so both
 * read that state. displayScene instead passes group, program, category and name straight to
 * setAll. Both return Maker closures that capture their arguments by value and run only when a
 * scene is rendered.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "tools/snapshot/scenes/SceneBackdrop.h"
#include "editor/editbar/EditBar.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The edit bar with the envelope panel closed and open, for both models, and
// the program display in finder and write-dialog mode.
// Named, not anonymous: the scene files compile together.
namespace EditBarScenes
{
    // Takes a copy of the edit buffer and resizes it to 128 bytes so that every fixed offset below
    // is in range. It then writes the name, the category and eight stage bytes and stores the
    // result with setEditBuffer. The name fills bytes 65 to 80: shorter names are padded with
    // spaces and longer ones are cut. For example, "Glass Choir Pad" is 15 characters, so byte 80
    // gets a space.
    void setProgram (MidiCntrState& device, int group, int program, const juce::String& name, int category)
    {
        device.currentGroup = group;
        device.currentProgram = program;
        auto buffer = device.programGroup->getEditBuffer();
        buffer.resize (128);

        for (int i = 0; i < 16; ++i)
            buffer[(size_t) (65 + i)] = (juce::uint8) (i < name.length() ? name[i] : ' ');

        buffer[93] = (juce::uint8) category;
        const int stages[] { 10, 64, 25, 90, 0, 70, 100, 45 };   // bytes 43-50

        for (int i = 0; i < 8; ++i)
            buffer[(size_t) (43 + i)] = (juce::uint8) stages[i];

        device.programGroup->setEditBuffer (buffer);
    }

    // The preference and the program are written before EditBar is constructed, and refreshDisplay
    // and refreshFromProgram then read them in. Only the open scenes call setVisible, so closed
    // scenes leave the envelope panel as the constructor left it.
    Snapshot::Maker editBarScene (int width, int model, bool envelopesOpen)
    {
        return [=] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
        {
            auto& processor = context.processor();
            processor.deviceModel.setPreferenceInt (PreferencesLayout::panelModel, model);
            setProgram (processor.deviceModel, 7, 21, "Glass Choir Pad", 3);

            auto bar = std::make_unique<EditBar> (&processor);
            bar->setSize (width, EditBar::barHeight);
            bar->refreshDisplay();
            bar->envelopePanel.refreshFromProgram();

            if (envelopesOpen)
                bar->getEnvPanel()->setVisible (true);

            return bar;
        };
    }

    // The category text comes from categoryName. The bad-category scene passes 77, so the snapshot
    // shows whatever categoryName returns for an out-of-list number.
    Snapshot::Maker displayScene (bool finderMode, int group, int program, const juce::String& name, int category)
    {
        return [=] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
        {
            auto display = std::make_unique<LCD_Comp> (&context.processor(), finderMode);
            display->setAll (group, program, category, name, categoryName (category), {}, {});
            return SceneBackdrop::show (std::move (display), juce::Colour (0xff202020));
        };
    }

    // In editBarScene calls, the second argument is the value stored as the panelModel preference,
    // and the third opens the envelope panel.
    const Snapshot::Registrar scenes[] =
    {
        { "editbar_1000_dorizar5", editBarScene (1000, 0, false) },
        { "editbar_1000_dorizar10_envelopes", editBarScene (1000, 1, true) },
        { "editbar_454_envelopes", editBarScene (454, 0, true) },
        { "editbar_454_dorizar10", editBarScene (454, 1, false) },
        { "editbar_640_dorizar10_envelopes", editBarScene (640, 1, true) },
        { "editbar_800_dorizar10_envelopes", editBarScene (800, 1, true) },
        { "editbar_2426_dorizar10", editBarScene (2426, 1, false) },
        { "lcd_finder_mode_user", displayScene (true, 0, 0, "Init Program", 0) },
        { "lcd_write_mode_factory", displayScene (false, 9, 39, "WWWWWWWWWWWWWWWW", 13) },
        { "lcd_write_mode_bad_category", displayScene (false, 2, 13, "Lead 1", 77) },
    };
}
