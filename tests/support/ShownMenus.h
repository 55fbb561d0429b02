#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The item texts of every popup menu on the desktop now, in order.
namespace ShownMenus
{
    juce::StringArray itemTexts();

    // Chooses the shown item with this text as a user does; false when none shows.
    bool choose (const juce::String& itemText);
}
