/*
 * Checks EditorSizeRule's opening-size and display-area functions against tables of inputs. It
 * then opens the editor window through the MainCompTest fixture and checks its default and saved
 * sizes, its single resize corner and tooltip window. It also checks the limits its constrainer
 * applies and the geometry it writes to the preferences. In the cases shown the limits run from
 * 454 x 298 to 2426 x 644, and main() fills the window.
 */
#include "tests/editor/MainCompTestSupport.h"

#include "controls/keyboard/KeyBrd.h"
#include "editor/main/EditorSizeRule.h"

// The size the window opens at, from the saved size and the display's usable area.
TEST (EditorSizeRule, OpeningSizeFromSavedSizeAndDisplay)
{
    struct Case { int savedWidth, savedHeight, displayWidth, displayHeight, width, height; };
    const Case cases[] =
    {
        { 0, 0, 1920, 1040, 1000, 644 },        // first start
        { 0, 0, 2560, 1400, 2426, 644 },        // a display wider than the largest window
        { 0, 0, 1366, 600, 1000, 644 },         // a low display: the fallback stays within the limits
        { 0, 0, 0, 0, 1000, 644 },              // no display known
        { 1200, 500, 1920, 1040, 1200, 500 },   // a saved size is used
        { 2000, 600, 1280, 1040, 2000, 600 },   // even when the display is smaller
        { 100, 100, 1920, 1040, 454, 298 },     // a saved size is brought within the limits
        { 3000, 900, 3840, 2100, 2426, 644 },
        { 99, 500, 1920, 1040, 1000, 500 },     // one side too small: each side on its own
        { 1200, 50, 1920, 1040, 1200, 644 },
        { 454, 298, 1920, 1040, 454, 298 },
        { 1920, 1040, 1920, 1040, 1920, 644 },
        { -5, -5, 1920, 1040, 1000, 644 },
    };

    // Each side is settled on its own. A saved side of 99 or less counts as unset and takes the
    // fallback, which is 1000 wide and 644 high on most displays here. A side of 100 or more is
    // clamped into the limits whatever the display, so 100 x 100 becomes 454 x 298 and 3000 x 900
    // becomes 2426 x 644.
    for (const auto& c : cases)
    {
        const auto size = EditorSizeRule::openingSize (c.savedWidth, c.savedHeight, c.displayWidth, c.displayHeight);
        EXPECT_EQ (size.x, c.width) << c.savedWidth << " x " << c.savedHeight << " on " << c.displayWidth << " x " << c.displayHeight;
        EXPECT_EQ (size.y, c.height) << c.savedWidth << " x " << c.savedHeight << " on " << c.displayWidth << " x " << c.displayHeight;
    }
}

TEST (EditorSizeRule, DisplayAreaAlwaysFound)
{
    // A rectangle far outside any display must still give a non-empty user area, so the
    // opening-size rule is given a real area to work from.
    const auto area = EditorSizeRule::displayUserArea ({ -100000, -100000, 10, 10 });
    EXPECT_GT (area.getWidth(), 0);
    EXPECT_GT (area.getHeight(), 0);
}

TEST_F (MainCompTest, OpensAtTheDefaultSizeWithItsPartsInPlace)
{
    auto& window = openEditor();
    EXPECT_EQ (window.getWidth(), 1000);
    EXPECT_EQ (window.getHeight(), 644);
    EXPECT_EQ (main().getBounds(), juce::Rectangle<int> (0, 0, 1000, 644));
    EXPECT_TRUE (device().editorReady.load());

    int corners = 0;

    // Only the window's direct children are searched; the single corner is 16 px square at the
    // bottom right: 1000 - 16 = 984 and 644 - 16 = 628.
    for (auto* child : window.getChildren())
        if (auto* corner = dynamic_cast<juce::ResizableCornerComponent*> (child))
        {
            ++corners;
            EXPECT_EQ (corner->getBounds(), juce::Rectangle<int> (984, 628, 16, 16));
        }

    EXPECT_EQ (corners, 1);
}

TEST_F (MainCompTest, OpensAtTheSavedSize)
{
    // Set before opening, because the size is read when the window opens; 600 is under the 644
    // maximum height and is kept as it is.
    device().setPreferenceInt (PreferencesLayout::editorWidth, 1400);
    device().setPreferenceInt (PreferencesLayout::editorHeight, 600);
    auto& window = openEditor();
    EXPECT_EQ (window.getWidth(), 1400);
    EXPECT_EQ (window.getHeight(), 600);
}

TEST_F (MainCompTest, ExactlyOneTooltipWindow)
{
    auto& window = openEditor();
    // Recurses through the whole tree, so a tooltip window nested in any child would also be
    // counted.
    std::function<int (juce::Component&)> countTooltipWindows = [&] (juce::Component& c)
    {
        int n = dynamic_cast<juce::TooltipWindow*> (&c) != nullptr ? 1 : 0;

        for (auto* child : c.getChildren())
            n += countTooltipWindows (*child);

        return n;
    };

    EXPECT_EQ (countTooltipWindows (window), 1);
}

// The host resizes through the window's constrainer: limits hold past both ends.
TEST_F (MainCompTest, ResizesWithinTheLimits)
{
    auto& window = openEditor();
    auto* limits = window.getConstrainer();
    ASSERT_NE (limits, nullptr);

    struct Case { int w, h, expectedW, expectedH; };
    const Case cases[] = { { 454, 298, 454, 298 }, { 2426, 644, 2426, 644 }, { 300, 200, 454, 298 },
                           { 3000, 900, 2426, 644 }, { 1500, 500, 1500, 500 } };

    for (const auto& c : cases)
    {
        auto bounds = juce::Rectangle<int> (0, 0, c.w, c.h);
        // Asks the constrainer as a drag of the bottom-right corner would: top and left fixed,
        // bottom and right stretching, with an empty limits rectangle. The adjusted bounds are
        // then applied, as a host would apply them.
        limits->checkBounds (bounds, window.getBounds(), {}, false, false, true, true);
        window.setBounds (bounds);
        // Lets the resize settle before checking that the main component followed the window.
        drain();
        EXPECT_EQ (window.getWidth(), c.expectedW);
        EXPECT_EQ (window.getHeight(), c.expectedH);
        EXPECT_EQ (main().getBounds(), window.getLocalBounds());
    }
}

// The geometry goes to the preferences after every layout.
TEST_F (MainCompTest, SavesGeometryAfterEachLayout)
{
    auto& window = openEditor();
    // No message-loop pass follows, so the preferences must already hold the new geometry when
    // setSize returns.
    window.setSize (1200, 600);

    using namespace PreferencesLayout;
    EXPECT_EQ (device().getPreferenceInt (editorWidth), 1200);
    EXPECT_EQ (device().getPreferenceInt (editorHeight), 600);
    EXPECT_EQ (device().getPreferenceInt (editorX), 0);
    EXPECT_EQ (device().getPreferenceInt (editorY), 0);
    EXPECT_EQ (device().getPreferenceInt (editPanelWidth), 1200);
    EXPECT_EQ (device().getPreferenceInt (editPanelHeight), 344);
    EXPECT_EQ (device().getPreferenceInt (keyboardY), main().keyboard->getY());
    EXPECT_EQ (device().getPreferenceInt (keyboardHeight), main().keyboard->getHeight());
    // The keyboard scale is stored in thousandths, truncated, so a scale of 1.25 is saved as 1250.
    EXPECT_EQ (device().getPreferenceInt (keyboardScale), (int) (device().keyboardScale * 1000.0f));
}
