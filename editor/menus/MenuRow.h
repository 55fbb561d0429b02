#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

// One row of a popup menu's item table.
struct MenuRow
{
    enum Kind { item, separator, submenuStart, submenuEnd };

    Kind kind;
    int id;              // the id an item reports; 0 for the other kinds
    const char* text;    // an item's or submenu's text, or the fixed start of it
    bool named = false;  // the text is followed by a name known only when the menu opens
};

constexpr MenuRow menuItem (int id, const char* text)          { return { MenuRow::item, id, text, false }; }
constexpr MenuRow namedMenuItem (int id, const char* text)     { return { MenuRow::item, id, text, true }; }
constexpr MenuRow menuSeparator()                              { return { MenuRow::separator, 0, "", false }; }
constexpr MenuRow submenuStart (const char* text)              { return { MenuRow::submenuStart, 0, text, false }; }
constexpr MenuRow namedSubmenuStart (const char* text)         { return { MenuRow::submenuStart, 0, text, true }; }
constexpr MenuRow submenuEnd()                                 { return { MenuRow::submenuEnd, 0, "", false }; }

// The name that follows the fixed text of a named row: given the row's id, or
// 0 for a named submenu.
using MenuRowName = std::function<juce::String (int id)>;

// Builds a menu from rows: every item enabled and unticked, submenus nested.
juce::PopupMenu buildMenuFromRows (const MenuRow* rows, size_t count, const MenuRowName& nameOf = {});

template <size_t N>
juce::PopupMenu buildMenuFromRows (const MenuRow (&rows)[N], const MenuRowName& nameOf = {})
{
    return buildMenuFromRows (rows, N, nameOf);
}
