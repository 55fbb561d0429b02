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

float PanelText::fittingHeight (const Box& box, float scale, float designHeight, int room, const FontOfHeight& font)
{
    const auto design = designHeight * scale;
    const auto width = (float) scaledBox (box, scale).getWidth();
    const auto tallest = std::min (Scaled::legibleTextHeight (designHeight, scale), (float) room * scale);
    constexpr float step = 0.5f;

    for (auto h = tallest; h > design; h -= step)
        if (font (h).getStringWidthFloat (box.text) * narrowest <= width)
            return h;

    return design;
}

std::vector<int> PanelText::roomAbove (const std::vector<Box>& boxes)
{
    std::vector<int> rooms;

    for (const auto& a : boxes)
    {
        auto room = a.height;

        for (const auto& b : boxes)
        {
            const auto dy = std::abs (a.y - b.y);
            const auto sideways = a.x < b.x + b.width && b.x < a.x + a.width;

            if (&a != &b && sideways && dy > 0 && dy < room)
                room = dy;
        }

        rooms.push_back (room);
    }

    return rooms;
}

void PanelText::drawAll (juce::Graphics& g, const std::vector<Box>& boxes, float scale, float designHeight, const FontOfHeight& font)
{
    drawAll (g, boxes, roomAbove (boxes), scale, designHeight, font);
}

void PanelText::drawAll (juce::Graphics& g, const std::vector<Box>& boxes, const std::vector<int>& rooms, float scale,
                         float designHeight, const FontOfHeight& font)
{
    jassert (rooms.size() == boxes.size());

    for (size_t i = 0; i < boxes.size(); ++i)
    {
        const auto& box = boxes[i];

        if (box.colour != 0)
            g.setColour (juce::Colour (box.colour));

        g.setFont (font (fittingHeight (box, scale, designHeight, rooms[i], font)));
        g.drawFittedText (box.text, scaledBox (box, scale), justificationOf (box.align), 1, narrowest);
    }
}

void PanelText::drawNumber (juce::Graphics& g, const Box& box, float scale)
{
    g.drawText (box.text, scaledBox (box, scale), juce::Justification::centred, false);
}
