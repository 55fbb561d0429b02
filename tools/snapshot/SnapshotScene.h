#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>

class VoxletAudioProcessor;

// Scenes of the snapshot tool: each renders one component in one named state
// into "<name>.png". A scene file registers its scenes with static Registrars.
namespace Snapshot
{
    // What a scene may use: a processor (with its device model) of the scene's
    // own, made on first use.
    class Context
    {
    public:
        Context();
        ~Context();

        VoxletAudioProcessor& processor();

    private:
        std::unique_ptr<VoxletAudioProcessor> ownedProcessor;
    };

    // Makes the component, sized and in the state to be rendered. The tool keeps
    // it alive while it renders it, then deletes it.
    using Maker = std::function<std::unique_ptr<juce::Component> (Context&)>;

    struct Scene
    {
        juce::String name;
        Maker make;
    };

    std::vector<Scene>& allScenes();

    struct Registrar
    {
        Registrar (const juce::String& name, Maker make)
        {
            allScenes().push_back ({ name, std::move (make) });
        }
    };
}
