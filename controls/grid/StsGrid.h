#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <vector>
#include "controls/common/ControlListenerList.h"
#include "controls/grid/GridCode.h"
#include "controls/grid/GridListener.h"

class VoxletAudioProcessor;

// The program list: rows of (location, name, category) read from the device
// model's program groups at every paint, the selected row highlighted and a
// scroll bar at the right. Lists the 40 programs of one group (mode 0) or every
// user-group program of one category (mode 1). Clicks reach the GridListeners
// as a GridCode with the row's program and group left in the grid.
class StsGrid : public juce::Component,
                public juce::ChangeListener
{
public:
    explicit StsGrid (VoxletAudioProcessor* owner);
    ~StsGrid() override;

    enum ListMode { groupList = 0, categoryList = 1 };

    // Row height 46, font 14, column count 2 and the default colours.
    void setDefaults();
    // Clears the selection and scrolls to the top; the column count becomes the
    // number of widths.
    void setColumnWidths (const juce::Array<int>& widths);
    // Mode 0: slots 0-39 of group `value`; mode 1: the programs of user groups
    // 0-4 whose category is `value`; any other mode: no rows. Clears the
    // selection and scrolls to the top.
    void fillProgramGrid (int mode, int value);
    // Fills the same list again from the program groups, keeping the selected
    // program (while it is still listed) and the rows in view; reports nothing.
    void refill();
    // Selects a row of the list and reports GridCode::rowSelected; rows outside
    // the list are ignored. Does not scroll. This is the user's pick.
    void selectRow (int row);
    // Shows a row as selected and leaves its slot and group in the grid, but
    // reports nothing; rows outside the list are ignored.
    void setSelectedRow (int row);
    // Scrolls so that `position` (clamped to the rows that can scroll) is the
    // first visible row, and repaints.
    void scrollTo (int position);
    // Sets the first visible row directly (clamped as scrollTo does).
    void setFirstVisibleRow (int row)   { scrollTo (row); }
    void setScrollBarWidth (int width);

    void addListener (GridListener* listener)      { listeners.add (listener); }
    void removeListener (GridListener* listener)   { listeners.remove (listener); }

    int getSelectedRow() const      { return selectedRow; }
    int getNumRows() const          { return rows; }
    int getFirstVisibleRow() const  { return firstVisibleRow; }
    int getScrollPosition() const   { return scrollPosition; }
    int getRowHeight() const        { return rowHeight; }
    int getGridCode() const         { return gridCode; }
    int getProgram() const          { return program; }
    int getGroup() const            { return group; }
    int getListMode() const         { return listMode; }
    int getListValue() const        { return listValue; }
    int getScrollBarWidth() const   { return scrollBarWidth; }
    int getNumVisibleRows() const;
    // The slot and group of a row of the list; -1 outside the list.
    int getRowSlot (int row) const;
    int getRowGroup (int row) const;
    // The thumb's top edge, as drawn and as dragged.
    int getThumbTop() const;

    // What a row shows, read from its program group under the group's lock.
    struct RowTexts
    {
        juce::String location, name, category;

        bool operator== (const RowTexts& o) const
        {
            return location == o.location && name == o.name && category == o.category;
        }
    };
    RowTexts getRowTexts (int row) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

private:
    int maxScrollPosition() const;
    int thumbTravel() const;
    int columnAt (int x) const;
    bool callListeners();
    struct PaintedState;
    PaintedState currentPaintedState (float pixelScale) const;
    void paintContent (juce::Graphics&, const std::vector<RowTexts>& texts);
    void paintRow (juce::Graphics&, int place, int row, const RowTexts& texts, int rowAreaWidth);
    void paintRowPictures (juce::Graphics&, int visible, int rowAreaWidth, float pixelScale);
    void paintScrollBar (juce::Graphics&);

    VoxletAudioProcessor* owner;
    ControlListenerList<GridListener> listeners;
    int selectedRow = -1;
    int rows = 0;
    int columnCount = 0;
    juce::Array<int> columnWidths;
    int program = 0, group = 0, gridCode = 0;
    juce::Array<int> listSlots, listGroups;
    int listMode = groupList, listValue = 0;
    int thumbHeight = 31;
    int scrollBarWidth = 18;
    juce::Image rowPicture, thumbPicture;

    // The visible rows' pictures, resampled and shaded once for the size and
    // pixel scale they were last painted at.
    struct ScaledRowPictures
    {
        juce::Image image;
        int width = 0, rows = 0, rowHeight = 0;
        float pixelScale = 0.0f;
    };
    ScaledRowPictures scaledRowPictures;

    // Everything the grid drew at its last paint, at the pixel scale it was
    // painted at, with what it showed: painted again only when that changes.
    struct PaintedState
    {
        int width = 0, height = 0, firstRow = 0, selectedRow = 0, rows = 0, thumbTop = 0, scrollBarWidth = 0;
        float pixelScale = 0.0f;
        juce::Array<int> columnWidths;
        std::vector<RowTexts> texts;

        bool operator== (const PaintedState& o) const
        {
            return width == o.width && height == o.height && firstRow == o.firstRow && selectedRow == o.selectedRow
                && rows == o.rows && thumbTop == o.thumbTop && scrollBarWidth == o.scrollBarWidth
                && pixelScale == o.pixelScale && columnWidths == o.columnWidths && texts == o.texts;
        }
    };
    struct PaintedGrid
    {
        juce::Image image;
        PaintedState state;
    };
    PaintedGrid painted;
    juce::Colour rowFill, selectedRowFill, locationColour, nameColour, categoryColour,
                 selectedLocationColour, selectedNameColour, selectedCategoryColour;
    int firstVisibleRow = 0;
    int rowHeight = 46;
    int scrollPosition = 0;
    int fontSize = 14;
    juce::Font plainFont, boldFont, categoryFont;   // made by setDefaults for the font size
    bool rowDrag = false, thumbDrag = false;
    int thumbGrabOffset = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsGrid)
};
