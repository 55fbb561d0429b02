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
        float mayFall = 1000.0f;      // pixels it may move down
        bool mayCrossLowerLine = false; // may sit on its section's lower line where nothing else leaves it room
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

    // The inside of a section's outline, up to where its line begins, with
    // its rounded corners: a text whose box centres in the outline stays in
    // it, half a pixel from the pixels the line covers by a quarter or more.
    struct Room
    {
        Room (juce::Rectangle<float> r, float cornerRadius = 0.0f) : Room (r, r, cornerRadius) {}
        Room (juce::Rectangle<float> outlineArea, juce::Rectangle<float> r, float cornerRadius)
            : outline (outlineArea), area (r), corner (cornerRadius) {}

        bool contains (juce::Rectangle<float> ink) const;

        // Where an ink may lie, the corners aside.
        juce::Rectangle<float> inkArea() const;

        juce::Rectangle<float> outline, area;
        float corner;
    };

    juce::Rectangle<int> scaledBox (const Box& box, float scale);

    // The shorter forms of a text, shortest last; none for most. An empty form
    // leaves out the second line of a two-line caption.
    std::vector<juce::String> shorterForms (const juce::String& text);

    // Places texts of one design height at scale s, all at one height (never
    // more than `tallest`), clear of each other, of the texts in `others` and
    // of the `covers` (areas drawn over or beside them), and a text whose box
    // centres in one of the `sections` inside it.
    std::vector<Placed> placeAll (const std::vector<Box>& boxes, float scale, float designHeight,
                                  const FontOfHeight& font, const std::vector<Placed>& others = {},
                                  const std::vector<Room>& sections = {},
                                  float tallest = std::numeric_limits<float>::max(),
                                  const std::vector<juce::Rectangle<float>>& covers = {});

    // Whether any two of `texts`, or one of them and one of `others`, run together.
    bool anyRunTogether (const std::vector<Placed>& texts, const std::vector<Placed>& others);

    // The pixels a placed text covers.
    juce::Rectangle<float> inkOf (const Placed& placed);

    // Whether two inks come closer than a legible distance apart.
    bool runTogether (juce::Rectangle<float> a, juce::Rectangle<float> b);

    // Whether an ink, or the half pixel around it, comes onto a pixel that
    // one of the covers covers by a quarter or more.
    bool touchesCover (juce::Rectangle<float> ink, const std::vector<juce::Rectangle<float>>& covers);

    // The whole pixels from half a pixel before `from` to half a pixel after `to`.
    juce::Range<int> pixelsNear (float from, float to);

    void draw (juce::Graphics& g, const std::vector<Placed>& texts);

    constexpr float narrowest = 0.7f;
}
