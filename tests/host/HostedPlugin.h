#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <functional>

// A built plug-in module, loaded through the framework's VST3 hosting as a DAW
// loads it: by default Quendrel.vst3.
struct HostedPlugin
{
    // The bundle whose binary lies in the given folder.
    static juce::File bundleOf (const char* binaryFolder)
    {
        return juce::File (binaryFolder).getParentDirectory().getParentDirectory();
    }

    static juce::File builtPlugin()    { return bundleOf (QUENDREL_VST3_BINARY_DIR); }

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    std::unique_ptr<juce::AudioPluginInstance> instance;

    // beforeCreating runs once the module is loaded, before the instance exists.
    explicit HostedPlugin (const juce::File& bundle = builtPlugin(), const std::function<void()>& beforeCreating = {})
    {
        format.findAllTypesForFile (descriptions, bundle.getFullPathName());

        if (descriptions.size() != 1)
            return;

        if (beforeCreating)
            beforeCreating();

        juce::String error;
        instance = format.createInstanceFromDescription (*descriptions[0], 48000.0, 512, error);
    }

    // All buses on and prepared at 48 kHz with blocks of 512, as a host starts playback.
    bool prepare()
    {
        if (instance == nullptr || ! instance->enableAllBuses())
            return false;

        instance->prepareToPlay (48000.0, 512);
        return true;
    }
};
