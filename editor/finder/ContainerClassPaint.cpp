/*
 * Paints the finder: a translucent fill, the field label, a dark box behind the search field, the
 * matching programs as rows, and the help lines. The layout helpers all work from the field bounds
 * set in resized. categoryBesideNames measures the widest category name to decide whether the
 * category column fits beside the names, and labelOnTwoLines decides whether the label fits on one
 * line left of the number field. paintMatchRows shifts the rows so the selected match lines up
 * with the fields.
 */
#include "editor/finder/ContainerClass.h"
#include "controls/look/Fonts.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/programs/ProgramRecord.h"

namespace
{
    // Rows stop 36 px from the top and bottom edges.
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

    const juce::String label ("Find Program by name: ");
    constexpr float labelHeight = 18.0f, twoLineLabelHeight = 13.0f;
    constexpr int labelMargin = 4;

    constexpr float categoryHeight = 20.0f, narrowCategoryHeight = 15.0f;
    constexpr int categoryOffset = 314;     // from the search field's left

    int widestCategory (float height)
    {
        // Measured again on every call, across every category name, each width rounded up.
        const auto font = Fonts::arial (height);
        int widest = 0;

        for (int i = 0; i < ProgramRecord::numCategories; ++i)
            widest = juce::jmax (widest, (int) std::ceil (font.getStringWidthFloat (categoryName (i))));

        return widest;
    }
}

bool ContainerClass::categoryBesideNames() const
{
    // With the search field at x 300, the column fits when 300 + 314 + the widest name is at most
    // width - 4.
    return searchField.getX() + categoryOffset + widestCategory (categoryHeight) <= getWidth() - labelMargin;
}

// Beside the name column where the finder is wide enough for the longest category;
// otherwise in smaller letters against the right edge, the names cut shorter.
juce::Rectangle<int> ContainerClass::categoryColumn() const
{
    // The row pitch, field height + 2: 34 for the 32 px fields.
    const auto r = searchField.getHeight() + 2;

    if (categoryBesideNames())
        return { searchField.getX() + categoryOffset, searchField.getY(), 300, r };

    const auto width = widestCategory (narrowCategoryHeight);
    // In the narrow case the column ends 4 px from the right edge and is exactly as wide as the
    // longest name at 15 px.
    return { getWidth() - labelMargin - width, searchField.getY(), width, r };
}

float ContainerClass::categoryTextHeight() const
{
    return categoryBesideNames() ? categoryHeight : narrowCategoryHeight;
}

bool ContainerClass::labelOnTwoLines() const
{
    // True when the label at 18 px is wider than the room left of the number field less the
    // margin.
    return Fonts::arial (labelHeight).getStringWidth (label) > keynum.getX() - labelMargin;
}

juce::Rectangle<int> ContainerClass::labelArea() const
{
    // jmax keeps the width from going negative when the number field sits near the left edge.
    if (labelOnTwoLines())
        return { labelMargin, keynum.getY(), juce::jmax (0, keynum.getX() - 2 * labelMargin), keynum.getHeight() };

    const auto width = Fonts::arial (labelHeight).getStringWidth (label);
    return { keynum.getX() - width, keynum.getY(), width, 30 };
}

void ContainerClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));

    g.setColour (juce::Colour (0xccffffff));

    if (labelOnTwoLines())
    {
        g.setFont (Fonts::arial (twoLineLabelHeight));
        // Allows two lines, each squeezable to 70 % of its width.
        g.drawFittedText (label, labelArea(), juce::Justification::centredRight, 2, 0.7f);
    }
    else
    {
        g.setFont (Fonts::arial (labelHeight));
        g.drawText (label, labelArea(), juce::Justification::centredRight, false);
    }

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
    const auto column = categoryColumn();
    // Names start at sx + 4 and are at most 300 px wide, cut to end 6 px before the category
    // column.
    const auto nameWidth = juce::jmin (300, column.getX() - categoryGap - (sx + 4));

    // In a narrow editor the rows keep below the help lines instead of running over them.
    const auto helpBottom = helpTop + helpLineHeight * (int) std::size (helpLines);
    // Rows start at sx - 55, where the number column is. If that lies left of the help block's
    // right edge (320), rows must begin below the help lines: the larger of 36 and 20 + 20 × 5 - 1
    // = 119.
    const auto top = sx - 55 < helpX + helpWidth ? juce::jmax (rowMargin, helpBottom - 1) : rowMargin;

    for (int i = 0; i < matches.size(); ++i)
    {
        // The selected row sits at sy; with selected 3 and r 34, row 5 is at sy + 68.
        const auto y = sy - r * selected + r * i;

        // Rows that reach the top or bottom limit are skipped, not clipped.
        if (y <= top || y >= getHeight() - rowMargin)
            continue;

        const auto& entry = matches[i];
        g.setFont (Fonts::arial (24.0f));
        g.setColour (juce::Colour (0x66ffffff));
        g.drawText (FinderSearch::nameOf (entry), sx + 4, y, nameWidth, r, juce::Justification::centredLeft, true);

        // The selected row's number is left out because the number field already shows it.
        if (i != selected)
            g.drawText (FinderSearch::numberOf (entry), sx - 55, y, 40, r, juce::Justification::centredLeft, true);

        g.setFont (Fonts::arial (categoryTextHeight()));
        g.setColour (juce::Colour (0x55ffffff));
        g.drawText (categoryName (categoryOfProgram (FinderSearch::indexOf (entry))), column.withY (y),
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
