#include "editor/frontpanel/EditSurface.h"
#include "editor/editbar/Envel.h"
#include "controls/parameters/StsCont.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The envelope graphs of the edit bar and the envelope knobs move together:
// filter envelope parameters 43, 45, 47, 49 and amplifier envelope parameters
// 44, 46, 48, 50 are attack, decay, sustain and release.
namespace
{
    constexpr int filterSection = 12, amplifierSection = 3;
    constexpr int firstFilterParameter = 43, firstAmplifierParameter = 44;
    constexpr int numStages = 4;

    float* stageField (Envel& graph, int stage)
    {
        switch (stage)
        {
            case 0:  return &graph.attack;
            case 1:  return &graph.decay;
            case 2:  return &graph.sustain;
            default: return &graph.release;
        }
    }
}

void EditSurface::updateEnvelopeGraph (int index, int value)
{
    if (index < StsCont::firstEnvelopeParameter || index > StsCont::lastEnvelopeParameter)
        return;

    const auto offset = index - firstFilterParameter;
    auto* graph = offset % 2 == 0 ? owner->deviceModel.filterEnvelopeDisplay : owner->deviceModel.amplifierEnvelopeDisplay;

    if (graph == nullptr)
        return;

    *stageField (*graph, offset / 2) = (float) value;
    graph->computeEnvelopeShape();
    graph->repaint();
}

// A graph reports drag steps (code 1) and also the start and end of a drag and
// right-clicks; only stages that differ from their knobs are sent, so the
// other reports, whose stages the knobs already show, send nothing.
void EditSurface::applyEnvelopeEdit (Envel* graph)
{
    if (graph == nullptr)
        return;

    const auto section = graph->section;

    if (section != filterSection && section != amplifierSection)
        return;

    const auto first = section == filterSection ? firstFilterParameter : firstAmplifierParameter;
    bool graphCorrected = false;

    for (int stage = 0; stage < numStages; ++stage)
    {
        const auto parameter = first + 2 * stage;

        for (auto* control : controls)
        {
            if (control->getParameterIndex() != parameter)
                continue;

            auto& shown = *stageField (*graph, stage);
            const auto value = control->clampValue ((int) shown);

            // Only what this drag step changed goes out: the wire is slow.
            if (value != control->getStoredValue())
                control->applyValue (value, true);

            // A handle dragged past the range shows the value that was stored.
            if (shown != (float) value)
            {
                shown = (float) value;
                graphCorrected = true;
            }
        }
    }

    if (graphCorrected)
    {
        graph->computeEnvelopeShape();
        graph->repaint();
    }
}
