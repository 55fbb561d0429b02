#include "tests/editor/MainCompTestSupport.h"
#include "OpenMenus.h"

#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "support/WindowManagerCheck.h"

// PARAM's items, chosen in the menu as a user chooses them, scroll the plug-in's
// front panel to the poly-mode, oscillator, mixer and filter sections.
TEST_F (MainCompTest, SectionMenuItemsScrollTheFrontPanelToTheirSections)
{
    SKIP_WITHOUT_WINDOW_MANAGER();   // a real menu window is shown

    struct Case { int item; int value, surfaceX; };
    const Case cases[] =
    {
        { 2, 351, -351 },
        { 3, 711, -711 },
        { 4, 764, -764 },    // the filter's 993 is past the end
        { 1,   0,    0 },
        { 3, 711, -711 },
    };

    device().setPreferenceInt (PreferencesLayout::editorScale, 1000);
    openEditor();
    editor->setSize (1000, 644);
    auto& panel = *main().editorPanel;
    panel.layoutSurface();

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("item " + juce::String (c.item));
        main().showSectionMenu();
        ASSERT_TRUE (MessageLoop::runUntil ([] { return OpenMenus::items().size() == 4; }, 2000));
        ASSERT_TRUE (OpenMenus::choose (c.item));
        ASSERT_TRUE (MessageLoop::runUntil ([] { return OpenMenus::items().isEmpty(); }, 2000));
        MessageLoop::runFor (10);

        EXPECT_EQ (panel.getScrollValue(), c.value);
        EXPECT_EQ (panel.getSurface()->getX(), c.surfaceX);
    }
}
