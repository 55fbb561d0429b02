/*
 * Finds every menu item now shown by walking each visible desktop component depth first and
 * keeping the accessibility handlers with the menu item role. Order is desktop order, then tree
 * order. choose presses only the first item whose title matches.
 */
#include "ShownMenus.h"

namespace ShownMenus
{
namespace
{
    void collect (juce::Component& c, std::vector<juce::AccessibilityHandler*>& items)
    {
        if (auto* handler = c.getAccessibilityHandler())
            if (handler->getRole() == juce::AccessibilityRole::menuItem)
                items.push_back (handler);

        for (auto* child : c.getChildren())
            collect (*child, items);
    }

    std::vector<juce::AccessibilityHandler*> shownItems()
    {
        std::vector<juce::AccessibilityHandler*> items;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent (i); c != nullptr && c->isVisible())
                collect (*c, items);

        return items;
    }
}

juce::StringArray itemTexts()
{
    juce::StringArray texts;

    for (auto* item : shownItems())
        texts.add (item->getTitle());

    return texts;
}

bool choose (const juce::String& itemText)
{
    for (auto* item : shownItems())
        if (item->getTitle() == itemText)
            return item->getActions().invoke (juce::AccessibilityActionType::press);

    return false;
}
}
