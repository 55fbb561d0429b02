/*
 * Places panel texts at a scale and measures their ink. placeAll keeps each text in its scaled
 * design box where that height reads and nothing clashes. Otherwise it raises the font to a
 * legible height and, text by text, moves it up or down, narrows it through squeezes and shorter
 * forms, or shifts it sideways, until its ink stays inside its section's room, off the covers and
 * clear of the other texts. inkOf gives the ink bounds that every test works on, and draw paints
 * the resulting list.
 */
#include "editor/frontpanel/art/PanelText.h"
#include "controls/parameters/Scaled.h"

#include <algorithm>
#include <map>

namespace
{
    // Each alignment maps to a vertically centred justification. The centred case falls out of the
    // switch, so the function also returns for a value outside the enumeration.
    juce::Justification justificationOf (PanelText::Align align)
    {
        switch (align)
        {
            case PanelText::Align::left:    return juce::Justification::centredLeft;
            case PanelText::Align::right:   return juce::Justification::centredRight;
            case PanelText::Align::centred: break;
        }

        return juce::Justification::centred;
    }

    // Pixels kept clear between two texts: more beside each other than a word
    // space, so that neighbours do not read as one caption.
    constexpr float clearSideways = 3.0f;
    // The gap kept above and below. runTogether widens each ink by half of each distance, so the
    // two halves add up to the full gap between two texts.
    constexpr float clearAbove = 1.0f;

    // Horizontal scales tried in order; Choice.squeeze indexes them, and the last is the narrowest
    // PanelText allows.
    constexpr float squeezes[] = { 1.0f, 0.85f, PanelText::narrowest };
    constexpr int squeezeCount = (int) std::size (squeezes);

    // How one text is currently shown within placeAll: which of its forms (0 is the full text),
    // which squeeze, and the vertical and horizontal offsets in pixels added to its raised area.
    struct Choice
    {
        size_t form = 0;
        int squeeze = 0;
        float dy = 0.0f;
        float dx = 0.0f;
    };

    // Widens a box to a text's width while keeping the edge its alignment sets: left keeps its
    // left, right keeps its right, and centred keeps its centre. Example: a right-set box at x 10,
    // 20 wide, widened to 30 spans 0 to 30.
    juce::Rectangle<float> widened (juce::Rectangle<float> r, PanelText::Align align, float width)
    {
        if (width <= r.getWidth())
            return r;

        switch (align)
        {
            case PanelText::Align::left:    return r.withWidth (width);
            case PanelText::Align::right:   return r.withLeft (r.getRight() - width);
            case PanelText::Align::centred: break;
        }

        return r.withSizeKeepingCentre (width, r.getHeight());
    }

    // As designed: in its scaled box, narrowed (to 70 % at most) when wider.
    PanelText::Placed asDesigned (const PanelText::Box& box, float scale, const juce::Font& font)
    {
        const auto area = PanelText::scaledBox (box, scale).toFloat();
        const auto width = font.getStringWidthFloat (box.text);
        // A text that fits keeps its full width. A wider one is squeezed to the box, but never
        // below narrowest, so a much wider text still spills past its box.
        const auto squeeze = width <= area.getWidth() ? 1.0f : std::max (PanelText::narrowest, area.getWidth() / width);
        return { box.text, area, font.withHorizontalScale (squeeze), justificationOf (box.align), box.colour };
    }

    // Lays out one form in the raised font. The squeeze fits the form to its box but goes no
    // narrower than the chosen squeeze, so a later squeeze index lowers this floor. The box is
    // widened to the squeezed text plus a pixel, grown to the font's height about its centre, and
    // then moved by the choice's offsets.
    PanelText::Placed raised (const PanelText::Box& box, const juce::String& form, float scale, const juce::Font& font,
                              const Choice& choice, float designHeight)
    {
        const auto scaledArea = PanelText::scaledBox (box, scale).toFloat();
        const auto width = font.getStringWidthFloat (form);
        const auto squeeze = width <= scaledArea.getWidth() ? 1.0f
                                                            : std::max (squeezes[choice.squeeze], scaledArea.getWidth() / width);
        const auto f = font.withHorizontalScale (squeeze);
        auto area = widened (scaledArea, box.align, std::ceil (width * squeeze) + 1.0f);
        area = area.withSizeKeepingCentre (area.getWidth(), std::max (area.getHeight(), font.getHeight()))
                   .translated (choice.dx, choice.dy);

        // Raised, it keeps the edge next to its control.
        const auto growth = (font.getHeight() - designHeight * scale) / 2.0f;
        area = area.translated (0.0f, box.growsUp ? -growth : growth);
        return { form, area, f, justificationOf (box.align), box.colour };
    }
}

juce::Rectangle<float> PanelText::Room::inkArea() const
{
    // Beyond an edge, a pixel a quarter covered counts as covered (a fifth,
    // to be safe of the rounding of its shading).
    const auto from = [] (float edge) { return std::floor (edge + 0.8f) + 0.5f; };
    const auto to = [] (float edge) { return std::floor (edge + 0.2f) - 0.5f; };
    return juce::Rectangle<float>::leftTopRightBottom (from (area.getX()), from (area.getY()), to (area.getRight()), to (area.getBottom()));
}

// Ink must lie within inkArea. Where the corner radius, capped at half the room's width and
// height, is over two pixels, no ink corner may lie out in a rounded corner.
bool PanelText::Room::contains (juce::Rectangle<float> ink) const
{
    if (! inkArea().contains (ink))
        return false;

    // In a corner, within its rounding, two pixels in (the shading of a
    // curve reaches further into a pixel's square).
    const auto r = std::min ({ corner, area.getWidth() / 2.0f, area.getHeight() / 2.0f });

    if (r <= 2.0f)
        return true;

    const auto inner = area.reduced (r);

    for (auto p : { ink.getTopLeft(), ink.getTopRight(), ink.getBottomLeft(), ink.getBottomRight() })
    {
        const auto nearest = inner.getConstrainedPoint (p);

        // Only a point beyond the inner rectangle on both axes lies in a corner region; a point
        // beyond it on one axis is along a straight side, which inkArea has already checked.
        if (nearest.x != p.x && nearest.y != p.y && p.getDistanceFrom (nearest) > r - 2.0f)
            return false;
    }

    return true;
}

// Widens a span by half a pixel each way and rounds out to whole pixel indices. Example: 10.2 to
// 15.7 gives 9 to 17.
juce::Range<int> PanelText::pixelsNear (float from, float to)
{
    return { (int) std::floor (from - 0.5f), (int) std::ceil (to + 0.5f) };
}

juce::Rectangle<int> PanelText::scaledBox (const Box& box, float scale)
{
    // The same scaling call that PanelCovers uses for control boxes.
    return Scaled::rect (scale, (float) box.x, (float) box.y, (float) box.width, (float) box.height);
}

std::vector<juce::String> PanelText::shorterForms (const juce::String& text)
{
    // Shorter spellings, tried in the listed order as narrow moves past a form's squeezes. An
    // empty form lets a text drop out. The lookup is exact, case included, and a text not listed
    // has no shorter form.
    static const std::map<juce::String, std::vector<juce::String>> forms =
    {
        { "OSCILLATOR A", { "OSC A" } }, { "OSCILLATOR B", { "OSC B" } }, { "PROGRAMMER", { "PROG" } },
        { "AMPLIFIER", { "AMP" } }, { "WHEEL MOD", { "WHL MOD" } }, { "POLY MODE", { "POLY" } },
        { "FREQUENCY", { "FREQ" } }, { "PULSE WIDTH", { "PW" } }, { "RESONANCE", { "RESO", "RES" } },
        { "SOURCE AMOUNT", { "SRC AMT", "" } }, { "INITIAL AMOUNT", { "INIT AMT" } },
        { "ENVELOPE AMOUNT", { "ENV AMT" } }, { "AFTERTOUCH", { "AFTTCH", "AT" } }, { "VELOCITY", { "VEL" } },
        { "KEYBOARD", { "KEYB", "KB" } }, { "DESTINATION", { "DEST" } }, { "SOURCE MIX", { "SRC MIX", "" } },
        { "GLIDE RATE", { "GLIDE" } }, { "PROGRAM SELECT", { "PROG SEL", "" } }, { "GROUP|BANK|PRGM", { "GRP|BNK|PRG" } },
        { "LO FREQ", { "LO F" } }, { "VINTAGE", { "VINT" } }, { "SUSTAIN", { "SUS" } }, { "RELEASE", { "REL" } },
        { "ATTACH", { "ATT" } }, { "DECAY", { "DEC" } }, { "FILT ENV", { "F ENV" } }, { "SELECT", { "SEL", "" } },
        { "FACTORY", { "FACT" } }, { "RECORD", { "REC" } }, { "PRESET", { "PRES" } }, { "UNISON", { "UNI" } },
        { "GLOBALS", { "GLOB" } }, { "GROUP", { "GRP" } }, { "BANK", { "BNK" } }, { "VOLUME", { "VOL" } }, { "CUTOFF", { "CUT" } }, { "NOISE", { "NOIS" } },
        { "SHAPE", { "SHP" } }, { "FREQ A", { "FR A" } }, { "FREQ B", { "FR B" } }, { "FILTER", { "FILT", "FLT" } },
        { "MIDI Out", { "Out" } }, { "Local Cntr", { "Local" } }, { "MIDI SysEx", { "SysEx" } },
        { "MIDI Control", { "M Ctrl", "Ctrl" } }, { "Param Rec", { "P Rec" } }, { "Param Xmit", { "P Xmit" } },
        { "MIDI Channel", { "M Chan", "Chan" } }, { "Transpose", { "Transp", "Trsp" } }, { "Prg Dump", { "Dump" } },
        { "AT Responce", { "AT Resp", "AT" } }, { "Vel Responce", { "Vel Resp", "Vel" } },
        { "Alt Tuning", { "Alt Tun", "Tun" } }, { "Pedal Mode", { "Pedal" } }, { "Sustain/Release", { "Sus/Rel" } },
        { "Pot Mode", { "Pot" } }, { "Dec/ -", { "Dec" } }, { "Inc/ +", { "Inc" } },
    };

    const auto found = forms.find (text);
    return found != forms.end() ? found->second : std::vector<juce::String> {};
}

// Lays the text out on one line, cut to the area's width and justified within the area as drawText
// would, then takes the bounds of its outline path. That ink is tighter than the area, and an
// empty text gives an empty rectangle.
juce::Rectangle<float> PanelText::inkOf (const Placed& placed)
{
    // Arranged as Graphics::drawText arranges it.
    juce::GlyphArrangement arrangement;
    arrangement.addCurtailedLineOfText (placed.font, placed.text, 0.0f, 0.0f, placed.area.getWidth(), false);
    arrangement.justifyGlyphs (0, arrangement.getNumGlyphs(), placed.area.getX(), placed.area.getY(),
                               placed.area.getWidth(), placed.area.getHeight(), placed.justification);
    juce::Path path;
    arrangement.createPath (path);
    return path.getBounds();
}

bool PanelText::touchesCover (juce::Rectangle<float> ink, const std::vector<juce::Rectangle<float>>& covers)
{
    // Empty ink, such as a text dropped to an empty form, touches nothing.
    if (ink.isEmpty())
        return false;

    // The pixels a cover covers by a quarter or more (a fifth, to be safe).
    const auto covered = [] (float from, float to) { return juce::Range<int> ((int) std::floor (from + 0.2f), (int) std::floor (to + 0.8f)); };
    // The ink is widened to whole pixels with half a pixel of margin. Each cover shrinks to the
    // pixels it covers by a fifth or more, and they touch where these ranges meet on both axes.
    // Example: a cover from 10.9 to 20.3 keeps pixels 11 to 20.
    const auto x = pixelsNear (ink.getX(), ink.getRight()), y = pixelsNear (ink.getY(), ink.getBottom());

    return std::any_of (covers.begin(), covers.end(), [&] (auto c)
    {
        return x.intersects (covered (c.getX(), c.getRight())) && y.intersects (covered (c.getY(), c.getBottom()));
    });
}

bool PanelText::runTogether (juce::Rectangle<float> a, juce::Rectangle<float> b)
{
    // Empty ink never runs into anything, so a text dropped to an empty form stops counting.
    if (a.isEmpty() || b.isEmpty())
        return false;

    // Example: inks 1.5 pixels apart sideways, each widened by 1.5, overlap and run together; at 3
    // apart they only touch at an edge and do not.
    return a.expanded (clearSideways / 2.0f, clearAbove / 2.0f).intersects (b.expanded (clearSideways / 2.0f, clearAbove / 2.0f));
}

// Places one group of boxes that share a design height and a font, and returns one Placed per box
// in box order. others are fixed texts this group keeps clear of but never moves. sections are the
// rooms a text's design centre may fall in. covers are areas that no ink may touch.
std::vector<PanelText::Placed> PanelText::placeAll (const std::vector<Box>& boxes, float scale, float designHeight,
                                                    const FontOfHeight& font, const std::vector<Placed>& others,
                                                    const std::vector<Room>& sections, float tallest,
                                                    const std::vector<juce::Rectangle<float>>& covers)
{
    // The legible height, capped at tallest but never below the design height at this scale.
    // Example: design 9 at scale 0.8 is 7.2; a legible 10 with tallest 9 gives 9.
    const auto height = std::max (designHeight * scale, std::min (tallest, Scaled::legibleTextHeight (designHeight, scale)));
    const auto f = font (height);
    // The design layout is tried only when the legible height adds nothing.
    const auto asDesignedHeight = height <= designHeight * scale;
    std::vector<Placed> placed;

    // The section each text lies in (its box's centre as designed), if any:
    // it stays inside.
    std::vector<const Room*> inside;

    for (const auto& box : boxes)
    {
        // Each text belongs to the first section whose outline holds the scaled centre of its
        // design box. A null entry means the text has no room to keep to.
        const auto centre = juce::Point<float> ((float) box.x + (float) box.width / 2.0f, (float) box.y + (float) box.height / 2.0f) * scale;
        const auto found = std::find_if (sections.begin(), sections.end(), [&] (const auto& r) { return r.outline.contains (centre); });
        inside.push_back (found != sections.end() ? &*found : nullptr);
    }

    // A text with no section never counts as leaving.
    const auto leaves = [&] (size_t i, juce::Rectangle<float> ink)
    {
        return inside[i] != nullptr && ! inside[i]->contains (ink);
    };

    // As designed where that reads, nothing runs together and every text
    // keeps in its section and clear of the covers; at full size always.
    if (asDesignedHeight)
    {
        for (const auto& box : boxes)
            placed.push_back (asDesigned (box, scale, f));

        const auto clear = [&]
        {
            for (size_t i = 0; i < placed.size(); ++i)
            {
                const auto ink = inkOf (placed[i]);

                if (leaves (i, ink) || touchesCover (ink, covers))
                    return false;
            }

            return ! anyRunTogether (placed, others);
        };

        // At scale 1 or above the design layout is kept even when it clashes. Below 1 it is kept
        // only when clear; otherwise every text is laid out again below.
        if (scale >= 1.0f || clear())
            return placed;
    }

    // For each box, the full text followed by its shorter forms; Choice.form indexes this list.
    std::vector<std::vector<juce::String>> forms;

    for (const auto& box : boxes)
    {
        forms.push_back ({ box.text });
        const auto shorter = shorterForms (box.text);
        forms.back().insert (forms.back().end(), shorter.begin(), shorter.end());
    }

    std::vector<Choice> choices (boxes.size());
    std::vector<juce::Rectangle<float>> otherInks;

    for (const auto& o : others)
        otherInks.push_back (inkOf (o));

    // A shorter form before a text narrower than 85 %; 70 % only for the shortest.
    const auto squeezesOf = [&] (size_t i)
    {
        return choices[i].form + 1 < forms[i].size() ? squeezeCount - 1 : squeezeCount;
    };
    const auto canNarrow = [&] (size_t i)
    {
        return choices[i].squeeze + 1 < squeezesOf (i) || choices[i].form + 1 < forms[i].size();
    };
    // The total vertical offset, Choice.dy, stays within 0.6 of the text's height.
    const auto maxShift = height * 0.6f;
    std::vector<juce::Rectangle<float>> inks;

    const auto update = [&] (size_t i)
    {
        placed[i] = raised (boxes[i], forms[i][choices[i].form], scale, f, choices[i], designHeight);
        inks[i] = inkOf (placed[i]);
    };
    // One step narrower: the next squeeze, or else the next form back at squeeze 0 with its
    // offsets kept. It returns false, changing nothing, once both are used up.
    const auto narrow = [&] (size_t i)
    {
        if (! canNarrow (i))
            return false;

        auto& c = choices[i];

        if (c.squeeze + 1 < squeezesOf (i))
            ++c.squeeze;
        else
            c = { c.form + 1, 0, c.dy, c.dx };

        update (i);
        return true;
    };
    // Out over its section's side already (a left-set text at the edge), a text
    // may still move where it stays within the upper and lower edges.
    const auto leavesUpOrDown = [&] (size_t i, juce::Rectangle<float> ink)
    {
        return inside[i] != nullptr && (ink.getY() < inside[i]->inkArea().getY() || ink.getBottom() > inside[i]->inkArea().getBottom());
    };
    const auto runsIntoOthers = [&] (juce::Rectangle<float> ink)
    {
        return std::any_of (otherInks.begin(), otherInks.end(), [&] (auto o) { return runTogether (ink, o); });
    };

    // A move never brings a text onto a cover or another text it is clear of.
    const auto newlyBlocked = [&] (juce::Rectangle<float> from, juce::Rectangle<float> to)
    {
        for (const auto& c : covers)
            if (touchesCover (to, { c }) && ! touchesCover (from, { c }))
                return true;

        return std::any_of (otherInks.begin(), otherInks.end(), [&] (auto o) { return runTogether (to, o) && ! runTogether (from, o); });
    };
    // A vertical move is allowed when the total offset stays within maxShift and within the box's
    // mayRise going up or mayFall going down. The text must also stay in its room, or with
    // outSideways only within the room's top and bottom, and it must land on nothing it was clear
    // of.
    const auto canMove = [&] (size_t i, float by, bool outSideways = false)
    {
        const auto moved = inks[i].translated (0.0f, by);
        return std::abs (choices[i].dy + by) <= maxShift && ! (outSideways ? leavesUpOrDown (i, moved) : leaves (i, moved))
            && (by < 0.0f ? choices[i].dy + by >= -boxes[i].mayRise : choices[i].dy + by <= boxes[i].mayFall)
            && ! newlyBlocked (inks[i], moved);
    };
    const auto move = [&] (size_t i, float by)
    {
        choices[i].dy += by;
        update (i);
    };
    // Every move and shift is half a pixel.
    constexpr float step = 0.5f;

    // Sideways a text moves its height, or within its box where that is wider.
    const auto maxSideways = [&] (size_t i)
    {
        // Example: height 10, a box 60 wide and ink 30 wide give (60 - 30) / 2 = 15 pixels either
        // way.
        return std::max (height, ((float) scaledBox (boxes[i], scale).getWidth() - inks[i].getWidth()) / 2.0f);
    };
    const auto away = [&] (size_t i, juce::Rectangle<float> other)
    {
        return inks[i].getCentreX() < other.getCentreX() ? -step : step;
    };
    const auto canShift = [&] (size_t i, float by)
    {
        const auto moved = inks[i].translated (by, 0.0f);
        return std::abs (choices[i].dx + by) <= maxSideways (i) && ! leaves (i, moved) && ! newlyBlocked (inks[i], moved);
    };
    const auto shift = [&] (size_t i, float by)
    {
        choices[i].dx += by;
        update (i);
    };

    // placed may already hold the design layout. Both vectors are sized to the boxes before update
    // writes into them by index.
    placed.resize (boxes.size());
    inks.resize (boxes.size());

    // Each starts as designed where that reads.
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        // Choices are still all zero here, so a raised text starts at its box, widened and grown,
        // with no offsets.
        if (asDesignedHeight)
            placed[i] = asDesigned (boxes[i], scale, f);
        else
            placed[i] = raised (boxes[i], forms[i][0], scale, f, choices[i], designHeight);

        inks[i] = inkOf (placed[i]);
    }

    // Each step moves or narrows one text: texts in different rows move apart,
    // texts side by side narrow, the wider first. A text that can do neither stays.
    for (int pass = 0; pass < 3; ++pass)
    {
        // Three passes over every text, so that texts moved late are checked again against earlier
        // ones. Every inner loop stops after 100 steps.
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            // A text set against one end of a control keeps to its box's width.
            const auto overhangs = [&]
            {
                // A left- or right-set text more than a pixel wider than its box overhangs; a
                // centred text may spread.
                return boxes[i].align != Align::centred && inks[i].getWidth() > (float) scaledBox (boxes[i], scale).getWidth() + 1.0f;
            };

            // Out over its section's upper or lower edge, or its rounded
            // corner, it moves back in.
            for (int n = 0; n < 100 && inside[i] != nullptr && leaves (i, inks[i]); ++n)
            {
                const auto room = inside[i]->inkArea();
                const auto outBelow = inks[i].getBottom() > room.getBottom(), outAbove = inks[i].getY() < room.getY();

                // Out sideways only, it narrows instead.
                if (! outBelow && ! outAbove && (inks[i].getX() < room.getX() || inks[i].getRight() > room.getRight()))
                    break;

                // Out below it moves up, and out above it moves down. Out at a corner only, it
                // moves towards the room's vertical middle.
                const auto up = outBelow || (! outAbove && inks[i].getCentreY() > room.getCentreY());

                if (up && std::abs (choices[i].dy - step) <= maxShift)
                    move (i, -step);
                else if (! up && std::abs (choices[i].dy + step) <= maxShift)
                    move (i, step);
                else
                    break;
            }

            // Narrows until the text is back in its room and no longer overhangs, or until nothing
            // is left to narrow.
            while ((leaves (i, inks[i]) || overhangs()) && narrow (i)) {}

            // Narrowed all it can and still out over a side, it moves in.
            for (int n = 0; n < 100 && inside[i] != nullptr && leaves (i, inks[i]); ++n)
            {
                // Out at a rounded corner, towards the middle.
                const auto room = inside[i]->inkArea();
                // Past the left edge it moves right, and past the right edge it moves left. Out at
                // a corner, it moves towards the middle.
                const auto by = inks[i].getX() < room.getX() ? step : inks[i].getRight() > room.getRight() ? -step
                              : inks[i].getCentreX() < room.getCentreX() ? step : -step;

                // A text wider than its room cannot fit by shifting, so it stays where it is.
                if (inks[i].getWidth() > room.getWidth() || std::abs (choices[i].dx + by) > maxSideways (i))
                    break;

                shift (i, by);
            }

            // Over a cover it moves away, up or down, or narrows.
            for (const auto& cover : covers)
            {
                for (int n = 0; n < 100 && touchesCover (inks[i], { cover }); ++n)
                {
                    // Below the cover's centre it moves down, away from the cover, and otherwise
                    // it moves up. When that move is not allowed, it narrows.
                    const auto below = inks[i].getCentreY() > cover.getCentreY();

                    if (below && canMove (i, step))
                        move (i, step);
                    else if (! below && canMove (i, -step))
                        move (i, -step);
                    else if (! narrow (i))
                        break;
                }
            }

            for (size_t k = 0; k < otherInks.size(); ++k)
            {
                // A one-pixel dead band: a text level with the other within a pixel moves neither
                // up nor down, but narrows or shifts sideways.
                const auto below = placed[i].area.getCentreY() > others[k].area.getCentreY() + 1.0f;
                const auto above = placed[i].area.getCentreY() < others[k].area.getCentreY() - 1.0f;

                for (int n = 0; n < 100 && runTogether (inks[i], otherInks[k]); ++n)
                {
                    if (below && canMove (i, step))
                        move (i, step);
                    else if (above && canMove (i, -step))
                        move (i, -step);
                    else if (narrow (i))
                        continue;
                    else if (canShift (i, away (i, otherInks[k])))
                        shift (i, away (i, otherInks[k]));
                    else
                        break;
                }
            }

            for (size_t j = i + 1; j < boxes.size(); ++j)
            {
                for (int n = 0; n < 100 && runTogether (inks[i], inks[j]); ++n)
                {
                    // Boxes with different design y are in different rows. Row order comes from
                    // the boxes, so moving apart never swaps the two texts.
                    const auto stacked = boxes[i].y != boxes[j].y;
                    const auto upper = boxes[i].y < boxes[j].y ? i : j;
                    const auto lower = upper == i ? j : i;

                    if (stacked)
                    {
                        // When both can move, both take a half step apart at once and share the
                        // gap.
                        if (canMove (upper, -step) && canMove (lower, step))
                        {
                            move (upper, -step);
                            move (lower, step);
                            continue;
                        }

                        // A second line that may be left out goes before either moves alone.
                        if (forms[lower].back().isEmpty() && narrow (lower))
                            continue;

                        if (canMove (upper, -step))
                        {
                            move (upper, -step);
                            continue;
                        }

                        if (canMove (lower, step))
                        {
                            move (lower, step);
                            continue;
                        }
                    }

                    // The wider text narrows first, and the other only when the wider cannot.
                    const auto wider = inks[i].getWidth() >= inks[j].getWidth() ? i : j;

                    if (narrow (wider) || narrow (wider == i ? j : i))
                        continue;

                    // Narrowed all they can, stacked texts still move apart,
                    // and texts side by side too, within their sections.
                    const auto left = inks[i].getCentreX() <= inks[j].getCentreX() ? i : j;
                    const auto right = left == i ? j : i;

                    // With these last steps outSideways is set, so a stacked text already out over
                    // a side may still move, as long as it stays within the room's top and bottom.
                    if (stacked && canMove (upper, -step, true))
                        move (upper, -step);
                    else if (stacked && canMove (lower, step, true))
                        move (lower, step);
                    else if (! stacked && canShift (left, -step))
                        shift (left, -step);
                    else if (! stacked && canShift (right, step))
                        shift (right, step);
                    else
                        break;
                }
            }
        }
    }

    // A text that still runs into something takes the nearest free place
    // within the distances it may move, sideways and up or down together.
    const auto free = [&] (size_t i, juce::Rectangle<float> ink)
    {
        if (leaves (i, ink) || touchesCover (ink, covers) || runsIntoOthers (ink))
            return false;

        for (size_t j = 0; j < inks.size(); ++j)
            if (j != i && runTogether (ink, inks[j]))
                return false;

        return true;
    };

    // Searches half-pixel offsets within what remains of the vertical and sideways allowance and
    // takes the free one with the smallest sum of |dx| and |dy|. Among equal sums the first found
    // wins, scanning from the top row and from the left. It returns false, changing nothing, when
    // no offset is free.
    const auto nearestFree = [&] (size_t i, auto&& isFree)
    {
        const auto across = maxSideways (i);
        const auto upTo = std::min (maxShift, boxes[i].mayRise) + choices[i].dy;
        const auto downTo = std::min (maxShift, boxes[i].mayFall) - choices[i].dy;
        auto best = std::numeric_limits<float>::max();
        juce::Point<float> by;

        for (auto dy = -upTo; dy <= downTo; dy += step)
            for (auto dx = -across - choices[i].dx; dx <= across - choices[i].dx; dx += step)
                if (std::abs (dx) + std::abs (dy) < best && isFree (inks[i].translated (dx, dy)))
                {
                    best = std::abs (dx) + std::abs (dy);
                    by = { dx, dy };
                }

        if (best == std::numeric_limits<float>::max())
            return false;

        choices[i].dx += by.x;
        choices[i].dy += by.y;
        update (i);
        return true;
    };

    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const auto isFree = [&] (juce::Rectangle<float> ink) { return free (i, ink); };

        // Tries the nearest free place and, failing that, narrows one step and tries again. This
        // stops once the text is free, has found a place, or can narrow no further. A text
        // narrowed to an empty form stops here and draws nothing.
        while (placed[i].text.isNotEmpty() && ! free (i, inks[i]) && ! nearestFree (i, isFree) && narrow (i)) {}

        if (placed[i].text.isEmpty() || free (i, inks[i]))
            continue;

        // Else, a caption right above its section's lower line may sit on it,
        // the line open behind it.
        if (! boxes[i].mayCrossLowerLine || inside[i] == nullptr)
            continue;

        // The same room with its bottom let down to the outline's bottom plus one text height, so
        // the ink may sit on the lower line. If no place is free there, the text keeps the place
        // it had.
        const Room onLine (inside[i]->outline, inside[i]->area.withBottom (inside[i]->outline.getBottom() + height), inside[i]->corner);
        const auto freeOnLine = [&] (juce::Rectangle<float> ink)
        {
            if (! onLine.contains (ink) || touchesCover (ink, covers) || runsIntoOthers (ink))
                return false;

            for (size_t j = 0; j < inks.size(); ++j)
                if (j != i && runTogether (ink, inks[j]))
                    return false;

            return true;
        };

        nearestFree (i, freeOnLine);
    }

    return placed;
}

// Checks each pair within texts once, and each text against every one of others; others are not
// checked among themselves. It returns at the first pair that runs together.
bool PanelText::anyRunTogether (const std::vector<Placed>& texts, const std::vector<Placed>& others)
{
    std::vector<juce::Rectangle<float>> inks, otherInks;

    for (const auto& t : texts)
        inks.push_back (inkOf (t));

    for (const auto& o : others)
        otherInks.push_back (inkOf (o));

    for (size_t i = 0; i < inks.size(); ++i)
    {
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (runTogether (inks[i], inks[j]))
                return true;

        for (const auto& o : otherInks)
            if (runTogether (inks[i], o))
                return true;
    }

    return false;
}

void PanelText::draw (juce::Graphics& g, const std::vector<Placed>& texts)
{
    for (const auto& t : texts)
    {
        // A colour of 0 leaves the current colour, so such texts take whatever the caller set, as
        // paintPanelLines sets white first.
        if (t.colour != 0)
            g.setColour (juce::Colour (t.colour));

        g.setFont (t.font);
        // Without ellipses, glyphs past the area's width are dropped, the same layout inkOf
        // measures.
        g.drawText (t.text, t.area, t.justification, false);
    }
}
