#include <gtest/gtest.h>

#include "editor/frontpanel/art/PanelCaptions.h"
#include "editor/frontpanel/art/PanelLines.h"
#include "editor/frontpanel/art/PanelText.h"
#include "support/GlyphHeights.h"

// The smallest text the front panel's art draws, at each scale the editor allows.
namespace
{
    template <typename Paint>
    GlyphHeights::Drawn drawnBy (float scale, Paint&& paint)
    {
        juce::Image image (juce::Image::ARGB, (int) (1764 * scale) + 1, (int) (330 * scale) + 1, true);
        GlyphHeights heights (image);
        juce::Graphics g (heights);
        paint (g, scale);
        return { heights.smallest, heights.glyphs };
    }
}

TEST (PanelTextFloor, SmallestTextAtEachScale)
{
    struct Case { float scale; float captions, numbers; };

    // Captions and global labels (design 9 and 8), scale numbers (10 and 11).
    const Case cases[] =
    {
        { 1.0f,  8.0f, 10.0f },
        { 0.7f,  7.0f,  7.0f },
        { 0.5f,  7.0f,  7.0f },
        { 0.38f, 7.0f,  7.0f },
    };

    for (const auto& c : cases)
    {
        const auto captions = drawnBy (c.scale, PanelArt::paintPanelCaptions);
        const auto numbers = drawnBy (c.scale, PanelArt::paintPanelLines);
        EXPECT_GT (captions.glyphs, 500) << c.scale;
        EXPECT_GT (numbers.glyphs, 300) << c.scale;
        EXPECT_FLOAT_EQ (captions.smallest, c.captions) << c.scale;
        EXPECT_FLOAT_EQ (numbers.smallest, c.numbers) << c.scale;
    }
}

TEST (PanelTextFloor, StackedTextsMoveApartAndLongTextsWiden)
{
    using PanelText::Box;
    const std::vector<Box> boxes = { { "GROUP", 730, 283, 57, 16 }, { "SELECT", 730, 293, 57, 16 },
                                     { "PROGRAM SELECT", 1070, 293, 79, 16 } };
    const auto font = juce::Font (7.0f, juce::Font::bold);

    // At 0.38 the rows are 3.8 px apart: 7 px texts are pushed to 8 px apart.
    const auto upper = PanelText::placedBox (boxes[0], boxes, 0.38f, 7.0f, font);
    const auto lower = PanelText::placedBox (boxes[1], boxes, 0.38f, 7.0f, font);
    EXPECT_GE (lower.getCentreY() - upper.getCentreY(), 7);
    EXPECT_GE (upper.getHeight(), 7);

    // A caption wider than its box widens about its centre.
    const auto wide = PanelText::placedBox (boxes[2], boxes, 0.38f, 7.0f, font);
    EXPECT_GE ((float) wide.getWidth(), font.getStringWidthFloat ("PROGRAM SELECT") * 0.7f);
    EXPECT_NEAR ((float) wide.getCentreX(), (1070.0f + 79.0f / 2.0f) * 0.38f, 1.0f);

    // At scale 1 the boxes stay where the design puts them.
    EXPECT_EQ (PanelText::placedBox (boxes[0], boxes, 1.0f, 9.0f, font), juce::Rectangle<int> (730, 283, 57, 16));
}
