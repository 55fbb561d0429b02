#pragma once

#include <juce_graphics/juce_graphics.h>
#include <functional>
#include <vector>

// Text on the front panel. Each text has a box on the unscaled panel and a
// font height; at scale s both are multiplied by s and the box truncated.
namespace PanelText
{
    enum class Align { centred, left, right };

    struct Box
    {
        const char* text;
        int x, y, width, height;
        Align align = Align::centred;
        juce::uint32 colour = 0;      // 0: the current colour
    };

    using FontOfHeight = std::function<juce::Font (float height)>;

    juce::Rectangle<int> scaledBox (const Box& box, float scale);

    // The font height for texts of one design height at scale s: the design's
    // height x s where that reads, else the smallest legible height. Texts of
    // one row share it.
    float textHeight (float scale, float designHeight);

    // Where a text of `height` pixels is drawn: its scaled box, widened about its
    // anchor to the text narrowed to 70 %, and moved apart from a text stacked
    // above or below it that the height would otherwise touch.
    juce::Rectangle<int> placedBox (const Box& box, const std::vector<Box>& boxes, float scale, float height,
                                    const juce::Font& font);

    // Draws each text at its height in its placed box, narrowed when it is
    // wider than the box (an ellipsis only when narrowing is not enough).
    void drawAll (juce::Graphics& g, const std::vector<Box>& boxes, float scale, float designHeight, const FontOfHeight& font);

    // A scale number in the current font, centred on its box.
    void drawNumber (juce::Graphics& g, const Box& box, float scale);

    constexpr float narrowest = 0.7f;
}
