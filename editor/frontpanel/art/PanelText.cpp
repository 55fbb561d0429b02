#include "editor/frontpanel/art/PanelText.h"
#include "controls/parameters/Scaled.h"

#include <cstdlib>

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
}

juce::Rectangle<int> PanelText::scaledBox (const Box& box, float scale)
{
    return Scaled::rect (scale, (float) box.x, (float) box.y, (float) box.width, (float) box.height);
}

float PanelText::textHeight (float scale, float designHeight)
{
    return Scaled::legibleTextHeight (designHeight, scale);
}

namespace
{
    bool stacked (const PanelText::Box& a, const PanelText::Box& b)
    {
        const auto dy = std::abs (a.y - b.y);
        const auto sideways = a.x < b.x + b.width && b.x < a.x + a.width;
        return &a != &b && sideways && dy > 0 && dy < a.height;
    }

    juce::Rectangle<int> widened (juce::Rectangle<int> r, PanelText::Align align, int width)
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
}

juce::Rectangle<int> PanelText::placedBox (const Box& box, const std::vector<Box>& boxes, float scale, float height,
                                           const juce::Font& font)
{
    const auto textWidth = (int) std::ceil (font.getStringWidthFloat (box.text) * narrowest);
    auto r = widened (scaledBox (box, scale), box.align, textWidth);
    r = r.withSizeKeepingCentre (r.getWidth(), juce::jmax (r.getHeight(), (int) std::ceil (height)));

    for (const auto& other : boxes)
    {
        if (! stacked (box, other))
            continue;

        // Half the missing distance each, the upper text up, the lower down.
        const auto missing = height + 1.0f - (float) std::abs (box.y - other.y) * scale;

        if (missing > 0.0f)
            r = r.translated (0, (box.y < other.y ? -1 : 1) * (int) std::ceil (missing / 2.0f));
    }

    return r;
}

void PanelText::drawAll (juce::Graphics& g, const std::vector<Box>& boxes, float scale, float designHeight,
                         const FontOfHeight& font)
{
    const auto height = textHeight (scale, designHeight);
    const auto f = font (height);
    g.setFont (f);

    for (const auto& box : boxes)
    {
        if (box.colour != 0)
            g.setColour (juce::Colour (box.colour));

        g.drawFittedText (box.text, placedBox (box, boxes, scale, height, f), justificationOf (box.align), 1, narrowest);
    }
}

void PanelText::drawNumber (juce::Graphics& g, const Box& box, float scale)
{
    // Widened about its centre: a box narrower than the text would drop its last digit.
    const auto r = scaledBox (box, scale);
    const auto width = juce::jmax (r.getWidth(), (int) std::ceil (g.getCurrentFont().getStringWidthFloat (box.text)) + 2);
    g.drawText (box.text, r.withSizeKeepingCentre (width, r.getHeight()), juce::Justification::centred, false);
}
