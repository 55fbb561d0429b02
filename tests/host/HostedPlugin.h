#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The built Quendrel.vst3, loaded through the framework's VST3 hosting as a DAW
// loads it.
struct HostedPlugin
{
    static juce::File builtPlugin()
    {
        return juce::File (QUENDREL_VST3_BINARY_DIR).getParentDirectory().getParentDirectory();
    }

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    std::unique_ptr<juce::AudioPluginInstance> instance;

    HostedPlugin()
    {
        format.findAllTypesForFile (descriptions, builtPlugin().getFullPathName());

        if (descriptions.size() == 1)
        {
            juce::String error;
            instance = format.createInstanceFromDescription (*descriptions[0], 48000.0, 512, error);
        }
    }
};
