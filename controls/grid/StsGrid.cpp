/*
 * Builds the grid's list as parallel arrays of slot and group, one entry per row, and keeps the
 * selection and scroll state that painting and the mouse handlers read. Row texts are never
 * stored: getRowTexts reads the record again on each call. A selection leaves the row's program
 * and group in the grid before listeners run.
 */
#include "controls/grid/StsGrid.h"
#include "controls/grid/GridThumb.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "engine/parameters/HostParameterLayout.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/ProgramDisplayName.h"

namespace
{
    // The record of one slot, copied under its group's lock; empty when the
    // group does not exist or holds no such program.
    ByteArray readRecord (VoxletAudioProcessor* processor, int group, int slot)
    {
        if (processor == nullptr)
            return {};

        if (auto* programGroup = processor->deviceModel.getGroup (group))
            return programGroup->getProgram (slot);

        return {};
    }
}

StsGrid::StsGrid (VoxletAudioProcessor* ownerProcessor)
    : owner (ownerProcessor),
      rowPicture (Pictures::get (PictureId::gridRow)),
      thumbPicture (Pictures::get (PictureId::gridThumb))
{
    setWantsKeyboardFocus (true);
    // Starts on the slots of group 0. setDefaults then builds the fonts, which are made nowhere
    // else.
    fillProgramGrid (groupList, 0);
    setDefaults();
}

StsGrid::~StsGrid() = default;

void StsGrid::setDefaults()
{
    rowHeight = 46;
    fontSize = 14;
    plainFont = Fonts::arial ((float) fontSize);
    boldFont = Fonts::arial ((float) fontSize, juce::Font::bold);
    categoryFont = Fonts::arial ((float) (fontSize - 2));
    columnCount = 2;
    // A colour whose ARGB is all zero is not drawn, so by default unselected rows and the scroll
    // bar area get no fill.
    rowFill = juce::Colour (0x00000000);
    selectedRowFill = juce::Colour (0x22038FBE);
    locationColour = juce::Colour (0xFFD6D6D6);
    nameColour = juce::Colour (0xFFD6D6D6);
    categoryColour = juce::Colour (0xFF35C5F4);
    selectedLocationColour = juce::Colour (0xFFFFFFFF);
    selectedNameColour = juce::Colour (0xFFFFFFFF);
    selectedCategoryColour = juce::Colour (0xFF76D8F8);
    // Fonts and colours are not part of the painted state, so dropping the cached image is what
    // makes the next paint use them.
    painted = {};
    repaint();
}

void StsGrid::setColumnWidths (const juce::Array<int>& widths)
{
    selectedRow = -1;
    firstVisibleRow = 0;
    scrollPosition = 0;
    columnCount = widths.size();
    columnWidths = widths;
    repaint();
}

void StsGrid::fillProgramGrid (int mode, int value)
{
    listMode = mode;
    listValue = value;
    selectedRow = -1;
    firstVisibleRow = 0;
    scrollPosition = 0;
    listSlots.clearQuick();
    listGroups.clearQuick();

    // Every slot is listed, empty ones too, under the given group whether or not that group
    // exists.
    if (mode == groupList)
    {
        for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
        {
            listSlots.add (slot);
            listGroups.add (value);
        }
    }
    else if (mode == categoryList)
    {
        for (int g = 0; g < ProgramRecord::numUserGroups; ++g)
        {
            for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
            {
                // Each record is read once here, so a later category change does not add or remove
                // rows until the list is filled again.
                if (ProgramDisplayName::categoryOf (readRecord (owner, g, slot)) != value)
                    continue;

                listSlots.add (slot);
                listGroups.add (g);
            }
        }
    }

    rows = listSlots.size();
    repaint();
}

void StsGrid::refill()
{
    // Both are -1 when nothing is selected. They are saved here because fillProgramGrid clears the
    // selection and the scroll.
    const auto keptGroup = getRowGroup (selectedRow);
    const auto keptSlot = getRowSlot (selectedRow);
    const auto keptScroll = scrollPosition;

    fillProgramGrid (listMode, listValue);

    for (int row = 0; row < rows; ++row)
    {
        if (listGroups[row] == keptGroup && listSlots[row] == keptSlot)
        {
            // setSelectedRow is used rather than selectRow, so refilling reports nothing.
            setSelectedRow (row);
            break;
        }
    }

    // The position is clamped to the new list, so a shorter list scrolls back as far as needed.
    scrollTo (keptScroll);
}

void StsGrid::selectRow (int row)
{
    if (! juce::isPositiveAndBelow (row, rows))
        return;

    setSelectedRow (row);
    // Set before the call because listeners read the code, program and group back from the grid.
    gridCode = GridCode::rowSelected;
    callListeners();
}

void StsGrid::setSelectedRow (int row)
{
    if (! juce::isPositiveAndBelow (row, rows))
        return;

    selectedRow = row;
    program = listSlots[row];
    group = listGroups[row];
    repaint();
}

bool StsGrid::callListeners()
{
    return listeners.call (*this, [this] (GridListener& l) { l.gridEvent (this); });
}

int StsGrid::getNumVisibleRows() const
{
    // Only whole rows count: a height of 200 with rows of 46 gives 4.
    return rowHeight > 0 ? getHeight() / rowHeight : 0;
}

int StsGrid::maxScrollPosition() const
{
    return juce::jmax (0, rows - getNumVisibleRows());
}

int StsGrid::thumbTravel() const
{
    // Four visible rows of 46 less the 31-pixel thumb leave 153 pixels. A negative travel keeps
    // the thumb at the top.
    return getNumVisibleRows() * rowHeight - thumbHeight;
}

int StsGrid::getThumbTop() const
{
    return GridThumb::topForPosition (scrollPosition, maxScrollPosition(), thumbTravel());
}

void StsGrid::scrollTo (int position)
{
    const auto clamped = juce::jlimit (0, maxScrollPosition(), position);
    const auto first = juce::jmax (0, juce::jmin (clamped, rows - 1));   // a grid shorter than a row still starts on a row

    if (clamped == scrollPosition && first == firstVisibleRow)
        return;

    scrollPosition = clamped;
    firstVisibleRow = first;
    repaint();
}

void StsGrid::resized()
{
    // A new height changes how far the list can scroll, so the position is clamped again.
    scrollTo (scrollPosition);
}

void StsGrid::setScrollBarWidth (int width)
{
    scrollBarWidth = juce::jmax (0, width);
    repaint();
}

int StsGrid::getRowSlot (int row) const
{
    return juce::isPositiveAndBelow (row, rows) ? listSlots[row] : -1;
}

int StsGrid::getRowGroup (int row) const
{
    return juce::isPositiveAndBelow (row, rows) ? listGroups[row] : -1;
}

StsGrid::RowTexts StsGrid::getRowTexts (int row) const
{
    if (! juce::isPositiveAndBelow (row, rows))
        return {};

    const auto g = listGroups[row];
    const auto slot = listSlots[row];
    const auto record = readRecord (owner, g, slot);

    const auto location = juce::isPositiveAndBelow (g, ProgramRecord::numGroups)
                              ? HostParameterLayout::programNumberText (g * ProgramRecord::programsPerGroup + slot)
                              : juce::String ("*/*");

    return { location,
             ProgramDisplayName::fromRecord (record),
             categoryName (ProgramDisplayName::categoryOf (record)) };
}
