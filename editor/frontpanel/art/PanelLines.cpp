#include "editor/frontpanel/art/PanelLines.h"
#include "editor/frontpanel/art/PanelText.h"
#include "editor/frontpanel/art/PanelCaptions.h"
#include "editor/frontpanel/art/PanelCovers.h"
#include "controls/look/Fonts.h"
#include "controls/parameters/Scaled.h"

#include <algorithm>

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

    constexpr float height0to10 = 11.0f, height1to4 = 10.0f, captionHeight = 9.0f;

    // A number centred on its scaled box, the box widened to the number: a box
    // narrower than the text would drop its last digit.
    PanelText::Placed placedNumber (const PanelText::Box& box, float s, float designHeight)
    {
        const auto font = Fonts::arialBlack (Scaled::legibleTextHeight (designHeight, s));
        const auto r = PanelText::scaledBox (box, s).toFloat();
        const auto width = std::max (r.getWidth(), std::ceil (font.getStringWidthFloat (box.text)) + 2.0f);
        return { box.text, r.withSizeKeepingCentre (width, std::max (r.getHeight(), font.getHeight())), font };
    }

    // All eleven, or only 0, 5 and 10 with 0 and 10 beside the dial (where 2
    // and 8 stand), clear of the value and the caption below the knob.
    std::vector<PanelText::Placed> numbersAround (int a, int b, float s, bool all)
    {
        std::vector<PanelText::Placed> numbers;

        const auto add = [&] (const char* text, const Mark& at)
        {
            numbers.push_back (placedNumber ({ text, a + at.dx, b + at.dy, 11, 16 }, s, height0to10));
        };

        if (! all)
        {
            add ("0", marks0to10[2]);
            add ("5", marks0to10[5]);
            add ("10", marks0to10[8]);
            return numbers;
        }

        for (const auto& m : marks0to10)
            add (m.text, m);

        return numbers;
    }

    // A number level with a caption at its side keeps two pixels from it,
    // moving away by the half pixels it lacks.
    void keepBesideApart (std::vector<PanelText::Placed>& numbers, const std::vector<juce::Rectangle<float>>& captionInks)
    {
        constexpr float apart = 2.0f;

        for (auto& n : numbers)
        {
            auto ink = PanelText::inkOf (n);

            for (const auto& caption : captionInks)
            {
                if (ink.getBottom() + 1.0f <= caption.getY() || caption.getBottom() + 1.0f <= ink.getY())
                    continue;

                const auto gap = std::max (caption.getX() - ink.getRight(), ink.getX() - caption.getRight());

                if (gap >= apart || gap < 0.0f)
                    continue;

                const auto by = std::ceil ((apart - gap) * 2.0f) / 2.0f;
                const auto dx = ink.getCentreX() < caption.getCentreX() ? -by : by;
                n.area.translate (dx, 0.0f);
                ink.translate (dx, 0.0f);
            }
        }
    }

    // A number on a knob's picture or on another picture, or out over its
    // section's outline, moves sideways, away from the nearest knob's centre,
    // as far as it must and clear of the captions and the other numbers; one
    // that finds no room nearby is left out.
    std::vector<PanelText::Placed> clearOfPictures (const std::vector<PanelText::Placed>& numbers,
                                                    const std::vector<juce::Rectangle<float>>& captionInks, float s)
    {
        constexpr float step = 0.5f;
        const auto farthest = 2.0f + 4.0f * s;
        const PanelCovers::KnobPictures knobs (s);
        const auto pictures = PanelCovers::picturesAt (s, 0);
        const auto rooms = PanelArt::sectionRooms (s);
        std::vector<juce::Rectangle<float>> inks;

        for (const auto& n : numbers)
            inks.push_back (PanelText::inkOf (n));

        const auto onPicture = [&] (juce::Rectangle<float> ink)
        {
            // Over a line: near an outline, not inside it.
            const auto onLine = std::any_of (rooms.begin(), rooms.end(), [&] (const auto& r)
                                             { return ink.intersects (r.outline.expanded (s + 1.25f)) && ! r.contains (ink); });
            return PanelText::touchesCover (ink, pictures) || knobs.cover (ink) || onLine;
        };
        const auto crowds = [&] (size_t i, juce::Rectangle<float> ink)
        {
            for (size_t j = 0; j < inks.size(); ++j)
                if (j != i && PanelText::runTogether (ink, inks[j]))
                    return true;

            return std::any_of (captionInks.begin(), captionInks.end(), [&] (auto c) { return PanelText::runTogether (ink, c); });
        };

        std::vector<PanelText::Placed> kept;

        for (size_t i = 0; i < numbers.size(); ++i)
        {
            auto number = numbers[i];

            if (onPicture (inks[i]))
            {
                const auto away = inks[i].getCentreX() < knobs.nearestCentre (inks[i].getCentre()).x ? -1.0f : 1.0f;
                auto by = step;

                while (by <= farthest && (onPicture (inks[i].translated (away * by, 0.0f)) || crowds (i, inks[i].translated (away * by, 0.0f))))
                    by += step;

                if (by > farthest)
                {
                    inks[i] = {};
                    continue;
                }

                number.area.translate (away * by, 0.0f);
                inks[i] = inks[i].translated (away * by, 0.0f);
            }

            kept.push_back (number);
        }

        return kept;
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
    paintWaveforms (g, s);
    g.setColour (juce::Colours::white);
    PanelText::draw (g, scaleNumberTexts (s, captionTexts (s)));
}

void PanelArt::paintWaveforms (juce::Graphics& g, float s)
{
    g.setColour (juce::Colour (0xffe0e0e0));

    for (const auto& points : waveforms)
        g.strokePath (pathOf (points, s), juce::PathStrokeType (waveformStroke));
}

std::vector<juce::Rectangle<float>> PanelArt::waveformAreas (float s)
{
    std::vector<juce::Rectangle<float>> areas;

    for (const auto& points : waveforms)
    {
        juce::Path stroked;
        juce::PathStrokeType (waveformStroke).createStrokedPath (stroked, pathOf (points, s));
        areas.push_back (stroked.getBounds());
    }

    return areas;
}

std::vector<PanelText::Placed> PanelArt::scaleNumberTexts (float s, const std::vector<PanelText::Placed>& captions)
{
    // Numbers raised to a legible height that crowd each other: only 0, 5 and 10.
    const auto all = ! PanelText::anyRunTogether (numbersAround (0, 0, s, true), {});
    std::vector<PanelText::Placed> candidates;

    for (const auto& o : knobScaleOrigins)
    {
        const auto around = numbersAround (o.a, o.b, s, all);
        candidates.insert (candidates.end(), around.begin(), around.end());
    }

    for (const auto& m : marks1to4)
        candidates.push_back (placedNumber ({ m.text, m.dx, m.dy - 7, 11, 15 }, s, height1to4));

    // A number that a raised caption leaves no room for is left out; as
    // designed, captions stand as they are and numbers beside them move aside.
    std::vector<juce::Rectangle<float>> captionInks;
    const auto captionsRaised = Scaled::legibleTextHeight (captionHeight, s) > captionHeight * s;

    for (const auto& c : captions)
        if (captionsRaised)
            captionInks.push_back (PanelText::inkOf (c));

    std::vector<PanelText::Placed> numbers;

    if (captionInks.empty())
    {
        for (const auto& c : captions)
            captionInks.push_back (PanelText::inkOf (c));

        keepBesideApart (candidates, captionInks);
        return clearOfPictures (candidates, captionInks, s);
    }

    for (const auto& n : candidates)
    {
        const auto ink = PanelText::inkOf (n);
        const auto crowded = std::any_of (captionInks.begin(), captionInks.end(),
                                          [&] (auto c) { return PanelText::runTogether (ink, c); });

        if (! crowded)
            numbers.push_back (n);
    }

    return clearOfPictures (numbers, captionInks, s);
}

void PanelArt::paintScale1to4 (juce::Graphics& g, float s)
{
    // Centred where a box one unit high at (x, y) centres it, but 15 units
    // high: a one-unit box is 0 pixels high below scale 1 and shows nothing.
    for (const auto& m : marks1to4)
        PanelText::draw (g, { placedNumber ({ m.text, m.dx, m.dy - 7, 11, 15 }, s, height1to4) });
}
