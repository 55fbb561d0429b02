#pragma once

#include "editor/frontpanel/art/PanelText.h"

// The first art painter: background, section outlines and titles, control
// captions, programmer numbers, global-setting labels and divider lines.
namespace PanelArt
{
    void paintPanelCaptions (juce::Graphics& g, float scale);

    // The titles, captions, programmer numbers and global-setting labels as
    // they are drawn at a scale.
    std::vector<PanelText::Placed> captionTexts (float scale);

    // How far, unscaled, the programmer buttons' tops come down at a scale to
    // leave the global labels' two rows room above them.
    int programmerButtonsDrop (float scale);
}
