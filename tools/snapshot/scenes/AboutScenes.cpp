#include "tools/snapshot/SnapshotScene.h"
#include "tools/snapshot/scenes/SceneBackdrop.h"
#include "editor/about/AboutPanel.h"

// The about box over the editor for both models, and in the smallest editor.
// Named, not anonymous: the scene files compile together.
namespace AboutScenes
{
    Snapshot::Maker aboutScene (int width, int height, int model)
    {
        return [=] (Snapshot::Context&) -> std::unique_ptr<juce::Component>
        {
            auto box = std::make_unique<AboutPanel> ("1.4.1", 0, model);
            box->placeInEditor (width, height);
            return std::make_unique<SceneBackdrop::Backdrop> (std::move (box), juce::Colour (0xff6a6f78), 0);
        };
    }

    const Snapshot::Registrar scenes[] =
    {
        { "about_dorizar5_1000x644", aboutScene (1000, 644, 0) },
        { "about_dorizar10_1000x644", aboutScene (1000, 644, 1) },
        { "about_dorizar10_454x298", aboutScene (454, 298, 1) },
    };
}
