#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What another client of the X server does to a window: resize or move it, as
// the window manager does (a late configure, the user dragging the frame), and
// read the size limits the window gives the window manager.
namespace XOutsideClient
{
    void resize (juce::ComponentPeer& peer, int width, int height);
    void move (juce::ComponentPeer& peer, int x, int y);

    struct SizeLimits
    {
        juce::Point<int> minimum, maximum;   // both (0, 0) when the window gives none
    };

    SizeLimits sizeLimits (juce::ComponentPeer& peer);
}
