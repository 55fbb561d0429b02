#pragma once

#include "editor/frontpanel/art/PanelText.h"

// The first art painter: background, section outlines and titles, control
// captions, programmer numbers, global-setting labels and divider lines.
namespace PanelArt
{
    void paintPanelCaptions (juce::Graphics& g, float scale);

    // The same picture without its texts: background, outlines (open behind
    // the titles) and divider lines.
    void paintFrameLines (juce::Graphics& g, float scale);

    // The titles, captions, programmer numbers and global-setting labels as
    // they are drawn at a scale.
    std::vector<PanelText::Placed> captionTexts (float scale);

    // Inside each section's outline, clear of its line.
    std::vector<PanelText::Room> sectionRooms (float scale);

    // How far, unscaled, the programmer buttons' tops come down at a scale to
    // leave the global labels' two rows room above them.
    int programmerButtonsDrop (float scale);
}
