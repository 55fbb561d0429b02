#include "editor/frontpanel/art/PanelCaptions.h"
#include "editor/frontpanel/art/PanelText.h"
#include "editor/frontpanel/art/PanelCovers.h"
#include "controls/look/Fonts.h"
#include "controls/parameters/Scaled.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <set>

namespace
{
    using PanelText::Align;
    using PanelText::Box;

    struct Rect { int x, y, width, height; };

    const juce::Colour background (0xff202124);
    const juce::Colour outline (0xffbbbbbb);
    const juce::Colour divider (0xffe6e2e2);

    constexpr Rect sectionOutlines[] =
    {
        { 20, 31, 316, 88 }, { 20, 127, 316, 88 }, { 20, 223, 316, 88 }, { 368, 31, 327, 88 }, { 368, 127, 508, 88 },
        { 727, 31, 251, 88 }, { 1010, 31, 358, 184 }, { 1400, 127, 333, 88 }, { 548, 223, 819, 88 },
    };

    // Gaps in the outlines behind the titles.
    constexpr Rect titleGaps[] =
    {
        { 149, 24, 58, 10 }, { 160, 122, 35, 10 }, { 148, 216, 61, 10 }, { 494, 24, 74, 10 }, { 586, 122, 71, 10 },
        { 832, 24, 42, 10 }, { 1168, 24, 41, 10 }, { 1539, 122, 54, 10 }, { 918, 216, 75, 10 },
    };

    constexpr Box titles[] =
    {
        { "POLY MODE", 21, 22, 313, 16 }, { "L F O", 21, 118, 313, 16 }, { "WHEEL MOD", 21, 214, 313, 16 },
        { "OSCILLATOR A", 368, 22, 326, 16 }, { "OSCILLATOR B", 368, 118, 506, 16 }, { "MIXER", 727, 22, 249, 16 },
        { "PROGRAMMER", 548, 214, 816, 16 }, { "FILTER", 1010, 22, 356, 16 }, { "AMPLIFIER", 1400, 118, 331, 16 },
    };

    // Where the global labels' two rows do not fit below the programmer's
    // outline, the upper row moves onto it and the title aside, to the part of
    // the outline left of the labels, with its gap.
    constexpr size_t programmerTitle = 6, programmerGap = 8;
    constexpr Box programmerTitleAside { "PROGRAMMER", 548, 214, 380, 16 };
    constexpr Rect programmerGapAside { 700, 216, 75, 10 };
    constexpr Rect programmerOutline { 548, 223, 819, 88 };

    // The labels then lie between the outlines above (to 215) and the buttons'
    // frames (from 245); where that is too little, the buttons' tops come down.
    constexpr Rect labelBand { 548, 216, 819, 29 };
    constexpr int mostButtonsDrop = 10;

    constexpr Box captions[] =
    {
        { "FREQ A", 199, 38, 34, 16 }, { "PW A", 248, 38, 34, 16 }, { "FILTER", 297, 38, 34, 16 },
        { "FLT", 1654, 41, 34, 16, Align::right }, { "LFO", 1696, 41, 34, 16, Align::left },
        { "FLT", 1571, 41, 34, 16, Align::right }, { "LFO", 1611, 41, 34, 16, Align::left },
        { "FILT ENV", 83, 91, 41, 16, Align::left }, { "OSC A", 167, 91, 41, 16, Align::left },
        { "SOURCE AMOUNT", 70, 101, 67, 16 }, { "FREQUENCY", 379, 101, 59, 16 }, { "FREQUENCY", 378, 197, 59, 16 },
        { "SHAPE", 483, 91, 41, 16 }, { "PULSE WIDTH", 571, 101, 59, 16 }, { "SYNC", 653, 91, 41, 16 },
        { "OSC A", 739, 101, 59, 16 }, { "OSC B", 823, 101, 59, 16 }, { "NOISE", 907, 101, 59, 16 },
        { "REV", 1012, 91, 41, 16 }, { "HALF", 1307, 41, 34, 16, Align::right }, { "FULL", 1345, 41, 34, 16, Align::left },
        { "1/2", 995, 41, 34, 16, Align::right }, { "3", 1039, 41, 34, 16, Align::left }, { "KEYBOARD", 1324, 91, 41, 16 },
        { "FREQUENCY", 115, 197, 59, 16 }, { "INITIAL AMOUNT", 26, 197, 69, 16 }, { "SHAPE", 244, 187, 41, 16 },
        { "FINE", 463, 197, 59, 16 }, { "SHAPE", 592, 187, 41, 16 }, { "PULSE WIDTH", 703, 197, 59, 16 },
        { "LO FREQ", 784, 187, 41, 16 }, { "KEYBOARD", 830, 187, 41, 16 }, { "VINTAGE", 913, 197, 59, 16 },
        { "CUTOFF", 1074, 101, 59, 16 }, { "ATTACH", 1033, 197, 59, 16 }, { "DECAY", 1117, 197, 59, 16 },
        { "RESONANCE", 1159, 101, 59, 16 }, { "SUSTAIN", 1201, 197, 59, 16 }, { "RELEASE", 1285, 197, 59, 16 },
        { "ENVELOPE AMOUNT", 1234, 101, 79, 16 }, { "ATTACH", 1411, 197, 59, 16 }, { "DECAY", 1495, 197, 59, 16 },
        { "SUSTAIN", 1579, 197, 59, 16 }, { "RELEASE", 1663, 197, 59, 16 }, { "VELOCITY", 1587, 91, 41, 16 },
        { "AFTERTOUCH", 1661, 91, 63, 16 }, { "SOURCE MIX", 25, 293, 69, 16 }, { "LFO", 24, 283, 41, 16, Align::left },
        { "NOISE", 83, 283, 41, 16, Align::left }, { "DESTINATION", 189, 283, 55, 16 }, { "FREQ A", 103, 230, 34, 16 },
        { "FREQ B", 151, 230, 34, 16 }, { "PW B", 248, 230, 34, 16 }, { "FILTER", 295, 230, 34, 16 },
        { "PW A", 200, 230, 34, 16 }, { "GLIDE RATE", 380, 293, 57, 16 }, { "UNISON", 460, 283, 57, 16 },
        { "PRESET", 540, 283, 57, 16 }, { "RECORD", 613, 283, 57, 16 }, { "FACTORY", 684, 283, 57, 16 },
        { "GROUP", 730, 283, 57, 16 }, { "BANK", 776, 283, 57, 16 }, { "SELECT", 730, 293, 57, 16 },
        { "SELECT", 776, 293, 57, 16 }, { "GROUP|BANK|PRGM", 829, 283, 95, 16 }, { "PROGRAM SELECT", 1070, 293, 79, 16 },
        { "GLOBALS", 1323, 283, 43, 16 }, { "RELEASE", 1419, 283, 43, 16 }, { "VOLUME", 1545, 293, 43, 16 },
    };

    constexpr Box programmerNumbers[] =
    {
        { "1", 939, 283, 20, 16 }, { "2", 985, 283, 20, 16 }, { "3", 1032, 283, 20, 16 }, { "4", 1077, 283, 20, 16 },
        { "5", 1124, 283, 20, 16 }, { "6", 1170, 283, 20, 16 }, { "7", 1217, 283, 20, 16 }, { "8", 1263, 283, 20, 16 },
    };

    constexpr juce::uint32 grey = 0xffbbbbbb, white = 0xffffffff;
    constexpr auto centred = Align::centred;

    constexpr Box globalLabels[] =
    {
        { "MIDI Out", 1205, 222, 43, 16, centred, grey }, { "Local Cntr", 1250, 222, 43, 16, centred, grey },
        { "MIDI SysEx", 1159, 222, 43, 16, centred, grey }, { "MIDI Control", 1112, 222, 43, 16, centred, grey },
        { "Param Rec", 1066, 222, 43, 16, centred, white }, { "Param Xmit", 1020, 222, 43, 16, centred, white },
        { "MIDI Channel", 973, 222, 43, 16, centred, white }, { "Transpose", 928, 222, 43, 16, centred, white },
        { "Prg Dump", 1206, 232, 43, 16, centred, white }, { "AT Responce", 1158, 232, 43, 16, centred, white },
        { "Vel Responce", 1111, 232, 43, 16, centred, white }, { "Alt Tuning", 1065, 232, 43, 16, centred, white },
        { "Pedal Mode", 1019, 232, 43, 16, centred, white }, { "Sustain/Release", 967, 232, 54, 16, centred, white },
        { "Pot Mode", 927, 232, 43, 16, centred, white }, { "Dec/ -", 738, 232, 43, 16, centred, white },
        { "Inc/ +", 782, 232, 43, 16, centred, white },
    };

    constexpr Rect dividers[] =
    {
        { 218, 195, 30, 1 }, { 122, 291, 67, 1 }, { 244, 291, 67, 1 }, { 281, 195, 30, 1 }, { 31, 108, 34, 1 },
        { 140, 108, 34, 1 }, { 478, 99, 10, 1 }, { 521, 99, 8, 1 }, { 566, 195, 29, 1 }, { 630, 195, 29, 1 },
        { 931, 235, 358, 1 }, { 950, 300, 118, 1 }, { 1151, 300, 118, 1 }, { 351, 31, 1, 282 },
    };

    // The line between the labels' rows, left out when the rows move up.
    constexpr size_t labelRowDivider = 10;

    juce::Rectangle<float> scaled (const Rect& r, float s)
    {
        return { s * (float) r.x, s * (float) r.y, s * (float) r.width, s * (float) r.height };
    }

    constexpr float titleHeight = 11.0f;
    constexpr float noTallest = std::numeric_limits<float>::max();
    constexpr float anyDistance = 1000.0f, titleRise = 3.5f, titleFall = 0.0f;

    // Inside an outline, within its stroke (2 x s thick, centred on the
    // outline), corners rounded alike.
    PanelText::Room roomInside (const Rect& r, float s)
    {
        return { scaled (r, s), scaled (r, s).reduced (s), 9.0f * s };
    }

    juce::Font bold (float height)    { return Fonts::arialBlack (height); }
    juce::Font plain (float height)   { return Fonts::arial (height); }

    struct Layout
    {
        std::vector<PanelText::Placed> texts;
        std::vector<Box> titles;
        bool labelsRaised = false;
        int buttonsDrop = 0;
    };

    // The gap behind a title reaches past its ink, clear of the line's ends
    // and of the line of the outline above where the title reaches it; a
    // title drawn larger than the design's height at a small scale is wider
    // than the gap behind it: the gap then follows the title.
    juce::Rectangle<float> widenedForTitle (juce::Rectangle<float> gap, float s, const Layout& layout)
    {
        for (size_t i = 0; i < layout.titles.size(); ++i)
        {
            if (! PanelText::scaledBox (layout.titles[i], s).toFloat().contains (gap.getCentre()))
                continue;

            const auto ink = PanelText::inkOf (layout.texts[i]);
            const auto clearOfEnds = gap.getUnion (ink.expanded (1.5f, 1.25f));

            if (Scaled::legibleTextHeight (titleHeight, s) <= titleHeight * s)
                return clearOfEnds;

            // Raised, around the title where it stands.
            const auto width = ink.getWidth() + 6.0f * s + 2.0f;
            return ink.expanded (s + 1.5f, 1.25f).getUnion (gap.withX (ink.getCentreX() - width / 2.0f).withWidth (width));
        }

        return gap;
    }

    void paintOutlines (juce::Graphics& g, float s, const Layout& layout)
    {
        g.setColour (outline);

        for (const auto& r : sectionOutlines)
            g.drawRoundedRectangle (scaled (r, s), 10.0f * s, 2.0f * s);

        g.setColour (background);

        // Open behind a caption that sits on a section's lower line.
        for (auto i = layout.titles.size(); i < layout.texts.size(); ++i)
        {
            const auto ink = PanelText::inkOf (layout.texts[i]);

            for (const auto& r : sectionOutlines)
            {
                const auto line = scaled (r, s);

                if (ink.expanded (0.0f, 1.25f).intersects (line.withTop (line.getBottom() - s).withHeight (2.0f * s)))
                    g.fillRect (ink.expanded (s + 1.5f, 1.25f));
            }
        }

        for (size_t i = 0; i < std::size (titleGaps); ++i)
        {
            const auto& gap = i == programmerGap && layout.labelsRaised ? programmerGapAside : titleGaps[i];
            g.fillRect (widenedForTitle (scaled (gap, s), s, layout));
        }

        if (! layout.labelsRaised)
            return;

        // Open behind the labels on the programmer's outline, as behind a title:
        // one gap from the first of them to the last.
        juce::Rectangle<float> onLine;

        for (auto i = layout.texts.size() - std::size (globalLabels); i < layout.texts.size(); ++i)
        {
            const auto ink = PanelText::inkOf (layout.texts[i]);

            if (ink.getY() < scaled (programmerOutline, s).getY() + s + 1.25f)
                onLine = onLine.isEmpty() ? ink : onLine.getUnion (ink);
        }

        if (! onLine.isEmpty())
            g.fillRect (juce::Rectangle<float>::leftTopRightBottom (onLine.getX() - 3.0f * s - 1.0f, 216.0f * s,
                                                                    onLine.getRight() + 3.0f * s + 1.0f, 226.0f * s));
    }

    template <size_t n>
    std::vector<Box> listOf (const Box (&boxes)[n])
    {
        return { std::begin (boxes), std::end (boxes) };
    }

    // A divider stops short of the texts beside it; the line between the
    // labels' rows is left out whole where a label comes near it.
    void paintDividers (juce::Graphics& g, float s, const Layout& layout)
    {
        g.setColour (divider);
        std::vector<juce::Rectangle<float>> inks;

        for (const auto& t : layout.texts)
            if (t.text.isNotEmpty())
                inks.push_back (PanelText::inkOf (t).expanded (1.5f, 1.0f));

        for (size_t i = 0; i < std::size (dividers); ++i)
        {
            const auto bar = scaled (dividers[i], s);
            juce::RectangleList<float> pieces (bar);

            // Across the bar's whole thickness.
            for (const auto& near : inks)
                if (near.intersects (bar))
                    pieces.subtract (bar.getWidth() > bar.getHeight() ? near.withY (bar.getY()).withHeight (bar.getHeight())
                                                                      : near.withX (bar.getX()).withWidth (bar.getWidth()));

            if (i == labelRowDivider && (layout.labelsRaised || pieces.getNumRectangles() != 1 || pieces.getRectangle (0) != bar))
                continue;

            for (const auto& piece : pieces)
                g.drawRect (piece, s);
        }
    }

    // Each row of labels at one height, the rows as far apart as their
    // farthest labels: the upper at its highest, the lower at its lowest.
    void alignRows (std::vector<PanelText::Placed>& labels, const std::vector<Box>& boxes)
    {
        const auto upper = std::min_element (boxes.begin(), boxes.end(), [] (auto& a, auto& b) { return a.y < b.y; })->y;

        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = 0; j < labels.size(); ++j)
                if (boxes[j].y == boxes[i].y && (boxes[i].y == upper ? labels[j].area.getY() < labels[i].area.getY()
                                                                      : labels[j].area.getY() > labels[i].area.getY()))
                    labels[i].area.setY (labels[j].area.getY());
    }

    // A row reaching out of the band by a fraction of a pixel (its tallest
    // letters) moves back in as a whole.
    void keepRowsIn (std::vector<PanelText::Placed>& labels, const std::vector<Box>& boxes, juce::Rectangle<float> band)
    {
        std::set<int> rows;

        for (const auto& box : boxes)
            rows.insert (box.y);

        for (auto row : rows)
        {
            auto top = band.getY(), bottom = band.getBottom();

            for (size_t i = 0; i < labels.size(); ++i)
            {
                if (boxes[i].y != row)
                    continue;

                const auto ink = PanelText::inkOf (labels[i]);
                top = std::min (top, ink.getY());
                bottom = std::max (bottom, ink.getBottom());
            }

            const auto by = top < band.getY() ? band.getY() - top : bottom > band.getBottom() ? band.getBottom() - bottom : 0.0f;

            for (size_t i = 0; i < labels.size(); ++i)
                if (boxes[i].y == row)
                    labels[i].area.translate (0.0f, by);
        }
    }

    Layout layOut (float s)
    {
        // The programmer numbers share the captions' font and rows.
        auto smallTexts = listOf (captions);
        smallTexts.insert (smallTexts.end(), std::begin (programmerNumbers), std::end (programmerNumbers));

        // How far each may move to clear another: the rows right above switches
        // stay; captions below knobs have room above, below switches a pixel;
        // texts beside a knob's ends move freely.
        for (auto& box : smallTexts)
        {
            box.growsUp = box.y == 38 || box.y == 41 || box.y == 230;
            box.mayFall = box.growsUp ? 0.0f : anyDistance;
            box.mayRise = box.growsUp ? 0.0f : box.align != PanelText::Align::centred ? 10.0f
                                             : box.y == 101 || box.y == 197 ? 3.0f : 1.0f;
            box.mayCrossLowerLine = box.y == 101 || box.y == 197;
        }

        // Inside the outlines, clear of their strokes.
        const auto sections = PanelArt::sectionRooms (s);

        const auto covers = PanelCovers::areasAt (s, 0);

        // The titles first take the forms that clear the captions, and the captions
        // then clear them; the global labels, two rows right above the buttons, are
        // legible: below the outline where they fit, else with the upper row on it
        // and, where still needed, the buttons' tops lower (as tall as they fit only
        // should all that fail); the titles then clear the labels too, and the
        // captions the titles' last forms.
        Layout layout;
        layout.titles = listOf (titles);

        // On their outlines: up a little at most, down less.
        for (auto& box : layout.titles)
        {
            box.mayRise = titleRise;
            box.mayFall = titleFall;
        }

        const auto captionsClearOf = [&] (const std::vector<Box>& titleBoxes)
        {
            const auto titleForms = PanelText::placeAll (titleBoxes, s, titleHeight, bold,
                                                         PanelText::placeAll (smallTexts, s, 9.0f, bold, {}, sections, noTallest, covers),
                                                         {}, noTallest, covers);
            return PanelText::placeAll (smallTexts, s, 9.0f, bold, titleForms, sections, noTallest, covers);
        };

        auto small = captionsClearOf (layout.titles);
        auto labelBoxes = listOf (globalLabels);

        for (auto& box : labelBoxes)
        {
            box.growsUp = true;
            box.mayFall = 0.0f;
            box.mayRise = 10.0f;
        }

        const auto legible = Scaled::legibleTextHeight (8.0f, s);
        auto labels = PanelText::placeAll (labelBoxes, s, 8.0f, plain, small, sections, legible, covers);

        if (legible > 8.0f * s && PanelText::anyRunTogether (labels, small))
        {
            auto raisedTitles = layout.titles;
            raisedTitles[programmerTitle] = programmerTitleAside;
            raisedTitles[programmerTitle].mayRise = titleRise;
            raisedTitles[programmerTitle].mayFall = titleFall;

            const auto raisedSmall = captionsClearOf (raisedTitles);

            // First the upper row alone moves up; where that is too little the
            // lower row comes down too, and the buttons' tops with it.
            for (int attempt = -1; attempt <= mostButtonsDrop && ! layout.labelsRaised; ++attempt)
            {
                const auto drop = std::max (0, attempt);

                // Coming down, they also keep within narrower boxes, so that
                // neighbours narrow apart.
                auto boxes = labelBoxes;

                for (auto& box : boxes)
                {
                    box.mayFall = attempt >= 0 ? anyDistance : 0.0f;

                    if (attempt >= 0)
                    {
                        const auto narrower = std::min (box.width - 6, 37);
                        box.x += (box.width - narrower) / 2;
                        box.width = narrower;
                    }
                }

                const PanelText::Room band (scaled ({ labelBand.x, labelBand.y, labelBand.width, labelBand.height + drop }, s));
                auto raisedLabels = PanelText::placeAll (boxes, s, 8.0f, plain, raisedSmall, { band }, legible,
                                                         PanelCovers::areasAt (s, drop));
                alignRows (raisedLabels, boxes);
                keepRowsIn (raisedLabels, boxes, band.inkArea());

                const auto inBand = std::all_of (raisedLabels.begin(), raisedLabels.end(),
                                                 [&] (const auto& t) { return band.contains (PanelText::inkOf (t)); });

                if (inBand && ! PanelText::anyRunTogether (raisedLabels, raisedSmall))
                {
                    layout.titles = raisedTitles;
                    layout.labelsRaised = true;
                    layout.buttonsDrop = drop;
                    small = raisedSmall;
                    labels = raisedLabels;
                }
            }

            for (auto h = legible - 0.25f; ! layout.labelsRaised; h -= 0.25f)
            {
                labels = PanelText::placeAll (labelBoxes, s, 8.0f, plain, small, sections, h, covers);

                if (h <= 8.0f * s || ! PanelText::anyRunTogether (labels, small))
                    break;
            }
        }

        auto placedSoFar = small;
        placedSoFar.insert (placedSoFar.end(), labels.begin(), labels.end());
        layout.texts = PanelText::placeAll (layout.titles, s, titleHeight, bold, placedSoFar, {}, noTallest, covers);

        // The captions once more, clear of the titles' last forms.
        auto aroundCaptions = layout.texts;
        aroundCaptions.insert (aroundCaptions.end(), labels.begin(), labels.end());
        const auto finalSmall = PanelText::placeAll (smallTexts, s, 9.0f, bold, aroundCaptions, sections, noTallest,
                                                     PanelCovers::areasAt (s, layout.buttonsDrop));

        // And the titles clear of a caption that found no other way.
        placedSoFar = finalSmall;
        placedSoFar.insert (placedSoFar.end(), labels.begin(), labels.end());
        layout.texts = PanelText::placeAll (layout.titles, s, titleHeight, bold, placedSoFar, {}, noTallest, covers);

        layout.texts.insert (layout.texts.end(), finalSmall.begin(), finalSmall.end());
        layout.texts.insert (layout.texts.end(), labels.begin(), labels.end());
        return layout;
    }
}

namespace
{
    // The painters and the numbers ask for one scale's layout several times
    // in a row: the last one is kept, until the framework's shutdown (its
    // texts hold the fonts, which go then).
    class LastLayout : public juce::DeletedAtShutdown
    {
    public:
        ~LastLayout() override { clearSingletonInstance(); }

        JUCE_DECLARE_SINGLETON (LastLayout, false)

        Layout at (float s)
        {
            const std::lock_guard<std::mutex> guard (lock);

            if (s != scale)
            {
                layout = layOut (s);
                scale = s;
            }

            return layout;
        }

    private:
        std::mutex lock;
        float scale = 0.0f;
        Layout layout;
    };

    JUCE_IMPLEMENT_SINGLETON (LastLayout)

    Layout layoutAt (float s)
    {
        return LastLayout::getInstance()->at (s);
    }
}

std::vector<PanelText::Placed> PanelArt::captionTexts (float s)
{
    return layoutAt (s).texts;
}

std::vector<PanelText::Room> PanelArt::sectionRooms (float s)
{
    std::vector<PanelText::Room> rooms;

    for (const auto& r : sectionOutlines)
        rooms.push_back (roomInside (r, s));

    return rooms;
}

int PanelArt::programmerButtonsDrop (float s)
{
    return layoutAt (s).buttonsDrop;
}

void PanelArt::paintPanelCaptions (juce::Graphics& g, float s)
{
    const auto layout = layoutAt (s);
    g.fillAll (background);
    paintOutlines (g, s, layout);
    g.setColour (juce::Colours::white);
    PanelText::draw (g, layout.texts);
    paintDividers (g, s, layout);
}

void PanelArt::paintFrameLines (juce::Graphics& g, float s)
{
    const auto layout = layoutAt (s);
    g.fillAll (background);
    paintOutlines (g, s, layout);
    paintDividers (g, s, layout);
}
