#pragma once

#include "controls/menus/MenuShowing.h"

// The popup of the category names: ids 1-26, id i + 1 showing the name of
// category i ("*/*" for 20-25). The chosen category is the id less 1.
juce::PopupMenu buildCategoryMenu();

void showCategoryMenu (juce::Component* target, MenuShowing::ChosenId chosen);
