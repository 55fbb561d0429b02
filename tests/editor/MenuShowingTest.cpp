/*
 * Opens every editor menu from the main component and checks that none of them acts when it is
 * dismissed. The group store, the host edit buffer and the posted state codes are captured first,
 * and all three must be unchanged at the end.
 */
#include "MenuTestRig.h"
#include "support/WindowManagerCheck.h"

using namespace MenuTest;

// Every menu is shown without waiting; a dismissed menu, or one whose editor
// has gone, does nothing.

TEST (MenuShowing, DismissedMenusChangeNothingAndOutliveTheirEditor)
{
    SKIP_WITHOUT_WINDOW_MANAGER();   // real menu windows are shown

    MenuTestRig rig;
    const std::function<void (MainComp&)> shows[] =
    {
        [] (MainComp& m) { m.showMainMenu(); },
        [] (MainComp& m) { m.showEditMenu(); },
        [] (MainComp& m) { m.showSendMenu(); },
        [] (MainComp& m) { m.showSectionMenu(); },
        [] (MainComp& m) { m.showModelMenu(); },
        [] (MainComp& m) { m.showCategoryMenu (88, 1, 2); },
        [] (MainComp& m) { m.showProgramMenu (1, 2); },
        [] (MainComp& m) { m.showGroupMenu(); },
        [] (MainComp& m) { m.showGroupFileMenu(); },
        [] (MainComp& m) { m.showTransferMenu(); },
    };

    const auto store = rig.device().buildGroupStore();
    const auto editBuffer = rig.hostGroup().getEditBuffer();

    for (const auto& show : shows)
    {
        show (*rig.main);
        juce::PopupMenu::dismissAllActiveMenus();
        MessageLoop::runFor (20);
    }

    // This second round leaves all the menus open. The main component is then destroyed before
    // they are dismissed, so the dismissal happens after their editor is gone.
    for (const auto& show : shows)
        show (*rig.main);

    rig.main.reset();
    juce::PopupMenu::dismissAllActiveMenus();
    MessageLoop::runFor (50);

    EXPECT_TRUE (rig.device().buildGroupStore() == store);
    EXPECT_EQ (rig.hostGroup().getEditBuffer(), editBuffer);
    EXPECT_TRUE (rig.takeCodes().empty());
}
