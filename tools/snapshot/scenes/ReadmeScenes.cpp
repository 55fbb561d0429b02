/*
 * Builds the two README pictures around one factory program, program 3 of group 5. The editor
 * scene sets the size and scale preferences, builds the editor, makes that program current and
 * posts state codes, then handles the main component's pending update. The librarian scene fills
 * the library page with the same group's programs, sets their categories from words in their
 * names, and selects the same program.
 */
#include "tools/snapshot/SnapshotScene.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/main/MainComp.h"
#include "engine/device/StateCode.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/library/LibClass.h"
#include "librarian/window/Lib_Manager_Comp.h"

// The pictures of the README: the editor on-line with a factory program as the
// current program, and the librarian window with factory programs in its library.
// Named, not anonymous: the scene files compile together.
namespace ReadmeScenes
{
    constexpr int shownGroup = 5, shownProgram = 3;

    void makeFactoryProgramCurrent (MidiCntrState& device)
    {
        device.currentGroup = shownGroup;
        device.currentProgram = shownProgram;
        // The program is copied into the edit buffer before EditBufferChanged is posted, so the
        // buffer already holds it when the code goes out.
        device.programGroup->setEditBuffer (device.getGroup (shownGroup)->getProgram (shownProgram));
        device.postStateCode (StateCode::EditBufferChanged);
    }

    // The group's programs, some of them given the category a user would give them.
    juce::MemoryBlock taggedPrograms (const Bank_Program& group)
    {
        struct Tag { const char* word; int category; };
        constexpr Tag tags[] = { { "Bass", 8 }, { "Keys", 1 }, { "Piano", 1 }, { "Strings", 5 },
                                 { "Choir", 11 }, { "Horns", 12 }, { "Sync", 7 }, { "Chimes", 14 } };
        juce::MemoryBlock joined;

        for (int k = 0; k < group.getNumPrograms(); ++k)
        {
            auto record = group.getProgram (k);
            const auto name = group.getProgramName (k);

            // Each matching tag writes the byte in turn, so the last match wins: a name containing
            // both "Bass" and "Keys" ends up with 1.
            for (const auto& tag : tags)
                if (name.contains (tag.word))
                    record[ProgramRecord::categoryOffset] = (juce::uint8) tag.category;

            joined.append (record.data(), record.size());
        }

        return joined;
    }

    const Snapshot::Registrar editor ("readme_editor_online_program", [] (Snapshot::Context& context)
        -> std::unique_ptr<juce::Component>
    {
        auto& processor = context.processor();
        auto& device = processor.deviceModel;
        // These are written before the editor is constructed and match the setSize below. The
        // scale 1000 means 1.0, as the editScaleTimes1000 argument that sets this same preference
        // shows.
        device.setPreferenceInt (PreferencesLayout::editorWidth, 1000);
        device.setPreferenceInt (PreferencesLayout::editorHeight, 644);
        device.setPreferenceInt (PreferencesLayout::editorScale, 1000);

        auto window = std::make_unique<VoxletAudioProcessorEditor> (processor);
        window->setSize (1000, 644);
        makeFactoryProgramCurrent (device);
        device.postStateCode (StateCode::GlobalsReceived);
        // The pending update is handled now, so the picture already shows the program and globals
        // instead of waiting for the message loop.
        window->getMainComp().handleUpdateNowIfNeeded();
        return window;
    });

    const Snapshot::Registrar librarian ("readme_librarian_library", [] (Snapshot::Context& context)
        -> std::unique_ptr<juce::Component>
    {
        auto& device = context.processor().deviceModel;
        auto window = std::make_unique<Lib_Manager_Comp> (&context.processor());
        window->setSize (1000, 620);
        window->showLibraryPage();

        auto& list = window->getLibraryPage()->getList();
        list.clearLibrary();
        list.importRecords (taggedPrograms (*device.getGroup (shownGroup)), 0);
        list.commitPending (false);
        list.selectRow (shownProgram);
        return window;
    });
}
