#include "editor/banks/BankLayout.h"

namespace
{
    constexpr int margin = 14;
    constexpr int buttonPitch = 36;        // from one row of buttons to the next
    constexpr int buttonHeight = 18;
    constexpr int rowHeight = 46;          // one program in the grid
    constexpr int gridTop = 50;
    constexpr int categoryPitch = 78;      // from one category column to the next
    constexpr int categoryColumns = 4;
    constexpr int shownCategoryRows = 5;
    constexpr int okRightOfCategories = 100;
    const juce::Rectangle<int> previewArea (705, 132);

    int gridRowsHeight (int visibleHeight)
    {
        return juce::jmax (0, (visibleHeight - 60) / rowHeight * rowHeight);
    }

    // What both forms share: the menu buttons above the grid, the grid and
    // the group buttons to its left.
    BankLayout::Places commonPlaces (int rowsHeight)
    {
        BankLayout::Places p {};

        for (int i = 0; i < BankLayout::numGroups; ++i)
            p.groups[(size_t) i] = { margin, gridTop + buttonPitch * i };

        p.file = { 110, 20 };
        p.midi = { 188, 20 };
        p.presets = { 266, 20 };
        p.grid = { 110, gridTop, 300, rowsHeight };
        return p;
    }

    void placeCategories (BankLayout::Places& p, juce::Point<int> first)
    {
        for (int j = 0; j < BankLayout::numCategories; ++j)
            p.categories[(size_t) j] = first + juce::Point<int> (categoryPitch * (j % categoryColumns),
                                                                  buttonPitch * (j / categoryColumns));
    }

    BankLayout::Places widePlaces (int rowsHeight)
    {
        auto p = commonPlaces (rowsHeight);
        p.useLoadedData = { 354, 26 };
        placeCategories (p, { 440, 230 });
        p.ok = { p.categories[3].x + okRightOfCategories, rowsHeight + 38 };
        p.preview = previewArea.withPosition (420, 40);
        p.content = { BankLayout::wideFormWidth, BankLayout::wideFormHeight };
        return p;
    }

    // Below the taller of the group buttons and the grid: the switch with OK
    // at its right, the category buttons, then the preview.
    BankLayout::Places narrowPlaces (int rowsHeight)
    {
        auto p = commonPlaces (rowsHeight);
        const auto groupsBottom = p.groups.back().y + buttonHeight;
        const auto top = juce::jmax (groupsBottom, p.grid.getBottom()) + buttonHeight;

        p.useLoadedData = { margin, top + 6 };
        placeCategories (p, { margin, top + buttonPitch });
        p.ok = { p.categories[3].x + okRightOfCategories, top };

        const auto categoriesBottom = top + buttonPitch * shownCategoryRows + buttonHeight;
        p.preview = previewArea.withPosition (margin, categoriesBottom + buttonHeight);
        p.content = { p.preview.getRight() + margin, p.preview.getBottom() + buttonHeight };
        return p;
    }
}

namespace BankLayout
{
Form formFor (int panelWidth)
{
    return panelWidth >= wideFormWidth ? Form::wide : Form::narrow;
}

Places placesFor (Form form, juce::Point<int> visible)
{
    const auto rowsHeight = gridRowsHeight (visible.y);
    return form == Form::wide ? widePlaces (rowsHeight) : narrowPlaces (rowsHeight);
}
}
