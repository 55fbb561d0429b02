/*
 * Builds a popup menu from a flat table of rows, where submenuStart and submenuEnd bracket nested
 * levels. buildMenuFromRows walks the table with one cursor that the recursive addRows advances.
 * Each nested call consumes its submenu's rows, and its caller resumes after them.
 */
#include "editor/menus/MenuRow.h"

namespace
{
juce::String rowText (const MenuRow& row, const MenuRowName& nameOf)
{
    juce::String text (row.text);

    // A named row gets the name for its id appended; with no nameOf, the fixed text stands alone.
    if (row.named && nameOf)
        text += nameOf (row.id);

    return text;
}

// Adds rows from `next` until the end or the submenuEnd that closes this level.
void addRows (juce::PopupMenu& menu, const MenuRow*& next, const MenuRow* end, const MenuRowName& nameOf)
{
    while (next < end)
    {
        const auto& row = *next++;

        switch (row.kind)
        {
            case MenuRow::item:
                menu.addItem (row.id, rowText (row, nameOf), true, false);
                break;

            case MenuRow::separator:
                menu.addSeparator();
                break;

            case MenuRow::submenuStart:
            {
                juce::PopupMenu submenu;
                // next is passed by reference, so after this returns it points past the matching
                // submenuEnd. Without one, the submenu takes every remaining row.
                addRows (submenu, next, end, nameOf);
                menu.addSubMenu (rowText (row, nameOf), submenu);
                break;
            }

            // At the top level a submenuEnd ends the whole menu, and later rows are not added.
            case MenuRow::submenuEnd:
                return;
        }
    }
}
}

juce::PopupMenu buildMenuFromRows (const MenuRow* rows, size_t count, const MenuRowName& nameOf)
{
    juce::PopupMenu menu;
    const MenuRow* next = rows;
    addRows (menu, next, rows + count, nameOf);
    return menu;
}
