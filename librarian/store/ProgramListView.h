#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "librarian/store/LibraryRows.h"

// What the librarian's two program lists share: rows drawn with their
// number, name and category, a scroll bar of their own, and the mouse
// (a press on a row, the wheel, the thumb, presses on the bar and drags past
// the edges). The list says what a row shows and what a press on it does.
class ProgramListView : public juce::Component,
                        private juce::Timer
{
public:
    struct Look
    {
        juce::Colour background { 0xFF373535 };
        juce::Colour numberColour { 0xFFAAAAAA }, nameColour { 0xFFCCCCCC }, categoryColour { 0xFFBBBBBB };
        juce::Colour selectedNumberColour { 0xFFEEEEEE }, selectedNameColour { 0xFFFFFFFF }, selectedCategoryColour { 0xFFFFFFFF };
        float numberFontSize = 14.0f, nameFontSize = 15.0f, categoryFontSize = 12.0f;
    };

    explicit ProgramListView (int initialListWidth);
    ~ProgramListView() override;

    void setLook (const Look& newLook)   { look = newLook; repaint(); }
    void setRowHeight (int height);
    void setListWidth (int width)        { listWidth = juce::jmax (0, width); repaint(); }
    int getListWidth() const             { return listWidth; }

    // The scroll bar's request.
    void setScrollPosition (int row);

    static constexpr int thumbHeight = 43;
    static constexpr int scrollBarWidth = 36;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

protected:
    // What the row of a record (or slot) shows.
    virtual juce::String nameOf (int record) const = 0;
    virtual int categoryOf (int record) const = 0;
    // A press on an existing row; the list selects and reports it.
    virtual void rowPressed (int row, const juce::MouseEvent& e) = 0;

    LibraryRows rows;
    Look look;
    int listWidth;

private:
    void timerCallback() override;
    void paintRow (juce::Graphics&, int row, int y);
    void paintScrollBar (juce::Graphics&);
    void pressOnScrollBar (int y);

    int scrollDirection = 0;
    bool listDrag = false, thumbDrag = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramListView)
};
