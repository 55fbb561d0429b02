/*
 * Checks the category panel of buttons, each with a count label under it: where layout puts each
 * button, which ones show, when and in what order a release over a button reaches listeners, and
 * what gets painted. The fixture lays the panel out once and registers two recorders, one of them
 * twice. Both recorders write into one shared log, so the order of calls across listeners can be
 * compared as a single vector.
 */
#include <gtest/gtest.h>
#include "librarian/filter/CatContainer.h"
#include "controls/MouseAndRepaintProbe.h"

using namespace ControlProbe;

namespace
{
    struct CatRecorder : CatListener
    {
        explicit CatRecorder (std::vector<std::string>& l, std::string n) : log (l), name (std::move (n)) {}
        // Logs the recorder's name followed by the index, such as "b8", so one vector shows which
        // listener heard which category and in what order.
        void categorySelected (int index) override { log.push_back (name + std::to_string (index)); }
        std::vector<std::string>& log;
        std::string name;
    };

    struct CatContainerFixture : ::testing::Test
    {
        CatContainerFixture()
        {
            panel.setBounds (400, 140, 440, 380);
            panel.layoutButtons();
            panel.addListener (&first);
            panel.addListener (&second);
            panel.addListener (&first);   // once only
        }

        CatContainer panel;
        std::vector<std::string> log;
        // Declared after log because each recorder keeps a reference to it, and members are built
        // in declaration order.
        CatRecorder first { log, "a" }, second { log, "b" };
    };
}

TEST_F (CatContainerFixture, CaptionsPlacesAndVisibility)
{
    // Buttons are 100 by 18, with the label the same size right below. Columns step 110 px and
    // rows 46 px, four to a row, so index 14 sits at row 14 / 4 = 3 (y 138) and column 14 % 4 = 2
    // (x 220).
    struct Row { int index; const char* caption; bool visible; int x, y; };
    const Row rows[] =
    {
        { 0,  "--f--",      true,    0,   0 },
        { 1,  "KEYS",       true,  110,   0 },
        { 3,  "PADS",       true,  330,   0 },
        { 5,  "STRINGS",    true,  110,  46 },
        { 14, "PERCUSSION", true,  220, 138 },
        { 19, "USER 4",     true,  330, 184 },
        { 20, "*/*",        false,   0, 230 },
        { 26, "*/*",        false, 220, 276 },
        { 27, "ALL",        true,  330, 276 },
    };

    for (const auto& r : rows)
    {
        auto& b = panel.button (r.index);
        auto& label = panel.countLabel (r.index);
        EXPECT_EQ (CatContainer::captionFor (r.index), r.caption) << r.index;
        EXPECT_EQ (b.getId(), r.index);
        EXPECT_EQ (b.isVisible(), r.visible) << r.index;
        EXPECT_EQ (label.isVisible(), r.visible) << r.index;
        EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (r.x, r.y, 100, 18)) << r.index;
        EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (r.x, r.y + 18, 100, 18)) << r.index;
        EXPECT_EQ (label.fontSize, 12.0f);
        EXPECT_EQ (label.backgroundColour, juce::Colour (0xFF373535));
    }
}

TEST_F (CatContainerFixture, AReleaseOverTheButtonChoosesItsCategoryAfterTheChangeMessage)
{
    // The press is at 10,10 inside the button, so only where the release lands decides. The button
    // is 100 by 18 from 0,0, so 99,17 is the last pixel inside, while 101,9 and 50,-1 fall outside
    // and choose nothing.
    struct Case { int index; int releaseX, releaseY; std::vector<std::string> expected; };
    const Case cases[] =
    {
        { 8,  50, 9,  { "b8", "a8" } },     // last added first, each once
        { 27, 99, 17, { "b27", "a27" } },
        { 0,  0,  0,  { "b0", "a0" } },
        { 4,  101, 9, {} },                 // released beside the button
        { 4,  50, -1, {} },                 // released above it
    };

    for (const auto& c : cases)
    {
        log.clear();
        auto& b = panel.button (c.index);
        press (b, 10, 10);
        release (b, c.releaseX, c.releaseY);
        EXPECT_TRUE (log.empty()) << "nothing before the change message arrives";
        // Listeners are called only once the pending change message is delivered, which is why the
        // log must still be empty just before this call.
        b.dispatchPendingMessages();
        EXPECT_EQ (log, c.expected) << c.index << " released at " << c.releaseX << "," << c.releaseY;
    }
}

TEST_F (CatContainerFixture, PaintsItsBackgroundAndTheVisibleCaptions)
{
    const auto image = snapshot (panel);
    // x 105 lies in the 10 px gap between the first column (0 to 100) and the second (from 110).
    EXPECT_TRUE (nearColour (image.getPixelAt (105, 10), juce::Colour (0xFF373535)));    // between columns
    // y 240 is inside the hidden index-20 button (230 to 248), so only background may show there.
    EXPECT_TRUE (nearColour (image.getPixelAt (50, 240), juce::Colour (0xFF373535)));    // hidden row of "*/*"
    // inkIn counts pixels that differ from the background inside ALL's button, so a drawn caption
    // gives more than zero.
    EXPECT_GT (inkIn (image, { 330, 276, 100, 18 }, juce::Colour (0xFF373535)), 0);       // ALL
}
