#pragma once

#include "editor/frontpanel/art/ProgrammerButtons.h"

// The whole panel picture at scale s: trunc(1764 s) x trunc(330 s) pixels,
// drawn by the three painters in their order.
namespace PanelArt
{
    juce::Image renderPanelPicture (float scale, const ButtonPictures& pictures,
                                    const std::vector<juce::Point<int>>& switchPositions);
}
