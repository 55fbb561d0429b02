#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What another client of the X server does to a window: resize or move it, as
// the window manager does (a late configure, the user dragging the frame), and
// read the size limits the window gives the window manager.
namespace XOutsideClient
{
    void resize (juce::ComponentPeer& peer, int width, int height);
    void move (juce::ComponentPeer& peer, int x, int y);

    // The same, asked again every half second until `done` (at most 15 s): a
    // loaded window manager may pass over a request. Returns done().
    bool resizeUntil (juce::ComponentPeer& peer, int width, int height, const std::function<bool()>& done);
    bool moveUntil (juce::ComponentPeer& peer, int x, int y, const std::function<bool()>& done);

    struct SizeLimits
    {
        juce::Point<int> minimum, maximum;   // both (0, 0) when the window gives none
    };

    SizeLimits sizeLimits (juce::ComponentPeer& peer);
}
