/*
 * Each test clears the saved settings, builds a fresh VoxletAudioProcessor and writes a 128-byte
 * edit buffer into its device model. An EditBar built on that processor is then checked for its
 * display texts, its envelope graph stages and its parts' bounds. It is also checked for where the
 * model badge goes as the width and the envelope panel's visibility change. The panel model
 * preference is set before a bar is built, because the badge picture is fixed when the bar is
 * constructed.
 */
#include <gtest/gtest.h>

#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "editor/editbar/EditBar.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "tests/support/SettingsFolder.h"

// The edit bar's display texts from the edit buffer, its envelope graphs from
// the envelope bytes, and where the model badge goes.
namespace
{
// Owns the processor, so each test starts from a device model with default preferences and no
// program from another test.
struct EditBarTest : ::testing::Test
{
    // Starts from all zeros, copies the name bytes from offset 65 and puts the category at 93.
    // Bytes 43 to 50 get 10*i+5: byte 43 is 5, 44 is 15, up to 50, which is 75. The graphs test
    // reads these back as stages.
    void setEditBuffer (const std::vector<juce::uint8>& name, int category)
    {
        ByteArray buffer (128, 0);

        for (size_t i = 0; i < name.size(); ++i)
            buffer[65 + i] = name[i];

        buffer[93] = (juce::uint8) category;

        for (int i = 0; i < 8; ++i)
            buffer[(size_t) (43 + i)] = (juce::uint8) (10 * i + 5);

        device().programGroup->setEditBuffer (buffer);
    }

    MidiCntrState& device() { return processor.deviceModel; }

    // Each test from the default preferences (another may have saved a model).
    const bool settingsCleared = [] { TestSettings::clear(); return true; }();
    // Declared after settingsCleared, so the clearing lambda runs before the processor is
    // constructed, because members initialize in declaration order.
    VoxletAudioProcessor processor;
};

// Copies the characters without the terminating zero, so the name fills only as many buffer bytes
// as the text has.
std::vector<juce::uint8> bytesOf (const char* text)
{
    return { text, text + std::strlen (text) };
}
}

TEST_F (EditBarTest, DisplayShowsPlaceNameAndCategoryOfTheCurrentProgram)
{
    const struct
    {
        int group, program;
        std::vector<juce::uint8> name;
        int category;
        const char *location, *shownName, *categoryText;
    } cases[]
    {
        { 0, 0,  bytesOf ("Init Program    "), 0,   "U: 1  1  1", "Init Program", "- Not Assigned -" },
        { 9, 39, bytesOf ("Brass"),             19,  "F:5  5  8",  "Brass",        "User 4" },
        { 4, 9,  { 'A', 'B', 0, 'C', 'D' },     1,   "U: 5  2  2", "AB CD",        "Keys" },      // a zero byte is a blank
        { 5, 8,  { 'X', 7, 127, 200, 'Y' },     20,  "F:1  2  1",  "X   Y",        "*/*" },       // so is any byte outside 32-126
        { 2, 13, bytesOf ("Lead"),              255, "U: 3  2  6", "Lead",         "*/*" },
    };

    EditBar bar (&processor);

    // One bar serves every case, so refreshDisplay is called after each change of group, program
    // and buffer.
    for (const auto& c : cases)
    {
        device().currentGroup = c.group;
        device().currentProgram = c.program;
        setEditBuffer (c.name, c.category);
        bar.refreshDisplay();

        const auto& display = *bar.getDisplay();
        EXPECT_EQ (display.getLocationText(), juce::String (c.location));
        EXPECT_EQ (display.getNameText(), juce::String (c.shownName));
        EXPECT_EQ (display.getCategory(), c.category);
        EXPECT_EQ (display.getCategoryText(), juce::String (c.categoryText));
    }
}

TEST_F (EditBarTest, GraphsTakeTheirStagesFromTheEnvelopeBytes)
{
    setEditBuffer (bytesOf ("Pad"), 3);
    EditBar bar (&processor);
    auto& panel = *bar.getEnvPanel();
    // Called directly, so the stages come from the buffer written before the bar was built.
    panel.refreshFromProgram();

    const auto* filter = panel.getFilterGraph();
    const auto* amplifier = panel.getAmplifierGraph();
    EXPECT_EQ (filter->section, 12);
    EXPECT_EQ (amplifier->section, 3);
    EXPECT_EQ (filter->getStages(), (EnvelopeStages { 5, 25, 45, 65 }));      // bytes 43, 45, 47, 49
    EXPECT_EQ (amplifier->getStages(), (EnvelopeStages { 15, 35, 55, 75 }));  // bytes 44, 46, 48, 50
    // The second corner lies 15 units of attack to the right of x = 5: 5 + 15 * 0.45669 ≈ 11.85.
    EXPECT_NEAR (amplifier->getCorners()[1].x, 5.0f + 15 * 0.45669f, 0.001f);
}

TEST_F (EditBarTest, PartsSitWhereTheBarPutsThemWithTheEnvelopePanelHidden)
{
    EditBar bar (&processor);
    // A freshly built bar, with no setSize called, before any layout for another width.
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 0, 1024, 100));
    EXPECT_EQ (bar.getDisplay()->getBounds(), juce::Rectangle<int> (16, 24, 200, 48));
    EXPECT_EQ (bar.getEnvelopesButton()->getBounds(), juce::Rectangle<int> (100, 80, 86, 16));
    EXPECT_EQ (bar.getEnvelopesButton()->getText(), "ENVELOPES");
    EXPECT_EQ (bar.getEnvelopesButton()->getId(), 818);
    EXPECT_EQ (bar.getEnvPanel()->getBounds(), juce::Rectangle<int> (220, 4, 500, 100));
    EXPECT_FALSE (bar.getEnvPanel()->isVisible());
    EXPECT_EQ (bar.getEnvPanel()->getFilterGraph()->getBounds(), juce::Rectangle<int> (40, 18, 202, 76));
    EXPECT_EQ (bar.getEnvPanel()->getAmplifierGraph()->getBounds(), juce::Rectangle<int> (280, 18, 202, 76));
}

TEST_F (EditBarTest, BadgeKeepsClearOfTheDisplayAndTheOpenEnvelopePanelInsideTheBar)
{
    const juce::Rectangle<int> none;
    // An empty rectangle means no badge at that width. The width and the open flag go into the
    // failure message of each case.
    const struct { int width; bool envelopesOpen; juce::Rectangle<int> badge; } cases[]
    {
        { 1000, false, { 680, 20, 300, 60 } }, { 454, false, { 154, 20, 300, 60 } }, { 1000, true, { 700, 20, 300, 60 } },
        { 2426, true, { 2106, 20, 300, 60 } }, { 1040, true, { 720, 20, 300, 60 } }, { 1020, true, { 720, 20, 300, 60 } },
        { 1019, true, { 719, 20, 300, 60 } },
        { 454, true, none },        // the envelope panel takes the whole room right of the display
        { 800, true, none },        // the name would lie over the amplifier graph
    };

    EditBar bar (&processor);

    for (const auto& c : cases)
    {
        // The bar is reused, so each case sets both width and visibility before asking for the
        // badge bounds.
        bar.setSize (c.width, 100);
        bar.getEnvPanel()->setVisible (c.envelopesOpen);
        EXPECT_EQ (bar.modelBadgeBounds(), c.badge) << c.width << (c.envelopesOpen ? " open" : "");
    }
}

// At every width, with the envelopes shown or not, for either model: the display,
// both graphs and the badge's name lie inside the bar and on none of each other;
// the graphs are drawn at least half size under captions that fit, and the
// badge, where there is room for it only smaller, at least half size.
TEST_F (EditBarTest, PartsKeepApartAndInsideTheBarAtEveryWidth)
{
    const int widths[] = { 454, 500, 560, 640, 720, 800, 1000, 1040, 2426 };

    for (const int model : { 0, 1 })
    {
        // Set before the bar is built, since the bar takes its model when constructed.
        device().setPreferenceInt (PreferencesLayout::panelModel, model);
        EditBar bar (&processor);
        auto& panel = *bar.getEnvPanel();

        for (const auto width : widths)
        {
            for (const bool open : { false, true })
            {
                bar.setSize (width, EditBar::barHeight);
                panel.setVisible (open);
                const auto where = juce::String (width) + (open ? " with envelopes" : "") + " model " + juce::String (model);

                std::vector<std::pair<juce::String, juce::Rectangle<float>>> parts { { "display", bar.getDisplay()->getBounds().toFloat() } };

                if (open)
                {
                    for (auto* graph : { panel.getFilterGraph(), panel.getAmplifierGraph() })
                    {
                        // Graph bounds are mapped into the bar's coordinates, so the display, the
                        // graphs and the badge are all compared in one space.
                        const auto shown = bar.getLocalArea (graph, graph->getLocalBounds().toFloat());
                        parts.push_back ({ graph == panel.getFilterGraph() ? "filter graph" : "amplifier graph", shown });
                        EXPECT_GE (shown.getWidth(), 0.5f * (float) EnvPanel::graphWidth) << where;

                        const auto caption = bar.getLocalArea (&panel, panel.captionArea (*graph).toFloat());
                        EXPECT_GE (caption.getY(), 0.0f) << where;
                        // A caption must end at or above its graph's top; the half pixel allows
                        // for float rounding.
                        EXPECT_LE (caption.getBottom(), shown.getY() + 0.5f) << where;
                        EXPECT_GE (panel.captionTextHeight(), 9.0f) << where;
                    }

                    const auto font = Fonts::arial (panel.captionTextHeight(), juce::Font::bold);
                    // The longer caption, at the panel's caption height and narrowed to 85
                    // percent, must still fit the width of the amplifier's caption area.
                    EXPECT_LE (0.85f * font.getStringWidthFloat ("AMPLIFIER  ENVELOPE"),
                               (float) panel.captionArea (*panel.getAmplifierGraph()).getWidth()) << where;
                }

                const auto badge = bar.modelBadgeBounds();

                // The badge's ink bounds join the overlap check only when a badge is placed at
                // all.
                if (! badge.isEmpty())
                {
                    parts.push_back ({ "badge's name", bar.modelBadgeInkBounds().toFloat() });
                    EXPECT_GE (badge.getWidth(), EditBar::badgeWidth / 2) << where;
                }

                // As designed where there is room: the badge at its own size.
                if (width >= 1000 || (! open && model == 0))
                {
                    // Below width 1000, only the closed bar for model 0 must keep the full badge
                    // width. The other cases may shrink the badge to half.
                    EXPECT_EQ (badge.getWidth(), EditBar::badgeWidth) << where;
                }

                // Each part must lie inside the bar, and each pair is tested once. With four parts
                // that makes six pairs.
                for (size_t i = 0; i < parts.size(); ++i)
                {
                    EXPECT_TRUE (bar.getLocalBounds().toFloat().contains (parts[i].second))
                        << where << ": " << parts[i].first << " at " << parts[i].second.toString();

                    for (size_t j = i + 1; j < parts.size(); ++j)
                        EXPECT_FALSE (parts[i].second.intersects (parts[j].second))
                            << where << ": " << parts[i].first << " on " << parts[j].first;
                }
            }
        }
    }
}

TEST_F (EditBarTest, BadgeFollowsTheModelChosenBeforeTheBarWasBuilt)
{
    device().setPreferenceInt (PreferencesLayout::panelModel, 1);
    EditBar tenBar (&processor);
    device().setPreferenceInt (PreferencesLayout::panelModel, 0);
    EditBar fiveBar (&processor);

    // tenBar keeps the model-10 picture although the preference was switched back before fiveBar
    // was built.
    EXPECT_TRUE (tenBar.modelBadge == Pictures::get (PictureId::modelBadge10));
    EXPECT_TRUE (fiveBar.modelBadge == Pictures::get (PictureId::modelBadge5));
}
