#pragma once

#include "controls/menus/MenuShowing.h"

// A list of popup-menu items (id, text) that a caller fills and shows as a
// menu. An item with id 0 or less is a separator. Never shown itself; callers
// may attach a menu to it.
class ParDes : public juce::Component
{
public:
    ParDes() = default;

    void addItem (int id, const juce::String& text);

    int getNumItems() const { return ids.size(); }
    int getItemId (int index) const { return ids[index]; }
    juce::String getItemText (int index) const { return texts[index]; }

    // Every item in order: enabled and unticked, separators for ids <= 0.
    juce::PopupMenu buildMenu() const;

    // Shows the menu asynchronously attached to `target`; `chosen` gets the id
    // (0 when dismissed). The menu is a copy, so this list may go at once.
    void showMenu (juce::Component* target, MenuShowing::ChosenId chosen) const;

private:
    juce::StringArray texts;
    juce::Array<int> ids;
};
