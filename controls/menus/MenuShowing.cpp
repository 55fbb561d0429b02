/*
 * Shows a popup menu asynchronously in the shared popup look. It then passes the chosen id to the
 * caller's callback, unless the target component was deleted while the menu was open.
 */
#include "controls/menus/MenuShowing.h"
#include "controls/look/QuendrelLook.h"

void MenuShowing::showAsync (juce::PopupMenu menu, juce::Component* target, ChosenId chosen)
{
    SharedPopupLook look;
    menu.setLookAndFeel (&look.get());

    auto options = juce::PopupMenu::Options();
    if (target != nullptr)
        options = options.withTargetComponent (target);

    // Kept apart from the SafePointer, which also reads null for a null target; without it a menu
    // with no target could never report.
    const bool hadTarget = target != nullptr;
    juce::Component::SafePointer<juce::Component> safeTarget (target);

    // The callback holds the shared look, so the look outlives the menu.
    menu.showMenuAsync (options, [look, hadTarget, safeTarget, chosen = std::move (chosen)] (int id)
    {
        if (hadTarget && safeTarget == nullptr)
            return;

        if (chosen)
            chosen (id);
    });
}
