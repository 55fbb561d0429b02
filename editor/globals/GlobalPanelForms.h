#pragma once

#include <juce_graphics/juce_graphics.h>

// The two arrangements of the global-settings panel. The full form puts every
// control and caption at its place in the settings table, on a panel as wide
// as the MIDI settings' frame. The narrow form keeps every control's size and
// the two columns, 20 pixels further left, and moves ALT TUNINGS from the top
// right to below POT MODE: it shows where the full form would be drawn too
// small to read.
namespace GlobalPanelForms
{
    enum class Form { full, narrow };

    constexpr juce::Point<int> fullSize { 740, 400 };
    constexpr juce::Point<int> narrowSize { 604, 392 };

    // The form of a panel of this width: the one whose width it is nearer.
    Form formFor (int panelWidth);
    juce::Point<int> sizeOf (Form form);

    juce::Rectangle<int> controlBounds (Form form, int item);
    juce::Point<int> captionPosition (Form form, int item);
}
