#pragma once

#include <juce_graphics/juce_graphics.h>

// The first art painter: background, section outlines and titles, control
// captions, programmer numbers, global-setting labels and divider lines.
namespace PanelArt
{
    void paintPanelCaptions (juce::Graphics& g, float scale);
}
