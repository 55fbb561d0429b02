/*
 * Builds each editor menu by handing its table from EditorMenuTables to buildMenuFromRows,
 * together with a function from an item id to the name that item shows. Where one menu holds rows
 * of different names, that function picks by id. groupMenu also cuts its table short for factory
 * groups, and transferChoice maps a transfer item's id to a kind and a group.
 */
#include "editor/menus/EditorMenuBuilders.h"
#include "editor/menus/EditorMenuTables.h"
#include "engine/programs/ProgramRecord.h"

#include <iterator>

namespace EditorMenus
{
juce::PopupMenu mainMenu (const juce::String& editBufferName)
{
    // The function ignores the id; "Save " is the only named row.
    return buildMenuFromRows (EditorMenuTables::mainMenu, [&] (int) { return editBufferName; });
}

juce::PopupMenu editMenu (const juce::String& editBufferName, const juce::String& clipboardName)
{
    return buildMenuFromRows (EditorMenuTables::editMenu, [&] (int id)
    {
        // Only copyProgram gets the edit buffer's name; any other named row (paste) gets the
        // clipboard's.
        return id == EditMenuId::copyProgram ? editBufferName : clipboardName;
    });
}

juce::PopupMenu sendMenu (const juce::String& editBufferName, const juce::String& hostProgramName)
{
    return buildMenuFromRows (EditorMenuTables::sendMenu, [&] (int id)
    {
        // The current preset row gets the edit buffer's name; the other row gets the host's
        // program name.
        return id == SendMenuId::currentPreset ? editBufferName : hostProgramName;
    });
}

juce::PopupMenu sectionMenu()
{
    return buildMenuFromRows (EditorMenuTables::sectionMenu);
}

juce::PopupMenu modelMenu()
{
    return buildMenuFromRows (EditorMenuTables::modelMenu);
}

juce::PopupMenu programMenu (const juce::String& slotName, const juce::String& clipboardName)
{
    return buildMenuFromRows (EditorMenuTables::programMenu, [&] (int id)
    {
        // Copy and save get the slot's name; paste gets the clipboard's.
        return id == ProgramMenuId::paste ? clipboardName : slotName;
    });
}

juce::PopupMenu groupMenu (int group)
{
    const bool userGroup = juce::isPositiveAndBelow (group, ProgramRecord::numUserGroups);
    // A user group gets the whole table; any other number gets only the first 7 rows, the factory
    // submenu.
    const auto rows = userGroup ? std::size (EditorMenuTables::groupMenu) : EditorMenuTables::groupMenuFactoryRows;

    // Groups are shown counted from 1: group 2 is named "3".
    return buildMenuFromRows (EditorMenuTables::groupMenu, rows, [group] (int) { return juce::String (group + 1); });
}

juce::PopupMenu groupFileMenu()
{
    return buildMenuFromRows (EditorMenuTables::groupFileMenu);
}

juce::PopupMenu transferMenu (int currentGroup)
{
    return buildMenuFromRows (EditorMenuTables::transferMenu, [currentGroup] (int)
    {
        // For a group outside 0-9 the text is empty, leaving just " to:".
        return transferGroupText (currentGroup) + " to:";
    });
}

juce::String transferGroupText (int group)
{
    if (! juce::isPositiveAndBelow (group, (int) std::size (EditorMenuTables::transferGroupTexts)))
        return {};

    return EditorMenuTables::transferGroupTexts[group];
}

TransferChoice transferChoice (int id)
{
    using namespace TransferMenuId;

    // Receive ids 1-10 give kind 0 and a group from 0: id 6 gives group 5.
    if (id >= firstReceiveGroup && id <= lastReceiveGroup)
        return { 0, id - firstReceiveGroup };

    // Transmit ids 101-110 give kind 100: id 103 gives group 2.
    if (id >= firstTransmitToGroup && id <= lastTransmitToGroup)
        return { 100, id - firstTransmitToGroup };

    switch (id)
    {
        case receiveAllGroups:      return { 9, 0 };
        case receiveUserGroups:     return { 7, 0 };
        case receiveFactoryGroups:  return { 8, 0 };
        case transmitUserGroups:    return { 107, 0 };
        case transmitFactoryGroups: return { 108, 0 };
        // An unknown id keeps the struct's defaults, kind -1.
        default:                    return {};
    }
}
}
