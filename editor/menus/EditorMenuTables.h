/*
 * Holds the ids each editor menu's items return and the constexpr row tables that EditorMenus
 * turns into popup menus. Ids only need to differ within one menu: several menus reuse 1 and 2,
 * and both the group menu and the group file menu start at 100. namedMenuItem and
 * namedSubmenuStart rows get a name appended when the menu opens; menuSeparator, submenuStart and
 * submenuEnd only shape it. Some tables write their ids as plain numbers, which must stay inside
 * the ranges declared here for the code that reads the choice.
 */
#pragma once

#include "editor/menus/MenuRow.h"

// The item tables of the editor's popup menus. Named rows get, when the menu
// opens, the name of a program (or of a group) after their fixed text.

namespace MainMenuId     { enum { loadSingleProgram = 1, saveEditBuffer = 2, about = 3 }; }
namespace EditMenuId     { enum { copyProgram = 1, paste = 2, selectProgramByName = 1315 }; }
namespace SendMenuId     { enum { currentPreset = 1, hostProgram = 2 }; }
namespace SectionMenuId  { enum { polyMode = 1, oscillators = 2, mixer = 3, filter = 4 }; }
namespace ModelMenuId    { enum { dorizar5 = 1, dorizar10 = 2 }; }
namespace ProgramMenuId  { enum { copyProgram = 1, paste = 2, saveSlot = 3, loadIntoSlot = 4 }; }

namespace GroupMenuId
{
    // The factory submenu's items use 100-104; the initialise item, 99, only shows in a user
    // group's menu, since it comes after the rows a factory group keeps.
    enum { initialiseUserGroup = 99, firstFactoryGroup = 100, lastFactoryGroup = 104 };
}

namespace GroupFileMenuId
{
    // Group k is loaded by firstLoad + k and saved by firstSave + k: id 105 loads into group 5,
    // "Factory 1".
    enum { firstLoad = 100, lastLoad = 109, firstSave = 200, lastSave = 209 };
}

namespace TransferMenuId
{
    // transferChoice turns these ids into a kind and a group.
    enum
    {
        // Receive item n is group n - 1: id 6, "Factory Group 1", is group 5.
        firstReceiveGroup = 1, lastReceiveGroup = 10,
        // Transmit item 101 + k sends to group k.
        firstTransmitToGroup = 101, lastTransmitToGroup = 110,
        // These ids lie outside both group ranges, so transferChoice can tell them apart before
        // its switch.
        receiveUserGroups = 200, transmitUserGroups = 300,
        receiveFactoryGroups = 400, transmitFactoryGroups = 500,
        receiveAllGroups = 600
    };
}

namespace EditorMenuTables
{
    // One named row, followed by the edit buffer's name.
    inline constexpr MenuRow mainMenu[] =
    {
        menuItem (MainMenuId::loadSingleProgram, "Load Single Program"),
        namedMenuItem (MainMenuId::saveEditBuffer, "Save "),
        menuSeparator(),
        menuItem (MainMenuId::about, "About"),
    };

    // Both of the first rows are named; the shortcut shows only as part of the last item's text,
    // and its id stands apart from the small ids.
    inline constexpr MenuRow editMenu[] =
    {
        namedMenuItem (EditMenuId::copyProgram, "Copy Program: "),
        namedMenuItem (EditMenuId::paste, "Paste "),
        menuSeparator(),
        menuItem (EditMenuId::selectProgramByName, "Select Program by Name  (Ctrl+ F)"),
    };

    // Both rows are named: the edit buffer's name, then the host's program name.
    inline constexpr MenuRow sendMenu[] =
    {
        namedMenuItem (SendMenuId::currentPreset, "Current Preset: "),
        namedMenuItem (SendMenuId::hostProgram, "FX Bank Preset: "),
    };

    // The function keys are part of each item's text, padded with spaces.
    inline constexpr MenuRow sectionMenu[] =
    {
        menuItem (SectionMenuId::polyMode, "Poly Mode      F1"),
        menuItem (SectionMenuId::oscillators, "Oscillators     F2"),
        menuItem (SectionMenuId::mixer, "Mixer            F3"),
        menuItem (SectionMenuId::filter, "Filter            F4"),
    };

    // No named rows, so modelMenu passes no name function.
    inline constexpr MenuRow modelMenu[] =
    {
        menuItem (ModelMenuId::dorizar5, "Model Dorizar~5"),
        menuItem (ModelMenuId::dorizar10, "Model Dorizar~10"),
    };

    // Three named rows; the builder gives paste the clipboard's name and the others the slot's.
    inline constexpr MenuRow programMenu[] =
    {
        namedMenuItem (ProgramMenuId::copyProgram, "Copy Program: "),
        namedMenuItem (ProgramMenuId::paste, "Paste "),
        menuSeparator(),
        namedMenuItem (ProgramMenuId::saveSlot, "Save "),
        menuItem (ProgramMenuId::loadIntoSlot, "Load Program "),
    };

    // The group menu of a user group; a factory group's menu ends with the submenu.
    inline constexpr MenuRow groupMenu[] =
    {
        submenuStart ("Load Factory Presets from"),
            menuItem (100, "User Bank 1"),
            menuItem (101, "User Bank 2"),
            menuItem (102, "User Bank 3"),
            menuItem (103, "User Bank 4"),
            menuItem (104, "User Bank 5"),
        submenuEnd(),
        menuSeparator(),
        namedMenuItem (GroupMenuId::initialiseUserGroup, "Initialize User Program Group "),
    };

    // Counts submenuStart, the five items and submenuEnd, so a factory group's menu stops before
    // the separator and the initialise row; a change to the submenu's rows must change this count
    // too.
    constexpr size_t groupMenuFactoryRows = 7;   // the submenu alone

    // The ids follow GroupFileMenuId: loads 100-109, then saves 200-209, five user groups before
    // five factory groups.
    inline constexpr MenuRow groupFileMenu[] =
    {
        menuItem (100, "Load Program Group To  User 1"),
        menuItem (101, "Load Program Group To  User 2"),
        menuItem (102, "Load Program Group To  User 3"),
        menuItem (103, "Load Program Group To  User 4"),
        menuItem (104, "Load Program Group To  User 5"),
        menuItem (105, "Load Program Group To  Factory 1"),
        menuItem (106, "Load Program Group To  Factory 2"),
        menuItem (107, "Load Program Group To  Factory 3"),
        menuItem (108, "Load Program Group To  Factory 4"),
        menuItem (109, "Load Program Group To  Factory 5"),
        menuSeparator(),
        menuItem (200, "Save Program Group  User 1"),
        menuItem (201, "Save Program Group  User 2"),
        menuItem (202, "Save Program Group  User 3"),
        menuItem (203, "Save Program Group  User 4"),
        menuItem (204, "Save Program Group  User 5"),
        menuItem (205, "Save Program Group  Factory 1"),
        menuItem (206, "Save Program Group  Factory 2"),
        menuItem (207, "Save Program Group  Factory 3"),
        menuItem (208, "Save Program Group  Factory 4"),
        menuItem (209, "Save Program Group  Factory 5"),
    };

    // The transfer menu's texts of the ten groups, index k = group k.
    inline constexpr const char* transferGroupTexts[] =
    {
        "User Group 1", "User Group 2", "User Group 3", "User Group 4", "User Group 5",
        "Factory Group 1", "Factory Group 2", "Factory Group 3", "Factory Group 4", "Factory Group 5"
    };

    // The "Transmit ... to:" submenu is named after the current group: its
    // text runs "Transmit " + that group's text + " to:".
    inline constexpr MenuRow transferMenu[] =
    {
        menuItem (TransferMenuId::receiveAllGroups, "Receive All Groups"),
        submenuStart ("Receive Program Group "),
            menuItem (1, "User Group 1"),
            menuItem (2, "User Group 2"),
            menuItem (3, "User Group 3"),
            menuItem (4, "User Group 4"),
            menuItem (5, "User Group 5"),
            menuItem (6, "Factory Group 1"),
            menuItem (7, "Factory Group 2"),
            menuItem (8, "Factory Group 3"),
            menuItem (9, "Factory Group 4"),
            menuItem (10, "Factory Group 5"),
        submenuEnd(),
        menuItem (TransferMenuId::receiveUserGroups, "Receive User Groups"),
        menuItem (TransferMenuId::receiveFactoryGroups, "Receive Factory Groups"),
        menuSeparator(),
        namedSubmenuStart ("Transmit "),
            menuItem (101, "User Group 1"),
            menuItem (102, "User Group 2"),
            menuItem (103, "User Group 3"),
            menuItem (104, "User Group 4"),
            menuItem (105, "User Group 5"),
            menuItem (106, "Factory Group 1"),
            menuItem (107, "Factory Group 2"),
            menuItem (108, "Factory Group 3"),
            menuItem (109, "Factory Group 4"),
            menuItem (110, "Factory Group 5"),
        submenuEnd(),
        menuItem (TransferMenuId::transmitUserGroups, "Transmit User Groups"),
        menuItem (TransferMenuId::transmitFactoryGroups, "Transmit Factory Groups"),
    };
}
