#include "librarian/presets/Plugin_File.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include <numeric>

// ---- painting

// Byte 93 of a slot; 0 for a slot too short to hold it.
static int categoryOf (const ByteArray& program)
{
    return program.size() > (size_t) ProgramRecord::categoryOffset ? program[ProgramRecord::categoryOffset] : 0;
}

void Plugin_File::paint (juce::Graphics& g)
{
    g.fillAll (look.background);

    const auto inView = juce::jmin (rows.rowCount() - rows.firstVisibleRow, rows.rowsInView());

    for (int i = 0; i < inView; ++i)
        paintRow (g, rows.firstVisibleRow + i, i * rows.rowHeight);

    if (! rows.allRowsFit())
        paintScrollBar (g);
}

void Plugin_File::paintRow (juce::Graphics& g, int row, int y)
{
    const auto slot = rows.recordOfRow (row);
    const auto program = hostGroup().getProgram (slot);
    const auto selected = row == rows.selectedRow;
    const auto style = selected ? juce::Font::bold : juce::Font::plain;
    const auto width = listWidth - 4;
    const auto height = rows.rowHeight;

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
    g.drawSingleLineText (juce::String (row + 1), 7, (int) look.numberFontSize + 4);

    g.setColour (selected ? look.selectedNameColour : look.nameColour);
    g.setFont (Fonts::arial (look.nameFontSize, style));
    g.drawSingleLineText (hostGroup().getProgramName (slot), 44, (int) look.numberFontSize + 8);

    g.setColour (selected ? look.selectedCategoryColour : look.categoryColour);
    g.setFont (Fonts::arial (look.categoryFontSize, style));
    g.drawText (categoryName (categoryOf (program)),
                juce::Rectangle<int> (0, 6, listWidth - 20, 20), juce::Justification::bottomRight, true);
}

void Plugin_File::paintScrollBar (juce::Graphics& g)
{
    const juce::Rectangle<float> track ((float) (listWidth + 3), 0.0f, 24.0f, (float) rows.listHeight);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (0x5A4B4F57));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);

    const auto thumb = Pictures::get (PictureId::listThumb);

    if (thumb.isValid())
        g.drawImageAt (thumb, listWidth + 2, rows.thumbTop());
}

// ---- mouse

void Plugin_File::mouseDown (const juce::MouseEvent& e)
{
    rowDrag = thumbDrag = false;
    grabKeyboardFocus();

    if (e.x > 0 && e.x < listWidth - 30)
    {
        rowDrag = true;

        if (rows.rowCount() == 0)
            return;

        const auto row = juce::jlimit (0, rows.rowCount() - 1, e.y / rows.rowHeight + rows.firstVisibleRow);
        rows.select (row);
        repaint();

        if (! sendEvent (PlugFileListener::rowSelected) || ! e.mods.isRightButtonDown())
            return;

        const auto columnsEnd = std::accumulate (columnWidths.begin(), columnWidths.end(), 0);
        sendEvent (e.x >= columnsEnd ? PlugFileListener::rightClickBeyondColumns
                                     : PlugFileListener::rightClickOnColumns);
        return;
    }

    if (e.x > listWidth - 30 && ! rows.allRowsFit())
        pressOnScrollBar (e.y);
}

void Plugin_File::pressOnScrollBar (int y)
{
    const auto top = rows.thumbTop();

    if (y > top && y < top + thumbHeight)
    {
        thumbDrag = true;
        return;
    }

    scrollDirection = y <= top ? 1 : 0;
    setScrollPosition (rows.scrollPosition + (scrollDirection == 1 ? -1 : 1));
    startTimer (200);
}

void Plugin_File::timerCallback()
{
    setScrollPosition (rows.scrollPosition + (scrollDirection == 1 ? -1 : 1));
}

void Plugin_File::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void Plugin_File::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbDrag)
    {
        setScrollPosition (rows.scrollRequestForThumbDrag (e.y));
        return;
    }

    if (! rowDrag)
        return;

    if (e.y > rows.listHeight)
        rows.nudgeView (1);
    else if (e.y < 0)
        rows.nudgeView (-1);
    else
        return;

    repaint();
}

void Plugin_File::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (rows.allRowsFit() || wheel.deltaY == 0.0f)
        return;

    setScrollPosition (rows.scrollPosition + (wheel.deltaY < 0.0f ? 1 : -1));
}

void Plugin_File::mouseDoubleClick (const juce::MouseEvent&)
{
    listeners.call (*this, [] (PlugFileListener& l) { l.plugFileDoubleClicked (0, 0); });
}
