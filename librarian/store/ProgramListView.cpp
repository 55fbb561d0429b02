/*
 * Draws the visible slice of a LibraryRows list and turns mouse input into row presses and scroll
 * requests. Subclasses supply each record's name and category and act on pressed rows. LibraryRows
 * holds the rows, the selection and the scroll state; resized keeps its listHeight up to date.
 * Holding the mouse on the scroll bar outside the thumb scrolls one row at once, then one more per
 * timer tick until the button is released.
 */
#include "librarian/store/ProgramListView.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "engine/parameters/ValueTexts.h"

ProgramListView::ProgramListView (int initialListWidth)
    : listWidth (initialListWidth)
{
}

ProgramListView::~ProgramListView()
{
    // Stops a running scroll-repeat timer so no callback reaches a destroyed list.
    stopTimer();
}

void ProgramListView::setRowHeight (int height)
{
    // At least 1, since the row under a press is found by dividing by the row height.
    rows.rowHeight = juce::jmax (1, height);
    repaint();
}

void ProgramListView::resized()
{
    // The list height decides how many rows fit, and so whether the scroll bar is drawn.
    rows.listHeight = getHeight();
}

void ProgramListView::setScrollPosition (int row)
{
    if (rows.setScrollPosition (row))
        repaint();
}

// ---- painting

void ProgramListView::paint (juce::Graphics& g)
{
    g.fillAll (look.background);

    // 12 rows, first visible row 9 and 5 that fit give 3 rows drawn.
    const auto inView = juce::jmin (rows.rowCount() - rows.firstVisibleRow, rows.rowsInView());

    for (int i = 0; i < inView; ++i)
        paintRow (g, rows.firstVisibleRow + i, i * rows.rowHeight);

    if (! rows.allRowsFit())
        paintScrollBar (g);
}

void ProgramListView::paintRow (juce::Graphics& g, int row, int y)
{
    const auto record = rows.recordOfRow (row);
    const auto selected = row == rows.selectedRow;
    const auto style = selected ? juce::Font::bold : juce::Font::plain;
    const auto width = listWidth - 4;
    const auto height = rows.rowHeight;

    // The saved state restores clip and origin once this row is drawn, so each row draws from y =
    // 0 in its own strip.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (0, y, width, height);
    g.setOrigin (0, y);
    g.fillAll (look.background);

    const juce::Rectangle<float> box (0.0f, 4.0f, (float) width, (float) (height - 8));
    g.setColour (juce::Colour (selected ? 0xFF7B7F95 : 0xFF3B3B43));
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (box, 4.0f, 2.0f);

    g.setColour (selected ? look.selectedNumberColour : look.numberColour);
    g.setFont (Fonts::arial (look.numberFontSize, style));
    // Row numbers are shown counting from 1.
    g.drawSingleLineText (juce::String (row + 1), 7, (int) look.numberFontSize + 4);

    g.setColour (selected ? look.selectedNameColour : look.nameColour);
    g.setFont (Fonts::arial (look.nameFontSize, style));
    g.drawSingleLineText (nameOf (record), 44, (int) look.numberFontSize + 8);

    g.setColour (selected ? look.selectedCategoryColour : look.categoryColour);
    g.setFont (Fonts::arial (look.categoryFontSize, style));
    g.drawText (categoryName (categoryOf (record)),
                juce::Rectangle<int> (0, (int) look.numberFontSize - 8, listWidth - 20, 20),
                juce::Justification::bottomRight, true);
}

void ProgramListView::paintScrollBar (juce::Graphics& g)
{
    const juce::Rectangle<float> track ((float) (listWidth + scrollBarWidth / 18 + 1), 0.0f,
                                        (float) (scrollBarWidth - 12), (float) rows.listHeight);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (0x5A4B4F57));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);

    const auto thumb = Pictures::get (PictureId::listThumb);

    if (thumb.isValid())
        g.drawImageAt (thumb, listWidth + scrollBarWidth / 18, rows.thumbTop());
}

// ---- mouse

void ProgramListView::mouseDown (const juce::MouseEvent& e)
{
    listDrag = thumbDrag = false;
    grabKeyboardFocus();

    const auto x = e.x;

    // The list area ends 30 pixels before listWidth; presses further right belong to the scroll
    // bar.
    if (x > 0 && x < listWidth - 30)
    {
        listDrag = true;

        // A press on an empty list selects nothing.
        if (rows.rowCount() == 0)
            return;

        // A press below the last row picks the last row.
        const auto row = juce::jlimit (0, rows.rowCount() - 1, e.y / rows.rowHeight + rows.firstVisibleRow);

        rowPressed (row, e);
        return;
    }

    if (x > listWidth - 30 && ! rows.allRowsFit())
        pressOnScrollBar (e.y);
}

void ProgramListView::pressOnScrollBar (int y)
{
    const auto top = rows.thumbTop();

    // A press inside the thumb starts a thumb drag and does not scroll now.
    if (y > top && y < top + thumbHeight)
    {
        thumbDrag = true;
        return;
    }

    // A press at or above the thumb's top scrolls up a row, and any other press off the thumb
    // scrolls down a row. The timer repeats that step every 200 ms until mouseUp.
    scrollDirection = y <= top ? 1 : 0;
    setScrollPosition (rows.scrollPosition + (scrollDirection == 1 ? -1 : 1));
    startTimer (200);
}

void ProgramListView::timerCallback()
{
    setScrollPosition (rows.scrollPosition + (scrollDirection == 1 ? -1 : 1));
}

void ProgramListView::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void ProgramListView::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbDrag)
    {
        setScrollPosition (rows.scrollRequestForThumbDrag (e.y));
        return;
    }

    if (! listDrag)
        return;

    // Each drag event past the bottom or top edge moves the view by one row.
    if (e.y > rows.listHeight)
        rows.nudgeView (1);
    else if (e.y < 0)
        rows.nudgeView (-1);
    else
        return;

    repaint();
}

void ProgramListView::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (rows.allRowsFit() || wheel.deltaY == 0.0f)
        return;

    // Moving the wheel down (negative deltaY) scrolls one row down; moving it up scrolls one row
    // up.
    setScrollPosition (rows.scrollPosition + (wheel.deltaY < 0.0f ? 1 : -1));
}
