/*
 * Flattens a popup menu into lines in the order shown. Each submenu's items come directly after
 * its own line, one level deeper. listMenuItems starts the recursive walk at depth 0, and
 * menuItemLines formats each line by its kind.
 */
#include "editor/menus/MenuItemList.h"

// Every field is compared, so two menus list the same only when each line matches in depth, id,
// text and state.
bool MenuItemLine::operator== (const MenuItemLine& other) const
{
    return depth == other.depth && id == other.id && text == other.text && isSeparator == other.isSeparator
        && isSubmenu == other.isSubmenu && isEnabled == other.isEnabled && isTicked == other.isTicked;
}

static void listLevel (const juce::PopupMenu& menu, int depth, std::vector<MenuItemLine>& lines)
{
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        MenuItemLine line;
        line.depth = depth;
        line.isSeparator = item.isSeparator;
        line.isSubmenu = item.subMenu != nullptr;
        // Separators and submenus record id 0 whatever itemID they carry, so their lines compare
        // equal regardless of it.
        line.id = line.isSeparator || line.isSubmenu ? 0 : item.itemID;
        line.text = item.text;
        line.isEnabled = item.isEnabled;
        line.isTicked = item.isTicked;
        lines.push_back (line);

        // Recursing after pushing the submenu's own line lists its children right below it; for
        // example, a submenu at depth 0 has its items at depth 1.
        if (item.subMenu != nullptr)
            listLevel (*item.subMenu, depth + 1, lines);
    }
}

std::vector<MenuItemLine> listMenuItems (const juce::PopupMenu& menu)
{
    std::vector<MenuItemLine> lines;
    listLevel (menu, 0, lines);
    return lines;
}

juce::StringArray menuItemLines (const juce::PopupMenu& menu)
{
    juce::StringArray result;

    for (const auto& line : listMenuItems (menu))
    {
        // The indent is four spaces per level, so an item at depth 2 starts with eight spaces.
        const auto indent = juce::String::repeatedString ("    ", line.depth);
        const auto quoted = "\"" + line.text + "\"";

        if (line.isSeparator)
            result.add (indent + "----");
        else if (line.isSubmenu)
            result.add (indent + "> " + quoted);
        else
            result.add (indent + juce::String (line.id) + "  " + quoted);
    }

    return result;
}
