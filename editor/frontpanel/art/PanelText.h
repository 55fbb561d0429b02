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

    // The font height for a text: the design's height x s where that reads,
    // raised towards the smallest legible height only as far as the text,
    // narrowed to 70 %, still fits its box and no higher than `room` (unscaled
    // units to the next text above or below) allows.
    float fittingHeight (const Box& box, float scale, float designHeight, int room, const FontOfHeight& font);

    // Unscaled distance from each box to the nearest box stacked above or
    // below it (overlapping it sideways and less than a box height away);
    // the box's own height when none is.
    std::vector<int> roomAbove (const std::vector<Box>& boxes);

    // Draws each text in its scaled box at its fitting height, narrowed when
    // it is wider than the box (an ellipsis only when narrowing is not enough).
    void drawAll (juce::Graphics& g, const std::vector<Box>& boxes, float scale, float designHeight, const FontOfHeight& font);
    void drawAll (juce::Graphics& g, const std::vector<Box>& boxes, const std::vector<int>& rooms, float scale,
                  float designHeight, const FontOfHeight& font);

    // A scale number at the design's height, centred on its box: "10" is
    // wider than its box and would otherwise become an ellipsis.
    void drawNumber (juce::Graphics& g, const Box& box, float scale);

    constexpr float narrowest = 0.7f;
}
