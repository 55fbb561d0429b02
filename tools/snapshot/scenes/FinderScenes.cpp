#include "tools/snapshot/SnapshotScene.h"
#include "tools/snapshot/scenes/SceneBackdrop.h"
#include "editor/finder/ContainerClass.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The program finder over the editor, empty and with a search under way.
// Named, not anonymous: the scene files compile together.
namespace FinderScenes
{
    // The same character serves as both the key code and the text character, with the Alt modifier
    // held.
    juce::KeyPress altKey (char c)
    {
        return juce::KeyPress (c, juce::ModifierKeys::altModifier, (juce::juce_wchar) c);
    }

    Snapshot::Maker finderScene (int width, int height, const char* typed, int moves)
    {
        // Each maker sizes the finder, starts a search, types the given characters as Alt-modified
        // key presses, presses the down arrow moves times, and returns the result on a Backdrop.
        return [=] (Snapshot::Context& context) -> std::unique_ptr<juce::Component>
        {
            auto finder = std::make_unique<ContainerClass> (&context.processor());
            finder->setBounds (0, 0, width, height);
            finder->startSearch();

            // An empty string types nothing, so the empty scene shows the finder just after
            // startSearch.
            for (const char* c = typed; *c != 0; ++c)
                finder->keyPressed (altKey (*c));

            // The down presses come after all the typing. The search scenes use 3 at the large
            // size and 1 at the small size.
            for (int i = 0; i < moves; ++i)
                finder->keyPressed (juce::KeyPress (juce::KeyPress::downKey));

            return std::make_unique<SceneBackdrop::Backdrop> (std::move (finder), juce::Colour (0xff6a6f78), 0);
        };
    }

    const Snapshot::Registrar scenes[] =
    {
        { "finder_1000x644_empty", finderScene (1000, 644, "", 0) },
        { "finder_1000x644_search", finderScene (1000, 644, "s", 3) },
        { "finder_454x298_search", finderScene (454, 298, "s", 1) },
    };
}
