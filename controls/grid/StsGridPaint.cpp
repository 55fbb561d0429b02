/*
 * Paints through a cached image made at the display's physical pixel scale. The image is redrawn
 * only when a PaintedState of everything shown, including the visible rows' texts, differs from
 * the last one. Inside it are the stretched row pictures from a second cache keyed on size and
 * scale, then each existing row's fill and texts, then the scroll bar track and thumb.
 */
#include "controls/grid/StsGrid.h"

namespace
{
    constexpr int rowAreaGap = 15;      // between the row pictures and the scroll bar
    constexpr int textX = 7;
    constexpr int categoryX = 170;
    const juce::Colour rowPictureShade (0x40000000);
    const juce::Colour scrollBarShade (0x33000000);
    const juce::Colour trackFill (0xFF1F2224);
    const juce::Colour trackOutline (0x55808040);
    const juce::Colour thumbShade (0xCC000000);
    const juce::Rectangle<int> thumbSource (0, 0, 18, 31);

    // Only an ARGB of exactly zero counts as no colour; any other transparent value is still
    // drawn.
    bool isDrawn (juce::Colour c)   { return c.getARGB() != 0; }
}

StsGrid::PaintedState StsGrid::currentPaintedState (float pixelScale) const
{
    // The texts are read now, so an edit in the device model changes the state and forces a redraw
    // even without any grid call.
    PaintedState state { getWidth(), getHeight(), firstVisibleRow, selectedRow, rows, getThumbTop(), scrollBarWidth,
                         pixelScale, columnWidths, {} };

    for (int i = 0; i < getNumVisibleRows() && firstVisibleRow + i < rows; ++i)
        state.texts.push_back (getRowTexts (firstVisibleRow + i));

    return state;
}

void StsGrid::paint (juce::Graphics& g)
{
    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    auto state = currentPaintedState (pixelScale);

    if (! painted.image.isValid() || ! (state == painted.state))
    {
        // A width of 300 at scale 1.5 gives 450 image pixels. The minimum of 1 keeps the image
        // valid for an empty grid.
        const auto pixelWidth = juce::jmax (1, juce::roundToInt ((float) getWidth() * pixelScale));
        const auto pixelHeight = juce::jmax (1, juce::roundToInt ((float) getHeight() * pixelScale));

        // A new image is made only when the pixel size changes. Otherwise the old one is cleared
        // so nothing of the last paint shows through.
        if (painted.image.getWidth() != pixelWidth || painted.image.getHeight() != pixelHeight)
            painted.image = juce::Image (juce::Image::ARGB, pixelWidth, pixelHeight, true);
        else
            painted.image.clear (painted.image.getBounds());

        juce::Graphics cg (painted.image);
        cg.addTransform (juce::AffineTransform::scale (pixelScale));
        paintContent (cg, state.texts);
        // The state is moved only after drawing, because paintContent was reading state.texts by
        // reference.
        painted.state = std::move (state);
    }

    g.setOpacity (1.0f);

    // Drawing at 1 / pixelScale puts each image pixel on one physical pixel.
    if (pixelScale == 1.0f)
        g.drawImageAt (painted.image, 0, 0);
    else
        g.drawImageTransformed (painted.image, juce::AffineTransform::scale (1.0f / pixelScale));
}

void StsGrid::paintContent (juce::Graphics& g, const std::vector<RowTexts>& texts)
{
    const auto visible = getNumVisibleRows();
    // A grid 300 wide with an 18-pixel bar leaves 267 pixels for rows.
    const auto rowAreaWidth = getWidth() - scrollBarWidth - rowAreaGap;
    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (rowPicture.isValid() && rowAreaWidth > 0 && visible > 0)
        paintRowPictures (g, visible, rowAreaWidth, pixelScale);

    // Only rows that exist: a list that shrank after scrolling draws nothing past its end.
    for (size_t i = 0; i < texts.size(); ++i)
        paintRow (g, (int) i, firstVisibleRow + (int) i, texts[i], rowAreaWidth);

    paintScrollBar (g);
}

void StsGrid::paintRowPictures (juce::Graphics& g, int visible, int rowAreaWidth, float pixelScale)
{
    const auto height = visible * rowHeight;
    auto& cache = scaledRowPictures;

    if (cache.width != rowAreaWidth || cache.rows != visible || cache.rowHeight != rowHeight
        || cache.pixelScale != pixelScale)
    {
        const auto pixelWidth = juce::jmax (1, juce::roundToInt ((float) rowAreaWidth * pixelScale));
        const auto pixelHeight = juce::jmax (1, juce::roundToInt ((float) height * pixelScale));
        cache = { juce::Image (juce::Image::ARGB, pixelWidth, pixelHeight, true), rowAreaWidth, visible, rowHeight, pixelScale };

        juce::Graphics cg (cache.image);
        cg.addTransform (juce::AffineTransform::scale (pixelScale));
        // drawImage uses the current fill's opacity for colour images, so this alpha of 0x40 dims
        // the row pictures.
        cg.setColour (rowPictureShade);

        for (int i = 0; i < visible; ++i)
            cg.drawImage (rowPicture, 0, i * rowHeight, rowAreaWidth, rowHeight,
                          0, 0, rowPicture.getWidth(), rowPicture.getHeight());
    }

    // Full opacity, so no colour left by earlier drawing fades the cached pictures.
    g.setOpacity (1.0f);

    if (pixelScale == 1.0f)
        g.drawImageAt (cache.image, 0, 0);
    else
        g.drawImageTransformed (cache.image, juce::AffineTransform::scale (1.0f / pixelScale));
}

void StsGrid::paintRow (juce::Graphics& g, int place, int row, const RowTexts& texts, int rowAreaWidth)
{
    const auto y = place * rowHeight;
    const bool selected = row == selectedRow;

    if (selected && isDrawn (selectedRowFill))
    {
        g.setColour (selectedRowFill);
        // The selected fill reaches 3 pixels below the row.
        g.fillRect (0, y, rowAreaWidth, rowHeight + 3);
    }
    else if (! selected && isDrawn (rowFill))
    {
        g.setColour (rowFill);
        // The fill spans the first three column widths plus 4; juce::Array gives 0 for a missing
        // width.
        g.fillRect (0, y, columnWidths[0] + columnWidths[1] + columnWidths[2] + 4, rowHeight - 1);
    }

    // With font 14 the location sits on y + 18, and the name and category on y + 36.
    const auto nameBaseline = y + fontSize + 22;
    g.setFont (selected ? boldFont : plainFont);
    g.setColour (selected ? selectedLocationColour : locationColour);
    g.drawSingleLineText (texts.location, textX, y + fontSize + 4);
    g.setColour (selected ? selectedNameColour : nameColour);
    g.drawSingleLineText (texts.name, textX, nameBaseline);

    g.setFont (categoryFont);
    g.setColour (selected ? selectedCategoryColour : categoryColour);
    g.drawSingleLineText (texts.category, categoryX, nameBaseline);
}

void StsGrid::paintScrollBar (juce::Graphics& g)
{
    const auto visible = getNumVisibleRows();
    const juce::Rectangle<int> bar (getWidth() - scrollBarWidth, 0, scrollBarWidth - 2, visible * rowHeight);
    g.setColour (scrollBarShade);

    if (isDrawn (rowFill))
    {
        g.setColour (rowFill);
        g.fillRect (bar);
    }

    // No track or thumb is drawn when every row fits or the bar has no area.
    if (rows <= visible || bar.isEmpty())
        return;

    g.setColour (trackFill);
    g.fillRoundedRectangle (bar.toFloat(), 2.0f);
    g.setColour (trackOutline);
    g.drawRoundedRectangle (bar.toFloat(), 2.0f, 1.0f);

    if (! thumbPicture.isValid())
        return;

    g.setColour (thumbShade);
    // The x shift scrollBarWidth / 18 is one pixel at the default width and none when narrower.
    // The 18 x 31 source is stretched to the bar width and the thumb height.
    g.drawImage (thumbPicture, bar.getX() + scrollBarWidth / 18, getThumbTop(), scrollBarWidth, thumbHeight,
                 thumbSource.getX(), thumbSource.getY(), thumbSource.getWidth(), thumbSource.getHeight());
}
