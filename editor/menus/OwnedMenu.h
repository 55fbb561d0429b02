#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>


// Showing the editor's menus: attached to a button, or at the mouse when there
// is none, and acted on only while their owner still exists.
namespace OwnedMenu
{
    // `chosen` gets the chosen id; not called for a dismissed menu, nor once
    // `owner` or the target has gone.
    void show (juce::Component& owner, juce::PopupMenu menu, juce::Component* target, std::function<void (int)> chosen);

    // A button among the direct children of `parent` by its text; nullptr when none.
    juce::Component* childButton (juce::Component* parent, const juce::String& text);
}
