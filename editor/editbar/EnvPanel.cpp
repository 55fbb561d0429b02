/*
 * Builds and lays out the panel that holds the filter and amplifier envelope graphs, and draws
 * their captions. The constructor loads the envelope background into the processor's shared image
 * set, tags each graph with its section and listens to both graphs' change messages.
 * refreshFromProgram reads the edit buffer and gives each graph its stages. resized chooses
 * between full-size placement and a scaled compact layout from graphScale; captionArea and
 * captionTextHeight apply the same width test, so the captions follow the graphs.
 */
#include "editor/editbar/EnvPanel.h"
#include "controls/look/Fonts.h"
#include "engine/processor/VoxletAudioProcessor.h"

namespace
{
    // Reads four stage values at the given buffer offsets. An offset at or past the buffer's end
    // gives 0 instead of reading out of range, so a short or empty edit buffer yields zero stages.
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

    amplifierGraph.setBounds (amplifierGraphX, graphY, graphWidth, graphHeight);
    filterGraph.setBounds (filterGraphX, graphY, graphWidth, graphHeight);

    for (auto* graph : { &amplifierGraph, &filterGraph })
    {
        addAndMakeVisible (*graph);
        graph->addChangeListener (this);
    }
}

EnvPanel::~EnvPanel()
{
    // The graphs are members, so they are destroyed after this body runs; the panel removes itself
    // as a listener while both still exist.
    amplifierGraph.removeChangeListener (this);
    filterGraph.removeChangeListener (this);
}

void EnvPanel::refreshFromProgram()
{
    const auto buffer = owner->deviceModel.programGroup->getEditBuffer();
    filterGraph.setStages (stagesFrom (buffer, filterStageBytes));
    amplifierGraph.setStages (stagesFrom (buffer, amplifierStageBytes));
}

float EnvPanel::graphScale() const
{
    // At 500 px or wider, the graphs keep their design size.
    if (getWidth() >= designWidth)
        return 1.0f;

    // The room is what both graphs share after the two margins and the gap. For a 400 px panel
    // that is 400 - 8 - 8 = 384, and 384 / 404 gives about 0.95. The 0.01 floor keeps the scale
    // positive when the room is zero or negative.
    const auto room = (float) (getWidth() - 2 * compactMargin - compactGap);
    return juce::jlimit (0.01f, 1.0f, room / (float) (2 * graphWidth));
}

// Where the panel is narrower than its design, both graphs are drawn smaller side
// by side, level with the edit bar's display, each under its caption. They keep
// their own size inside, so handles and drags work as at full size.
void EnvPanel::resized()
{
    if (getWidth() >= designWidth)
    {
        placeGraph (filterGraph, { (float) filterGraphX, (float) graphY }, 1.0f);
        placeGraph (amplifierGraph, { (float) amplifierGraphX, (float) graphY }, 1.0f);
        return;
    }

    const auto s = graphScale();
    // The graphs are centred on y 44 but never placed higher than y 18. At s = 0.95, 44 - 36.1 =
    // 7.9 is raised to 18; at s = 0.5 the top is 44 - 19 = 25.
    const auto top = juce::jmax ((float) graphY, (float) compactGraphCentre - (float) graphHeight * s / 2.0f);
    placeGraph (filterGraph, { (float) compactMargin, top }, s);
    // The amplifier graph starts after the filter graph's scaled width plus the gap: at s = 0.95,
    // x = 4 + 191.9 + 8, about 203.9.
    placeGraph (amplifierGraph, { (float) compactMargin + (float) graphWidth * s + (float) compactGap, top }, s);
}

void EnvPanel::placeGraph (Envel& graph, juce::Point<float> topLeft, float s)
{
    // At full scale, any earlier transform is cleared and the graph gets real bounds at its
    // position.
    if (s >= 1.0f)
    {
        graph.setTransform ({});
        graph.setBounds (juce::Rectangle<float> (topLeft.x, topLeft.y, (float) graphWidth, (float) graphHeight).toNearestInt());
        return;
    }

    // Below full scale the bounds stay at 202×76 at the origin and the transform alone shrinks and
    // moves the graph, so its own coordinates for painting and mouse handling do not change.
    graph.setBounds (0, 0, graphWidth, graphHeight);
    graph.setTransform (juce::AffineTransform::scale (s).translated (topLeft));
}

juce::Rectangle<int> EnvPanel::captionArea (const Envel& graph) const
{
    if (getWidth() >= designWidth)
        return { graph.getX() - 15, 2, 232, 14 };

    // The graph's transformed bounds in panel coordinates; the caption sits 2 px above them, 12 px
    // high and just as wide.
    const auto shown = getLocalArea (&graph, graph.getLocalBounds().toFloat()).getSmallestIntegerContainer();
    return { shown.getX(), shown.getY() - compactCaptionHeight - 2, shown.getWidth(), compactCaptionHeight };
}

float EnvPanel::captionTextHeight() const
{
    // The caption height follows the scale between 9 and 11: s = 0.95 gives 10.45, and s = 0.5
    // gives 5.5, which is raised to 9.
    return juce::jlimit (compactCaptionTextHeight, 11.0f, 11.0f * graphScale());
}

void EnvPanel::paint (juce::Graphics& g)
{
    g.setFont (Fonts::arial (captionTextHeight(), juce::Font::bold));
    g.setColour (juce::Colour (0xffdddddd));
    // Each caption is kept to one line; it may be squeezed to 85 % of its width before the text is
    // cut.
    g.drawFittedText ("FILTER  ENVELOPE", captionArea (filterGraph), juce::Justification::centred, 1, 0.85f);
    g.drawFittedText ("AMPLIFIER  ENVELOPE", captionArea (amplifierGraph), juce::Justification::centred, 1, 0.85f);
}
