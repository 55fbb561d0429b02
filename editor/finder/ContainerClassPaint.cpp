#include "editor/finder/ContainerClass.h"
#include "controls/look/Fonts.h"
#include "engine/parameters/ValueTexts.h"

namespace
{
    constexpr int rowMargin = 36;
    constexpr int helpX = 20, helpTop = 20, helpLineHeight = 20, helpWidth = 300;

    const char* const helpLines[]
    {
        "To search: Use Alt + letter keys.",
        "To navigate: Use Arrow-up and Arrow-down key.",
        "Select programs: > Arrow-right key.",
        "Close: Esc key.",
        "Select and close: Enter key.",
    };
}

void ContainerClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));

    g.setFont (Fonts::arial (18.0f));
    g.setColour (juce::Colour (0xccffffff));
    g.drawText ("Find Program by name: ", keynum.getX() - 300, keynum.getY(), 300, 30,
                juce::Justification::centredRight, true);

    g.setColour (juce::Colour (0x99000000));
    g.fillRect (searchField.getBounds());

    paintMatchRows (g);
    paintHelp (g);
}

// The highlighted match sits on the input fields; the others run above and below it.
void ContainerClass::paintMatchRows (juce::Graphics& g)
{
    const auto& matches = search.getMatches();
    const auto sx = searchField.getX(), sy = searchField.getY();
    const auto r = searchField.getHeight() + 2;
    const auto selected = search.getSelectedIndex();

    // In a narrow editor the rows keep below the help lines instead of running over them.
    const auto helpBottom = helpTop + helpLineHeight * (int) std::size (helpLines);
    const auto top = sx - 55 < helpX + helpWidth ? juce::jmax (rowMargin, helpBottom - 1) : rowMargin;

    for (int i = 0; i < matches.size(); ++i)
    {
        const auto y = sy - r * selected + r * i;

        if (y <= top || y >= getHeight() - rowMargin)
            continue;

        const auto& entry = matches[i];
        g.setFont (Fonts::arial (24.0f));
        g.setColour (juce::Colour (0x66ffffff));
        g.drawText (FinderSearch::nameOf (entry), sx + 4, y, 300, r, juce::Justification::centredLeft, true);

        if (i != selected)
            g.drawText (FinderSearch::numberOf (entry), sx - 55, y, 40, r, juce::Justification::centredLeft, true);

        g.setFont (Fonts::arial (20.0f));
        g.setColour (juce::Colour (0x55ffffff));
        g.drawText (categoryName (categoryOfProgram (FinderSearch::indexOf (entry))), sx + 314, y, 300, r,
                    juce::Justification::centredLeft, true);
    }
}

void ContainerClass::paintHelp (juce::Graphics& g)
{
    g.setFont (Fonts::arial (14.0f));
    g.setColour (juce::Colour (0xddffffff));
    int y = helpTop;

    for (const auto* line : helpLines)
    {
        g.drawText (line, helpX, y, helpWidth, helpLineHeight, juce::Justification::centredLeft, true);
        y += helpLineHeight;
    }
}
