#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's popup menus, built from their item tables with the names they
// show. A clipboard name is empty while the clipboard is empty.
namespace EditorMenus
{
    juce::PopupMenu mainMenu (const juce::String& editBufferName);
    juce::PopupMenu editMenu (const juce::String& editBufferName, const juce::String& clipboardName);
    juce::PopupMenu sendMenu (const juce::String& editBufferName, const juce::String& hostProgramName);
    juce::PopupMenu sectionMenu();
    juce::PopupMenu modelMenu();
    juce::PopupMenu programMenu (const juce::String& slotName, const juce::String& clipboardName);

    // The initialise item only for a user group (0-4).
    juce::PopupMenu groupMenu (int group);
    juce::PopupMenu groupFileMenu();

    // The "Transmit ... to:" submenu names the current group.
    juce::PopupMenu transferMenu (int currentGroup);

    // The transfer menu's text of a group 0-9; empty for any other number.
    juce::String transferGroupText (int group);

    // The transfer a transfer menu item starts; kind -1 for an id that is no item.
    struct TransferChoice
    {
        int kind = -1;
        int group = 0;
    };

    TransferChoice transferChoice (int id);
}
