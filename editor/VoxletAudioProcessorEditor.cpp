#include "editor/VoxletAudioProcessorEditor.h"
#include "engine/processor/VoxletAudioProcessor.h"

VoxletAudioProcessorEditor::VoxletAudioProcessorEditor (VoxletAudioProcessor& p)
    : juce::AudioProcessorEditor (p), owner (p)
{
    setResizeLimits (minWidth, minHeight, maxWidth, maxHeight);
    setSize (minWidth, minHeight);
}

VoxletAudioProcessorEditor::~VoxletAudioProcessorEditor() = default;

void VoxletAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141414));
}
