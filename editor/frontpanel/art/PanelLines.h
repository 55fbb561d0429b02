#pragma once

#include <juce_graphics/juce_graphics.h>

// The second art painter: waveform symbols beside the shape switches, then the
// knob scales.
namespace PanelArt
{
    void paintPanelLines (juce::Graphics& g, float scale);

    // The numbers 0-10 around a knob whose scale origin is (a, b).
    void paintScale0to10 (juce::Graphics& g, float scale, int a, int b);

    // The numbers 1-4 around the four-position knob, in the current colour.
    void paintScale1to4 (juce::Graphics& g, float scale);

    // The strokes keep this width at every scale.
    constexpr float waveformStroke = 1.8f;
}
