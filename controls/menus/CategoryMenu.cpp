/*
 * Builds the 26-item category popup and shows it asynchronously; category i takes id i + 1,
 * because id 0 means the menu was dismissed.
 */
#include "controls/menus/CategoryMenu.h"
#include "engine/parameters/ValueTexts.h"

juce::PopupMenu buildCategoryMenu()
{
    juce::PopupMenu menu;

    for (int category = 0; category < 26; ++category)
        menu.addItem (category + 1, categoryName (category), true, false);

    return menu;
}

void showCategoryMenu (juce::Component* target, MenuShowing::ChosenId chosen)
{
    MenuShowing::showAsync (buildCategoryMenu(), target, std::move (chosen));
}
