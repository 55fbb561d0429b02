/*
 * Shows a menu asynchronously and forwards a chosen id only while its owner component exists; also
 * finds a button child by its text.
 */
#include "editor/menus/OwnedMenu.h"
#include "controls/buttons/StsBut.h"
#include "controls/menus/MenuShowing.h"

namespace OwnedMenu
{
void show (juce::Component& owner, juce::PopupMenu menu, juce::Component* target, std::function<void (int)> chosen)
{
    // The SafePointer becomes null once the owner is deleted, so a late callback skips chosen.
    juce::Component::SafePointer<juce::Component> safeOwner (&owner);

    MenuShowing::showAsync (std::move (menu), target, [safeOwner, chosen = std::move (chosen)] (int id)
    {
        // Id 0 means the menu was dismissed without a choice.
        if (id != 0 && safeOwner != nullptr)
            chosen (id);
    });
}

juce::Component* childButton (juce::Component* parent, const juce::String& text)
{
    if (parent == nullptr)
        return nullptr;

    // Only direct children are searched, and the first match wins.
    for (auto* child : parent->getChildren())
        if (auto* button = dynamic_cast<StsBut*> (child))
            if (button->getText() == text)
                return button;

    return nullptr;
}
}
