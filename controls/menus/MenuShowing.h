#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

// Shows a popup menu asynchronously in the shared popup look, attached to
// `target` (or at the mouse when it is null). `chosen` gets the chosen id, 0
// when the menu was dismissed; it is not called when the target has been
// deleted meanwhile.
namespace MenuShowing
{
    using ChosenId = std::function<void (int)>;

    void showAsync (juce::PopupMenu menu, juce::Component* target, ChosenId chosen);
}
