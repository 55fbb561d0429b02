/*
 * Builds a list of the panel's control places once, from the parameter table and the section
 * frames, and turns it into scaled rectangles that texts must keep clear of. picturesAt collects
 * the switches, the location display, the programmer buttons, the framed controls and the waveform
 * strokes. areasAt adds each knob's face and the backing of its widest value to those pictures.
 * KnobPictures renders one knob at a scale and tests ink against that image's pixels at each
 * knob's place, so a text may lie close to a knob's round face rather than outside its whole box.
 */
#include "editor/frontpanel/art/PanelCovers.h"
#include "editor/frontpanel/art/PanelLines.h"
#include "editor/frontpanel/art/ProgrammerButtons.h"
#include "editor/frontpanel/SectionFrames.h"
#include "controls/images/StsResor.h"
#include "controls/parameters/Scaled.h"
#include "controls/parameters/StsCont.h"
#include "engine/parameters/ParameterTableData.h"
#include "engine/parameters/ValueTexts.h"

#include <algorithm>
#include <limits>

namespace
{
    // A knob control sits this much lower than its layout place.
    constexpr int knobDrop = 4;

    // One placed control: its table byte, its control kind, its box in unscaled panel units, and
    // for knobs the value text that is widest in the value font.
    struct Control
    {
        int byte, kind;
        juce::Rectangle<int> base;      // unscaled
        juce::String widestValue;       // knobs only
    };

    // Walks every value from the row's minimum to its maximum inclusive, formats each as the value
    // display shows it and measures it at unit scale. A later text of equal width does not replace
    // an earlier one. With the minimum above the maximum the loop never runs and the result is
    // empty.
    juce::String widestValueOf (const ParameterTableData::Row& row)
    {
        const auto font = StsCont::valueFont (1.0f);
        juce::String widest;

        for (auto v = row.minimum; v <= row.maximum; ++v)
        {
            const auto text = formatParameterValue (row.displayKind, v);

            if (font.getStringWidthFloat (text) > font.getStringWidthFloat (widest))
                widest = text;
        }

        return widest;
    }

    // The parameter controls as the front-panel surface places them.
    const std::vector<Control>& controls()
    {
        // Built on the first call and shared by every later one, in the table's row order. A row
        // is skipped when its section is below 1, no frame has its section, or no control size has
        // its kind. Its box is the frame's origin plus the row's x and the size's y, with knobs
        // lowered by knobDrop.
        static const auto all = []
        {
            std::vector<Control> list;

            for (const auto& row : ParameterTableData::rows)
            {
                const auto frame = std::find_if (std::begin (SectionFrames::frames), std::end (SectionFrames::frames),
                                                 [&] (const auto& f) { return f.section == row.section; });
                const auto size = std::find_if (std::begin (ParameterTableData::controlSizes), std::end (ParameterTableData::controlSizes),
                                                [&] (const auto& c) { return c.kind == row.controlKind; });

                if (row.section < 1 || frame == std::end (SectionFrames::frames) || size == std::end (ParameterTableData::controlSizes))
                    continue;

                const auto isKnob = row.controlKind == ControlKind::knob;
                list.push_back ({ row.byte, row.controlKind,
                                  { frame->x + row.controlX, frame->y + size->y + (isKnob ? knobDrop : 0), size->width, size->height },
                                  isKnob ? widestValueOf (row) : juce::String() });
            }

            return list;
        }();

        return all;
    }

    // Every control box here is scaled through this one call, so knobs and switches round alike.
    juce::Rectangle<int> scaledBase (const Control& c, float s)
    {
        return Scaled::rect (s, (float) c.base.getX(), (float) c.base.getY(), (float) c.base.getWidth(), (float) c.base.getHeight());
    }

    // A knob as the image set draws it: its scale picture's 50 x 50 (from
    // (16, 10) of the picture) at x (width - 50) / 2, whose disc (the ticks
    // around it aside) lies in (11, 16) - (44, 48); over it the knob, a 56 x 56
    // film frame at (14, 10) with the knob in (7, 7) - (37, 37).
    juce::Rectangle<float> knobFaceIn (juce::Rectangle<int> control, int unscaledWidth, float s)
    {
        // Ratios of the rounded drawn size to the picture's own size, so that picture coordinates
        // land on the pixels actually drawn.
        const auto discScale = (float) Scaled::px (s, 50.0f) / 50.0f;
        const auto discX = (float) Scaled::px (s, (float) ((unscaledWidth - 50) / 2));
        const auto disc = juce::Rectangle<float>::leftTopRightBottom (discX + 11.0f * discScale, 16.0f * discScale,
                                                                      discX + 44.0f * discScale, 48.0f * discScale);
        const auto knobScale = (float) Scaled::px (s, 56.0f) / 56.0f;
        const auto knob = juce::Rectangle<float>::leftTopRightBottom (7.0f, 7.0f, 37.0f, 37.0f) * knobScale
                              + juce::Point<float> ((float) Scaled::px (s, 14.0f), (float) Scaled::px (s, 10.0f));
        // The union of disc and knob face, widened by half a pixel on every side, then moved from
        // the control's own coordinates to its place on the panel.
        return disc.getUnion (knob).expanded (0.5f) + control.getPosition().toFloat();
    }

    // A button's picture with its frame, which shades its right and lower edges.
    juce::Rectangle<float> framed (float s, int x, int y, int topDrop = 0)
    {
        // The box starts one unit left of and above the button and is 30 by 39 units, so the
        // frame's shaded right and lower edges are included. topDrop lowers the top and shortens
        // the height by the same amount, so the bottom stays fixed. Example: y 200 with topDrop 6
        // gives top 205 and height 33, bottom 238 before scaling, the same bottom as with no drop.
        return juce::Rectangle<float> ((float) x - 1.0f, (float) (y + topDrop) - 1.0f, 30.0f, 39.0f - (float) topDrop) * s;
    }

    // The location display, where the surface places it.
    constexpr int displayX = 838, displayY = 242, displayWidth = 80, displayHeight = 40;
}

std::vector<juce::Rectangle<float>> PanelCovers::areasAt (float s, int buttonsDrop)
{
    // Knob areas are added after the pictures, so picturesAt alone serves callers that test knobs
    // through KnobPictures instead.
    auto areas = picturesAt (s, buttonsDrop);

    for (const auto& c : controls())
    {
        if (c.kind != ControlKind::knob)
            continue;

        const auto bounds = scaledBase (c, s);
        areas.push_back (knobFaceIn (bounds, c.base.getWidth(), s));
        // The backing is measured for the widest value, so it covers whatever value the knob
        // shows. It is given relative to the control and moved to the control's scaled place.
        areas.push_back (StsCont::valueBacking (c.widestValue, s, c.base.getWidth(), bounds.getHeight()) + bounds.getPosition().toFloat());
    }

    return areas;
}

std::vector<juce::Rectangle<float>> PanelCovers::picturesAt (float s, int buttonsDrop)
{
    std::vector<juce::Rectangle<float>> areas;

    for (const auto& c : controls())
        if (c.kind != ControlKind::knob)
            areas.push_back (scaledBase (c, s).toFloat());

    areas.push_back (Scaled::rect (s, displayX, displayY, displayWidth, displayHeight).toFloat());

    for (const auto& b : PanelArt::programmerButtons)
        areas.push_back (framed (s, b.x, PanelArt::programmerButtonsY, buttonsDrop));

    // The surface's list position n holds parameter n up to 54.
    for (auto n : PanelArt::framedControlPositions)
        for (const auto& c : controls())
            if (c.byte == n)
                areas.push_back (framed (s, c.base.getX(), c.base.getY()));

    for (const auto& symbol : PanelArt::waveformAreas (s))
        areas.push_back (symbol);

    return areas;
}

// Collects every knob's scaled box in table order. With none, the picture stays a null image and
// cover finds no knob to test.
PanelCovers::KnobPictures::KnobPictures (float s)
{
    for (const auto& c : controls())
        if (c.kind == ControlKind::knob)
            knobs.push_back (scaledBase (c, s));

    if (knobs.empty())
        return;

    // Every knob is as wide as the first, so one picture serves them all.
    StsResor images;
    images.loadIcons();
    // At least 1 x 1, so a scale that rounds a knob to zero pixels still makes a valid image. It
    // is cleared to transparent, so only the knob's own drawing has alpha.
    picture = juce::Image (juce::Image::ARGB, std::max (1, knobs.front().getWidth()), std::max (1, knobs.front().getHeight()), true);
    juce::Graphics g (picture);
    images.drawKnob (g, controls().front().base.getWidth(), 0, 0, s);
}

// For each knob, the pixels the ink touches that fall within the knob's box are taken into the
// picture's coordinates and read. Any pixel with alpha of 64 or more out of 255 counts as covered.
bool PanelCovers::KnobPictures::cover (juce::Rectangle<float> ink) const
{
    for (const auto& knob : knobs)
    {
        // getSmallestIntegerContainer takes in every pixel the ink partly touches. A knob the ink
        // misses gives an empty intersection, and neither loop runs.
        const auto area = ink.getSmallestIntegerContainer().getIntersection (knob) - knob.getPosition();

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (picture.getPixelAt (x, y).getAlpha() >= 64)
                    return true;
    }

    return false;
}

// Strict less-than keeps the first of several equally near knobs. With no knobs the result stays
// at (0, 0).
juce::Point<float> PanelCovers::KnobPictures::nearestCentre (juce::Point<float> p) const
{
    juce::Point<float> nearest;
    auto distance = std::numeric_limits<float>::max();

    for (const auto& knob : knobs)
    {
        if (knob.getCentre().toFloat().getDistanceFrom (p) < distance)
        {
            distance = knob.getCentre().toFloat().getDistanceFrom (p);
            nearest = knob.getCentre().toFloat();
        }
    }

    return nearest;
}
