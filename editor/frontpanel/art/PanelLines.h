#pragma once

#include "editor/frontpanel/art/PanelText.h"

// The second art painter: waveform symbols beside the shape switches, then the
// knob scales.
namespace PanelArt
{
    void paintPanelLines (juce::Graphics& g, float scale);

    // The waveform symbols beside the shape switches.
    void paintWaveforms (juce::Graphics& g, float scale);

    // The areas the waveform symbols' strokes cover.
    std::vector<juce::Rectangle<float>> waveformAreas (float scale);

    // The knob scales' numbers as they are drawn at a scale: where numbers
    // raised to a legible height would crowd each other only 0, 5 and 10, and
    // none that would run into one of the captions.
    std::vector<PanelText::Placed> scaleNumberTexts (float scale, const std::vector<PanelText::Placed>& captions);

    // The numbers 1-4 around the four-position knob, in the current colour.
    void paintScale1to4 (juce::Graphics& g, float scale);

    // The strokes keep this width at every scale.
    constexpr float waveformStroke = 1.8f;
}
