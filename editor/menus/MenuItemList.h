#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>

// A popup menu's items in the order shown, submenus opened in place: what a
// user can see and choose, for checking and for rendering as text.
struct MenuItemLine
{
    int depth = 0;              // 0 in the menu itself, 1 inside a submenu, ...
    int id = 0;                 // 0 for separators and submenus
    juce::String text;          // empty for separators
    bool isSeparator = false;
    bool isSubmenu = false;
    bool isEnabled = true;
    bool isTicked = false;

    bool operator== (const MenuItemLine& other) const;
};

std::vector<MenuItemLine> listMenuItems (const juce::PopupMenu& menu);

// One line per item: the id and the text in quotes ("3  \"About\""),
// "----" for a separator, "> \"text\"" for a submenu, indented by depth.
juce::StringArray menuItemLines (const juce::PopupMenu& menu);
