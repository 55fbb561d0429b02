#include "editor/editbar/EnvPanel.h"
#include "controls/look/Fonts.h"
#include "engine/processor/VoxletAudioProcessor.h"

namespace
{
    EnvelopeStages stagesFrom (const ByteArray& buffer, const int (&bytes)[4])
    {
        float v[4] {};

        for (size_t i = 0; i < 4; ++i)
            v[i] = (size_t) bytes[i] < buffer.size() ? (float) buffer[(size_t) bytes[i]] : 0.0f;

        return { v[0], v[1], v[2], v[3] };
    }
}

EnvPanel::EnvPanel (VoxletAudioProcessor* ownerProcessor)
    : owner (ownerProcessor),
      amplifierGraph (ownerProcessor->deviceModel.sharedImages),
      filterGraph (ownerProcessor->deviceModel.sharedImages)
{
    owner->deviceModel.sharedImages.loadEnvelopeBackground();
    amplifierGraph.section = Envel::amplifierSection;
    filterGraph.section = Envel::filterSection;

    amplifierGraph.setBounds (280, 18, 202, 76);
    filterGraph.setBounds (40, 18, 202, 76);

    for (auto* graph : { &amplifierGraph, &filterGraph })
    {
        addAndMakeVisible (*graph);
        graph->addChangeListener (this);
    }
}

EnvPanel::~EnvPanel()
{
    amplifierGraph.removeChangeListener (this);
    filterGraph.removeChangeListener (this);
}

void EnvPanel::refreshFromProgram()
{
    const auto buffer = owner->deviceModel.programGroup->getEditBuffer();
    filterGraph.setStages (stagesFrom (buffer, filterStageBytes));
    amplifierGraph.setStages (stagesFrom (buffer, amplifierStageBytes));
}

void EnvPanel::paint (juce::Graphics& g)
{
    g.setFont (Fonts::arial (11.0f, juce::Font::bold));
    g.setColour (juce::Colour (0xffdddddd));
    g.drawText ("FILTER  ENVELOPE", 25, 2, 232, 14, juce::Justification::centred, false);
    g.drawText ("AMPLIFIER  ENVELOPE", 265, 2, 232, 14, juce::Justification::centred, false);
}
