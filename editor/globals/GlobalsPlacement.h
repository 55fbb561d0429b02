#pragma once

#include "editor/globals/GlobalPanelForms.h"

// Where the MIDI settings dialog shows the global-settings panel, in the
// dialog's own pixels. Below the frame; where the dialog is too low for that
// it moves up into the gap, never over the frame, and is drawn smaller to fit
// the height left; when that leaves it smaller than it would be beside OK and
// GLOBALS, it goes there instead: over the frame's left part, from its top.
// The full form is placed so; where it would be drawn too small to read on
// screen, the narrow form is placed the same way.
namespace GlobalsPlacement
{
    struct Room
    {
        juce::Point<int> dialog;         // the dialog's size
        juce::Rectangle<int> frame;      // its frame
        int buttonsLeft;                 // the left edge of OK and GLOBALS
        float dialogScale;               // the scale the dialog is drawn at
    };

    struct Place
    {
        juce::Rectangle<int> bounds;     // the form's size times the scale
        float scale;
        GlobalPanelForms::Form form;
    };

    constexpr int gap = 15;              // below the frame and left of the buttons

    Place choose (const Room& room);
}
