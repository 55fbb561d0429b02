#include "editor/editbar/EnvPanel.h"
#include "editor/editbar/Envel.h"
#include "engine/processor/VoxletAudioProcessor.h"

EnvPanel::EnvPanel (VoxletAudioProcessor* o)
    : owner (o),
      amplifierGraph (std::make_unique<Envel> (o->deviceModel.sharedImages)),
      filterGraph (std::make_unique<Envel> (o->deviceModel.sharedImages))
{
    amplifierGraph->section = 3;
    filterGraph->section = 12;
    addAndMakeVisible (*amplifierGraph);
    addAndMakeVisible (*filterGraph);
}

EnvPanel::~EnvPanel() = default;

void EnvPanel::refreshFromProgram() {}
