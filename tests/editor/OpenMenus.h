#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The popup menus on screen, read and driven as a user sees them.
namespace OpenMenus
{
    inline void collectItems (juce::Component& c, juce::StringArray& items)
    {
        if (auto* handler = c.getAccessibilityHandler())
            if (handler->getRole() == juce::AccessibilityRole::menuItem)
                items.add (handler->getTitle());

        for (auto* child : c.getChildren())
            collectItems (*child, items);
    }

    // The item texts of every menu window shown, top to bottom.
    inline juce::StringArray items()
    {
        juce::StringArray result;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = desktop.getComponent (i); window != nullptr && window->isShowing())
                collectItems (*window, result);

        return result;
    }

    // Presses keys in the menu window as the window system delivers them.
    inline bool press (const juce::KeyPress& key)
    {
        auto* modal = juce::Component::getCurrentlyModalComponent();

        if (modal == nullptr || modal->getPeer() == nullptr)
            return false;

        return modal->getPeer()->handleKeyPress (key);
    }

    // Picks the n-th item (from 1) of the shown menu with Down and Return.
    inline bool choose (int n)
    {
        for (int i = 0; i < n; ++i)
            if (! press (juce::KeyPress (juce::KeyPress::downKey)))
                return false;

        return press (juce::KeyPress (juce::KeyPress::returnKey));
    }
}
