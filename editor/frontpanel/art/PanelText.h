#pragma once

#include <juce_graphics/juce_graphics.h>
#include <functional>
#include <limits>
#include <vector>

// Text on the front panel. Each text has a box on the unscaled panel and a
// design height; at scale s both are multiplied by s, the height raised to the
// smallest legible height where that is more, and the texts then placed so that
// none runs into another: a text wider than its box widens about its anchor,
// narrows to 70 % at most and else takes a shorter form; texts stacked one above
// the other move apart.
namespace PanelText
{
    enum class Align { centred, left, right };

    struct Box
    {
        const char* text;
        int x, y, width, height;
        Align align = Align::centred;
        juce::uint32 colour = 0;      // 0: the current colour
        bool growsUp = false;         // raised, it keeps its lower edge (above its control), else its upper
        float mayRise = 1.0f;         // pixels it may move up to clear another text
        bool mayFall = true;          // whether it may move down
    };

    using FontOfHeight = std::function<juce::Font (float height)>;

    // A text as it is drawn: its form, the area it is justified in and its font.
    struct Placed
    {
        juce::String text;
        juce::Rectangle<float> area;
        juce::Font font;
        juce::Justification justification = juce::Justification::centred;
        juce::uint32 colour = 0;
    };

    juce::Rectangle<int> scaledBox (const Box& box, float scale);

    // The shorter forms of a text, shortest last; none for most. An empty form
    // leaves out the second line of a two-line caption.
    std::vector<juce::String> shorterForms (const juce::String& text);

    // Places texts of one design height at scale s, all at one height (never
    // more than `tallest`), clear of each other and of the texts in `others`,
    // and a text whose box centres in one of the `sections` (scaled) inside it.
    std::vector<Placed> placeAll (const std::vector<Box>& boxes, float scale, float designHeight,
                                  const FontOfHeight& font, const std::vector<Placed>& others = {},
                                  const std::vector<juce::Rectangle<float>>& sections = {},
                                  float tallest = std::numeric_limits<float>::max());

    // Whether any two of `texts`, or one of them and one of `others`, run together.
    bool anyRunTogether (const std::vector<Placed>& texts, const std::vector<Placed>& others);

    // The pixels a placed text covers.
    juce::Rectangle<float> inkOf (const Placed& placed);

    // Whether two inks come closer than a legible distance apart.
    bool runTogether (juce::Rectangle<float> a, juce::Rectangle<float> b);

    void draw (juce::Graphics& g, const std::vector<Placed>& texts);

    constexpr float narrowest = 0.7f;
}
