/*
 * Checks the popup menu look and two menu builders. The look, both freshly created and through
 * SharedPopupLook, must give the listed colours. ParDes collects id and text pairs into a
 * PopupMenu and can show it with a callback; buildCategoryMenu gives the fixed category list.
 * itemsOf flattens a built menu so that ids, text and flags can be compared.
 */
#include "controls/look/QuendrelLook.h"
#include "controls/menus/CategoryMenu.h"
#include "controls/menus/ParDes.h"
#include "support/MessageLoop.h"
#include "support/WindowManagerCheck.h"

#include <gtest/gtest.h>

namespace
{
    struct Item { int id; juce::String text; bool separator, enabled, ticked; };

    std::vector<Item> itemsOf (const juce::PopupMenu& menu)
    {
        std::vector<Item> items;
        // MenuItemIterator here walks only the top level of the menu.
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            auto& i = it.getItem();
            items.push_back ({ i.itemID, i.text, i.isSeparator, i.isEnabled, i.isTicked });
        }
        return items;
    }
}

TEST (QuendrelLook, PopupMenuColours)
{
    const std::pair<int, juce::uint32> cases[] = {
        { juce::PopupMenu::backgroundColourId, 0xff000000 },
        { juce::PopupMenu::textColourId, 0xffffffff },
        { juce::PopupMenu::headerTextColourId, 0xffffffff },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xff808080 },
        { juce::PopupMenu::highlightedTextColourId, 0xffffffff },
    };

    auto look = createPopupLookAndFeel();
    SharedPopupLook shared;

    // Both the new look and the shared one must agree on every listed colour.
    for (auto [id, argb] : cases)
    {
        EXPECT_EQ (look->findColour (id).getARGB(), argb);
        EXPECT_EQ (shared->findColour (id).getARGB(), argb);
    }
}

TEST (ParDes, ItemsWithIdZeroOrLessBecomeSeparators)
{
    // Ids of 0 and -1 become separators whatever their text, so four adds still give four items.
    ParDes list;
    list.addItem (5, "Copy");
    list.addItem (0, "ignored");
    list.addItem (7, "Paste");
    list.addItem (-1, "");

    const auto items = itemsOf (list.buildMenu());
    ASSERT_EQ (items.size(), 4u);
    EXPECT_EQ (items[0].id, 5);
    EXPECT_EQ (items[0].text, "Copy");
    EXPECT_TRUE (items[0].enabled);
    EXPECT_FALSE (items[0].ticked);
    EXPECT_TRUE (items[1].separator);
    EXPECT_EQ (items[2].id, 7);
    EXPECT_EQ (items[2].text, "Paste");
    EXPECT_TRUE (items[3].separator);
}

TEST (CategoryMenu, TwentySixItemsWithTheCategoryNames)
{
    const char* names[] =
    {
        "- Not Assigned -", "Keys", "Synth", "Pads", "Organs", "Strings", "Lead", "Sync", "Bass", "Bright Bass",
        "Sub Bass", "Vox", "Brass", "Harmonics", "Percussion", "Sound FX", "User 1", "User 2", "User 3", "User 4",
        "*/*", "*/*", "*/*", "*/*", "*/*", "*/*",
    };

    const auto items = itemsOf (buildCategoryMenu());
    ASSERT_EQ (items.size(), 26u);

    for (int i = 0; i < 26; ++i)
    {
        SCOPED_TRACE (i);
        EXPECT_EQ (items[(size_t) i].id, i + 1);
        EXPECT_EQ (items[(size_t) i].text, names[i]);
        EXPECT_TRUE (items[(size_t) i].enabled);
        EXPECT_FALSE (items[(size_t) i].ticked);
    }

}

TEST (ParDes, DismissedMenuReportsZeroAndADeletedTargetReportsNothing)
{
    // Skipped where no window manager is available, since a real menu window has to be shown.
    SKIP_WITHOUT_WINDOW_MANAGER();   // a real menu window is shown

    auto target = std::make_unique<juce::Component>();
    target->setBounds (0, 0, 50, 20);

    ParDes list;
    list.addItem (5, "Copy");

    int answers = 0, chosen = -1;
    // A menu dismissed without a choice calls back exactly once, with 0.
    list.showMenu (target.get(), [&] (int id) { ++answers; chosen = id; });
    juce::PopupMenu::dismissAllActiveMenus();
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return answers > 0; }, 2000));
    EXPECT_EQ (chosen, 0);

    int lateAnswers = 0;
    // The target is destroyed while the menu is open, so the callback must not run even after 50
    // ms of message loop.
    showCategoryMenu (target.get(), [&] (int) { ++lateAnswers; });
    target.reset();
    juce::PopupMenu::dismissAllActiveMenus();
    MessageLoop::runFor (50);
    EXPECT_EQ (lateAnswers, 0);
}
