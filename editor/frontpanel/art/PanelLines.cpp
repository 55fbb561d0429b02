#include "editor/frontpanel/art/PanelLines.h"
#include "editor/frontpanel/art/PanelText.h"
#include "controls/look/Fonts.h"

#include <vector>

namespace
{
    using Polyline = std::vector<juce::Point<float>>;

    // The first sawtooth, triangle and pulse are drawn twice, as on the instrument's panel art.
    const std::vector<Polyline> waveforms =
    {
        { { 213, 144 }, { 221, 135 }, { 221, 144 } },
        { { 561, 144 }, { 569, 135 }, { 569, 144 } },
        { { 477, 48 }, { 485, 39 }, { 485, 48 } },
        { { 213, 144 }, { 221, 135 }, { 221, 144 } },
        { { 257, 144 }, { 265, 135 }, { 272, 144 } },
        { { 605, 144 }, { 613, 135 }, { 620, 144 } },
        { { 257, 144 }, { 265, 135 }, { 272, 144 } },
        { { 305, 144 }, { 308, 144 }, { 308, 135 }, { 317, 135 }, { 317, 144 }, { 320, 144 } },
        { { 653, 144 }, { 656, 144 }, { 656, 135 }, { 665, 135 }, { 665, 144 }, { 668, 144 } },
        { { 521, 48 }, { 524, 48 }, { 524, 39 }, { 533, 39 }, { 533, 48 }, { 536, 48 } },
        { { 305, 144 }, { 308, 144 }, { 308, 135 }, { 317, 135 }, { 317, 144 }, { 320, 144 } },
    };

    struct Origin { int a, b; };

    constexpr Origin knobScaleOrigins[] =
    {
        { 0, 0 }, { 84, 0 }, { 348, 0 }, { 540, 0 }, { 708, 0 }, { 792, 0 }, { 876, 0 }, { 1044, 0 }, { 1128, 0 },
        { 1212, 0 }, { 0, 96 }, { 84, 96 }, { 348, 96 }, { 432, 96 }, { 672, 96 }, { 1002, 96 }, { 1086, 96 },
        { 1170, 96 }, { 1254, 96 }, { 1380, 96 }, { 1464, 96 }, { 1548, 96 }, { 1632, 96 }, { 0, 192 }, { 348, 192 },
    };

    struct Mark { const char* text; int dx, dy; };

    constexpr Mark marks0to10[] =
    {
        { "0", 40, 90 }, { "1", 29, 79 }, { "2", 25, 64 }, { "3", 29, 49 }, { "4", 40, 37 }, { "5", 55, 34 },
        { "6", 71, 38 }, { "7", 81, 49 }, { "8", 85, 64 }, { "9", 81, 79 }, { "10", 70, 90 },
    };

    constexpr Mark marks1to4[] = { { "1", 952, 186 }, { "2", 960, 141 }, { "3", 914, 141 }, { "4", 922, 186 } };

    // Unlike the other texts the scale numbers keep the design's height: they
    // sit closer together than any legible font would allow.
    juce::Font numberFont (float designHeight, float s)
    {
        return Fonts::arialBlack (designHeight * s);
    }

    juce::Path pathOf (const Polyline& points, float s)
    {
        juce::Path path;
        path.startNewSubPath (points.front() * s);

        for (size_t i = 1; i < points.size(); ++i)
            path.lineTo (points[i] * s);

        return path;
    }
}

void PanelArt::paintPanelLines (juce::Graphics& g, float s)
{
    g.setColour (juce::Colour (0xffe0e0e0));

    for (const auto& points : waveforms)
        g.strokePath (pathOf (points, s), juce::PathStrokeType (waveformStroke));

    g.setColour (juce::Colours::white);

    for (const auto& o : knobScaleOrigins)
        paintScale0to10 (g, s, o.a, o.b);

    paintScale1to4 (g, s);
}

void PanelArt::paintScale0to10 (juce::Graphics& g, float s, int a, int b)
{
    g.setFont (numberFont (11.0f, s));

    for (const auto& m : marks0to10)
        PanelText::drawNumber (g, { m.text, a + m.dx, b + m.dy, 11, 16 }, s);
}

void PanelArt::paintScale1to4 (juce::Graphics& g, float s)
{
    g.setFont (numberFont (10.0f, s));

    // Centred where a box one unit high at (x, y) centres it, but 15 units
    // high: a one-unit box is 0 pixels high below scale 1 and shows nothing.
    for (const auto& m : marks1to4)
        PanelText::drawNumber (g, { m.text, m.dx, m.dy - 7, 11, 15 }, s);
}
