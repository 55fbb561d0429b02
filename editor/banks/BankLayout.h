#pragma once

#include <juce_graphics/juce_graphics.h>
#include <array>

// Where the program banks panel puts its children, always at full size (the
// 0.4 preview reads only at its own scale). A panel as wide as OK's right edge
// with a margin has the wide form: grid and group buttons on the left, the
// category buttons and OK to the right of the grid. A narrower panel has the
// narrow form: the same top and grid, with the switch, OK, the category
// buttons and the preview in rows below. What does not fit the panel scrolls.
namespace BankLayout
{
    enum class Form { wide, narrow };

    constexpr int wideFormWidth = 852;     // OK's right edge and a margin
    constexpr int wideFormHeight = 400;    // the last group and category buttons' bottom and a margin

    constexpr int numGroups = 10;
    constexpr int numCategories = 28;

    struct Places
    {
        std::array<juce::Point<int>, numGroups> groups;
        juce::Point<int> file, midi, presets, useLoadedData, ok;
        std::array<juce::Point<int>, numCategories> categories;
        juce::Rectangle<int> grid, preview;
        juce::Point<int> content;          // the size all of them take
    };

    Form formFor (int panelWidth);

    // The places for the part of the panel its scroll bars leave visible: the
    // grid takes whole rows of the visible height.
    Places placesFor (Form form, juce::Point<int> visible);
}
