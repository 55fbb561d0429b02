#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class VoxletAudioProcessor;

// The editor window's top component.
class VoxletAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit VoxletAudioProcessorEditor (VoxletAudioProcessor& p);
    ~VoxletAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;

    static constexpr int minWidth = 454, minHeight = 298, maxWidth = 2426, maxHeight = 644;

private:
    VoxletAudioProcessor& owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VoxletAudioProcessorEditor)
};
