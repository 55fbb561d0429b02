/*
 * Checks the editor's menus item by item by flattening each built juce::PopupMenu into
 * MenuItemLine rows through listMenuItems and comparing them with rows written as compact Line
 * tables. expected turns each table into MenuItemLine values, deriving the separator and submenu
 * flags from a null text or a zero id. On a mismatch, describe prints both sides as indented text.
 * Later tests also check transferChoice, which maps a transfer item's id to a kind and a group,
 * and menuItemLines, which renders a menu as strings.
 */
#include "editor/menus/EditorMenuBuilders.h"
#include "editor/menus/MenuItemList.h"
#include "controls/menus/CategoryMenu.h"

#include <gtest/gtest.h>

// Every editor menu, item by item: what the user reads and the id each item reports.
namespace
{
// One row of an expected menu in table form; depth counts submenu nesting, with 0 for the top
// level.
struct Line
{
    int depth;
    int id;             // 0 for a separator or a submenu
    const char* text;   // nullptr for a separator
};

// Builds the MenuItemLine rows a table stands for. isEnabled and isTicked are never set here, so
// every expected row keeps MenuItemLine's defaults for them.
std::vector<MenuItemLine> expected (std::initializer_list<Line> lines)
{
    std::vector<MenuItemLine> result;

    for (const auto& l : lines)
    {
        MenuItemLine line;
        line.depth = l.depth;
        line.id = l.id;
        line.isSeparator = l.text == nullptr;
        // A separator has id 0 too, but the null-text test keeps it from also counting as a
        // submenu; a real item therefore cannot use id 0 in a table.
        line.isSubmenu = l.text != nullptr && l.id == 0;
        line.text = l.text != nullptr ? juce::String (l.text) : juce::String();
        result.push_back (line);
    }

    return result;
}

// Prints one row per line, indented two spaces per depth level, with the text in brackets so
// trailing blanks show. For example, depth 1, id 100 and "User Bank 1" print as two spaces then
// "100 [User Bank 1]".
std::string describe (const std::vector<MenuItemLine>& lines)
{
    std::string text;

    for (const auto& l : lines)
        text += std::string ((size_t) l.depth * 2, ' ') + std::to_string (l.id) + " [" + l.text.toStdString() + "]"
              + (l.isSubmenu ? " >" : "") + (l.isEnabled ? "" : " disabled") + (l.isTicked ? " ticked" : "") + "\n";

    return text;
}

// Compares the whole menu at once. On failure, both lists are printed through describe, so the
// first differing row can be found by eye.
void expectMenu (const juce::PopupMenu& menu, const std::vector<MenuItemLine>& want)
{
    const auto got = listMenuItems (menu);
    EXPECT_EQ (got, want) << "got:\n" << describe (got) << "want:\n" << describe (want);
}

// The menus append the name unchanged, so "Save " plus this 10-character name and its six blanks
// reads "Save Warm Brass      " with all six blanks kept.
const char* const nameWithBlanks = "Warm Brass      ";   // 16 bytes, blanks kept
}

// The texts are matched exactly, including the uneven spacing before the F-key hints in the
// section menu.
TEST (MenuItems, ToolbarMenusShowTheirTextsAndIds)
{
    expectMenu (EditorMenus::mainMenu (nameWithBlanks), expected ({
        { 0, 1, "Load Single Program" },
        { 0, 2, "Save Warm Brass      " },
        { 0, 0, nullptr },
        { 0, 3, "About" } }));

    expectMenu (EditorMenus::editMenu (nameWithBlanks, "Glass Pad"), expected ({
        { 0, 1, "Copy Program: Warm Brass      " },
        { 0, 2, "Paste Glass Pad" },
        { 0, 0, nullptr },
        { 0, 1315, "Select Program by Name  (Ctrl+ F)" } }));

    expectMenu (EditorMenus::sendMenu (nameWithBlanks, "Host Seven"), expected ({
        { 0, 1, "Current Preset: Warm Brass      " },
        { 0, 2, "FX Bank Preset: Host Seven" } }));

    expectMenu (EditorMenus::sectionMenu(), expected ({
        { 0, 1, "Poly Mode      F1" },
        { 0, 2, "Oscillators     F2" },
        { 0, 3, "Mixer            F3" },
        { 0, 4, "Filter            F4" } }));

    expectMenu (EditorMenus::modelMenu(), expected ({
        { 0, 1, "Model Dorizar~5" },
        { 0, 2, "Model Dorizar~10" } }));
}

// Even with an empty clipboard name, the space after "Paste" stays. Row 1 is the paste row in both
// the edit menu and the program menu.
TEST (MenuItems, PasteWithAnEmptyClipboardReadsPasteAndABlank)
{
    const auto edit = listMenuItems (EditorMenus::editMenu ("A", {}));
    const auto program = listMenuItems (EditorMenus::programMenu ("A", {}));

    EXPECT_EQ (edit[1].text, "Paste ");
    EXPECT_EQ (program[1].text, "Paste ");
}

TEST (MenuItems, ProgramMenuNamesTheSlot)
{
    // The exact comparison also requires the blank at the end of "Load Program ".
    expectMenu (EditorMenus::programMenu ("Deep Sub", "Zap FX"), expected ({
        { 0, 1, "Copy Program: Deep Sub" },
        { 0, 2, "Paste Zap FX" },
        { 0, 0, nullptr },
        { 0, 3, "Save Deep Sub" },
        { 0, 4, "Load Program " } }));
}

// The cases here treat groups 0 and 4 as user groups, which get a separator and an item with id 99
// that numbers the group from 1. Groups 5 and 9 get only the factory-preset submenu.
TEST (MenuItems, GroupMenuOffersInitialiseOnlyForUserGroups)
{
    const auto factoryItems = expected ({
        { 0, 0, "Load Factory Presets from" },
        { 1, 100, "User Bank 1" },
        { 1, 101, "User Bank 2" },
        { 1, 102, "User Bank 3" },
        { 1, 103, "User Bank 4" },
        { 1, 104, "User Bank 5" } });

    auto userItems = factoryItems;
    // expected builds a one-row vector here, and [0] takes that single row to append.
    userItems.push_back (expected ({ { 0, 0, nullptr } })[0]);
    userItems.push_back (expected ({ { 0, 99, "Initialize User Program Group 1" } })[0]);
    expectMenu (EditorMenus::groupMenu (0), userItems);

    // Between group 0 and group 4, only the last row's text changes. The factory submenu is
    // identical for both.
    userItems.back().text = "Initialize User Program Group 5";
    expectMenu (EditorMenus::groupMenu (4), userItems);

    for (int group : { 5, 9 })
        expectMenu (EditorMenus::groupMenu (group), factoryItems);
}

TEST (MenuItems, GroupFileMenuLoadsAndSavesEveryGroup)
{
    // The load items take ids 100 to 109 and the save items 200 to 209, one per group with the
    // user groups first. Each text has a double space before the group name.
    expectMenu (EditorMenus::groupFileMenu(), expected ({
        { 0, 100, "Load Program Group To  User 1" },
        { 0, 101, "Load Program Group To  User 2" },
        { 0, 102, "Load Program Group To  User 3" },
        { 0, 103, "Load Program Group To  User 4" },
        { 0, 104, "Load Program Group To  User 5" },
        { 0, 105, "Load Program Group To  Factory 1" },
        { 0, 106, "Load Program Group To  Factory 2" },
        { 0, 107, "Load Program Group To  Factory 3" },
        { 0, 108, "Load Program Group To  Factory 4" },
        { 0, 109, "Load Program Group To  Factory 5" },
        { 0, 0, nullptr },
        { 0, 200, "Save Program Group  User 1" },
        { 0, 201, "Save Program Group  User 2" },
        { 0, 202, "Save Program Group  User 3" },
        { 0, 203, "Save Program Group  User 4" },
        { 0, 204, "Save Program Group  User 5" },
        { 0, 205, "Save Program Group  Factory 1" },
        { 0, 206, "Save Program Group  Factory 2" },
        { 0, 207, "Save Program Group  Factory 3" },
        { 0, 208, "Save Program Group  Factory 4" },
        { 0, 209, "Save Program Group  Factory 5" } }));
}

TEST (MenuItems, TransferMenuNamesTheCurrentGroupInItsTransmitSubmenu)
{
    // Group 6 is named "Factory Group 2", because indices 0 to 4 read User Groups 1 to 5 and
    // indices 5 to 9 read Factory Groups 1 to 5. A receive item's id is the group index plus 1 (1
    // to 10), a transmit item's id is the group index plus 101 (101 to 110), and the submenu
    // headers carry id 0.
    expectMenu (EditorMenus::transferMenu (6), expected ({
        { 0, 600, "Receive All Groups" },
        { 0, 0, "Receive Program Group " },
        { 1, 1, "User Group 1" },
        { 1, 2, "User Group 2" },
        { 1, 3, "User Group 3" },
        { 1, 4, "User Group 4" },
        { 1, 5, "User Group 5" },
        { 1, 6, "Factory Group 1" },
        { 1, 7, "Factory Group 2" },
        { 1, 8, "Factory Group 3" },
        { 1, 9, "Factory Group 4" },
        { 1, 10, "Factory Group 5" },
        { 0, 200, "Receive User Groups" },
        { 0, 400, "Receive Factory Groups" },
        { 0, 0, nullptr },
        { 0, 0, "Transmit Factory Group 2 to:" },
        { 1, 101, "User Group 1" },
        { 1, 102, "User Group 2" },
        { 1, 103, "User Group 3" },
        { 1, 104, "User Group 4" },
        { 1, 105, "User Group 5" },
        { 1, 106, "Factory Group 1" },
        { 1, 107, "Factory Group 2" },
        { 1, 108, "Factory Group 3" },
        { 1, 109, "Factory Group 4" },
        { 1, 110, "Factory Group 5" },
        { 0, 300, "Transmit User Groups" },
        { 0, 500, "Transmit Factory Groups" } }));

    // Row 15 is the transmit header: it comes after the 600 item, the receive header, its ten
    // nested items, the 200 and 400 items, and the separator.
    EXPECT_EQ (listMenuItems (EditorMenus::transferMenu (0))[15].text, "Transmit User Group 1 to:");
}

TEST (MenuItems, CategoryMenuListsTwentyNamesThenSixUnnamed)
{
    const char* const names[] = { "- Not Assigned -", "Keys", "Synth", "Pads", "Organs", "Strings", "Lead", "Sync",
                                  "Bass", "Bright Bass", "Sub Bass", "Vox", "Brass", "Harmonics", "Percussion",
                                  "Sound FX", "User 1", "User 2", "User 3", "User 4",
                                  "*/*", "*/*", "*/*", "*/*", "*/*", "*/*" };
    std::vector<MenuItemLine> want;

    for (int i = 0; i < 26; ++i)
        want.push_back (expected ({ { 0, i + 1, names[i] } })[0]);

    expectMenu (buildCategoryMenu(), want);
}

TEST (MenuItems, LinesShowIdsTextsAndNesting)
{
    // menuItemLines renders a submenu header as "> " plus the quoted text, a nested item as four
    // spaces, its id, two spaces and the quoted text, and a separator as "----". For group 2, the
    // initialise row names Group 3.
    const auto lines = menuItemLines (EditorMenus::groupMenu (2));

    EXPECT_EQ (lines, juce::StringArray ({ "> \"Load Factory Presets from\"",
                                          "    100  \"User Bank 1\"",
                                          "    101  \"User Bank 2\"",
                                          "    102  \"User Bank 3\"",
                                          "    103  \"User Bank 4\"",
                                          "    104  \"User Bank 5\"",
                                          "----",
                                          "99  \"Initialize User Program Group 3\"" }));
}

// transferChoice decodes an item id into a kind and a group index. Ids 1 to 10 give kind 0 with
// group id-1, and ids 101 to 110 give kind 100 with group id-101. Ids 200, 300, 400, 500 and 600
// are whole-set actions with group 0. Ids such as 0, 11, 100, 111 and 601 give kind -1.
TEST (MenuItems, EachTransferItemStartsItsKindForItsGroup)
{
    struct Case { int id; int kind; int group; };
    const Case cases[] =
    {
        { 600, 9, 0 },
        { 1, 0, 0 }, { 5, 0, 4 }, { 6, 0, 5 }, { 10, 0, 9 },     // "Factory Group 5" receives group 9
        { 200, 7, 0 }, { 400, 8, 0 },
        { 101, 100, 0 }, { 106, 100, 5 }, { 110, 100, 9 },
        { 300, 107, 0 }, { 500, 108, 0 },
        { 0, -1, 0 }, { 11, -1, 0 }, { 100, -1, 0 }, { 111, -1, 0 }, { 601, -1, 0 },
    };

    for (const auto& c : cases)
    {
        const auto choice = EditorMenus::transferChoice (c.id);
        EXPECT_EQ (choice.kind, c.kind) << c.id;

        // The group is checked only for valid kinds; for kind -1 its value is not tested.
        if (c.kind >= 0)
        {
            EXPECT_EQ (choice.group, c.group) << c.id;
        }
    }
}
