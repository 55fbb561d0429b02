#include "editor/frontpanel/art/PanelText.h"
#include "controls/parameters/Scaled.h"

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

float PanelText::fittingHeight (const Box& box, float scale, float designHeight, const FontOfHeight& font)
{
    const auto design = designHeight * scale;
    const auto width = (float) scaledBox (box, scale).getWidth();
    constexpr float step = 0.5f;

    for (auto h = Scaled::legibleTextHeight (designHeight, scale); h > design; h -= step)
        if (font (h).getStringWidthFloat (box.text) * narrowest <= width)
            return h;

    return design;
}

void PanelText::draw (juce::Graphics& g, const Box& box, float scale, float designHeight, const FontOfHeight& font)
{
    g.setFont (font (fittingHeight (box, scale, designHeight, font)));
    g.drawFittedText (box.text, scaledBox (box, scale), justificationOf (box.align), 1, narrowest);
}

void PanelText::drawNumber (juce::Graphics& g, const Box& box, float scale)
{
    g.drawText (box.text, scaledBox (box, scale), juce::Justification::centred, false);
}
