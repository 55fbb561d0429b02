#include "editor/frontpanel/art/PanelText.h"
#include "controls/parameters/Scaled.h"

#include <algorithm>
#include <map>

namespace
{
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
    constexpr float clearAbove = 1.0f;

    constexpr float squeezes[] = { 1.0f, 0.85f, PanelText::narrowest };
    constexpr int squeezeCount = (int) std::size (squeezes);

    struct Choice
    {
        size_t form = 0;
        int squeeze = 0;
        float dy = 0.0f;
    };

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
        const auto squeeze = width <= area.getWidth() ? 1.0f : std::max (PanelText::narrowest, area.getWidth() / width);
        return { box.text, area, font.withHorizontalScale (squeeze), justificationOf (box.align), box.colour };
    }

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
                   .translated (0.0f, choice.dy);

        // Raised, it keeps the edge next to its control.
        const auto growth = (font.getHeight() - designHeight * scale) / 2.0f;
        area = area.translated (0.0f, box.growsUp ? -growth : growth);
        return { form, area, f, justificationOf (box.align), box.colour };
    }
}

juce::Rectangle<int> PanelText::scaledBox (const Box& box, float scale)
{
    return Scaled::rect (scale, (float) box.x, (float) box.y, (float) box.width, (float) box.height);
}

std::vector<juce::String> PanelText::shorterForms (const juce::String& text)
{
    static const std::map<juce::String, std::vector<juce::String>> forms =
    {
        { "OSCILLATOR A", { "OSC A" } }, { "OSCILLATOR B", { "OSC B" } }, { "PROGRAMMER", { "PROG" } },
        { "AMPLIFIER", { "AMP" } }, { "WHEEL MOD", { "WHL MOD" } }, { "POLY MODE", { "POLY" } },
        { "FREQUENCY", { "FREQ" } }, { "PULSE WIDTH", { "PW" } }, { "RESONANCE", { "RESO", "RES" } },
        { "SOURCE AMOUNT", { "SRC AMT" } }, { "INITIAL AMOUNT", { "INIT AMT" } },
        { "ENVELOPE AMOUNT", { "ENV AMT" } }, { "AFTERTOUCH", { "AFTTCH", "AT" } }, { "VELOCITY", { "VEL" } },
        { "KEYBOARD", { "KEYB", "KB" } }, { "DESTINATION", { "DEST" } }, { "SOURCE MIX", { "SRC MIX" } },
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

bool PanelText::runTogether (juce::Rectangle<float> a, juce::Rectangle<float> b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;

    return a.expanded (clearSideways / 2.0f, clearAbove / 2.0f).intersects (b.expanded (clearSideways / 2.0f, clearAbove / 2.0f));
}

std::vector<PanelText::Placed> PanelText::placeAll (const std::vector<Box>& boxes, float scale, float designHeight,
                                                    const FontOfHeight& font, const std::vector<Placed>& others,
                                                    const std::vector<juce::Rectangle<float>>& sections, float tallest)
{
    const auto height = std::max (designHeight * scale, std::min (tallest, Scaled::legibleTextHeight (designHeight, scale)));
    const auto f = font (height);
    std::vector<Placed> placed;

    // As designed where that reads and nothing runs together; at full size always.
    if (height <= designHeight * scale)
    {
        for (const auto& box : boxes)
            placed.push_back (asDesigned (box, scale, f));

        if (scale >= 1.0f || ! anyRunTogether (placed, others))
            return placed;
    }

    std::vector<std::vector<juce::String>> forms;

    for (const auto& box : boxes)
    {
        forms.push_back ({ box.text });
        const auto shorter = shorterForms (box.text);
        forms.back().insert (forms.back().end(), shorter.begin(), shorter.end());
    }

    std::vector<Choice> choices (boxes.size());

    // The section each text lies in (its box's centre), if any: it stays inside.
    std::vector<juce::Rectangle<float>> inside;

    for (const auto& box : boxes)
    {
        const auto centre = scaledBox (box, scale).toFloat().getCentre();
        const auto found = std::find_if (sections.begin(), sections.end(), [&] (auto r) { return r.contains (centre); });
        inside.push_back (found != sections.end() ? *found : juce::Rectangle<float>());
    }

    const auto leaves = [&] (size_t i, juce::Rectangle<float> ink)
    {
        return ! inside[i].isEmpty() && (ink.getX() < inside[i].getX() || ink.getRight() > inside[i].getRight()
                                         || ink.getY() < inside[i].getY() || ink.getBottom() > inside[i].getBottom());
    };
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
    const auto maxShift = height * 0.6f;
    std::vector<juce::Rectangle<float>> inks;

    const auto update = [&] (size_t i)
    {
        placed[i] = raised (boxes[i], forms[i][choices[i].form], scale, f, choices[i], designHeight);
        inks[i] = inkOf (placed[i]);
    };
    const auto narrow = [&] (size_t i)
    {
        if (! canNarrow (i))
            return false;

        auto& c = choices[i];

        if (c.squeeze + 1 < squeezesOf (i))
            ++c.squeeze;
        else
            c = { c.form + 1, 0, c.dy };

        update (i);
        return true;
    };
    // Out over its section's side already (a left-set text at the edge), a text
    // may still move where it stays within the upper and lower edges.
    const auto leavesUpOrDown = [&] (size_t i, juce::Rectangle<float> ink)
    {
        return ! inside[i].isEmpty() && (ink.getY() < inside[i].getY() || ink.getBottom() > inside[i].getBottom());
    };
    const auto canMove = [&] (size_t i, float by, bool outSideways = false)
    {
        const auto moved = inks[i].translated (0.0f, by);
        return std::abs (choices[i].dy + by) <= maxShift && ! (outSideways ? leavesUpOrDown (i, moved) : leaves (i, moved))
            && (by < 0.0f ? choices[i].dy + by >= -boxes[i].mayRise : boxes[i].mayFall);
    };
    const auto move = [&] (size_t i, float by)
    {
        choices[i].dy += by;
        update (i);
    };
    constexpr float step = 0.5f;

    placed.resize (boxes.size());
    inks.resize (boxes.size());

    for (size_t i = 0; i < boxes.size(); ++i)
        update (i);

    // Each step moves or narrows one text: texts in different rows move apart,
    // texts side by side narrow, the wider first. A text that can do neither stays.
    for (int pass = 0; pass < 3; ++pass)
    {
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            // A text set against one end of a control keeps to its box's width.
            const auto overhangs = [&]
            {
                return boxes[i].align != Align::centred && inks[i].getWidth() > (float) scaledBox (boxes[i], scale).getWidth() + 1.0f;
            };

            // Out over its section's upper or lower edge it moves back in.
            for (int n = 0; n < 100 && ! inside[i].isEmpty(); ++n)
            {
                if (inks[i].getBottom() > inside[i].getBottom() && std::abs (choices[i].dy - step) <= maxShift)
                    move (i, -step);
                else if (inks[i].getY() < inside[i].getY() && std::abs (choices[i].dy + step) <= maxShift)
                    move (i, step);
                else
                    break;
            }

            while ((leaves (i, inks[i]) || overhangs()) && narrow (i)) {}

            for (size_t k = 0; k < otherInks.size(); ++k)
            {
                const auto below = placed[i].area.getCentreY() > others[k].area.getCentreY() + 1.0f;
                const auto above = placed[i].area.getCentreY() < others[k].area.getCentreY() - 1.0f;

                for (int n = 0; n < 100 && runTogether (inks[i], otherInks[k]); ++n)
                {
                    if (below && canMove (i, step))
                        move (i, step);
                    else if (above && canMove (i, -step))
                        move (i, -step);
                    else if (! narrow (i))
                        break;
                }
            }

            for (size_t j = i + 1; j < boxes.size(); ++j)
            {
                for (int n = 0; n < 100 && runTogether (inks[i], inks[j]); ++n)
                {
                    const auto stacked = boxes[i].y != boxes[j].y;
                    const auto upper = boxes[i].y < boxes[j].y ? i : j;
                    const auto lower = upper == i ? j : i;

                    if (stacked)
                    {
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

                    const auto wider = inks[i].getWidth() >= inks[j].getWidth() ? i : j;

                    if (narrow (wider) || narrow (wider == i ? j : i))
                        continue;

                    // Narrowed all they can, stacked texts still move apart.
                    if (stacked && canMove (upper, -step, true))
                        move (upper, -step);
                    else if (stacked && canMove (lower, step, true))
                        move (lower, step);
                    else
                        break;
                }
            }
        }
    }

    return placed;
}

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
        if (t.colour != 0)
            g.setColour (juce::Colour (t.colour));

        g.setFont (t.font);
        g.drawText (t.text, t.area, t.justification, false);
    }
}
