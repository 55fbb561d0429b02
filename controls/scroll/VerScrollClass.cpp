/*
 * Implements the vertical bar like the horizontal one, but with a float maximum and no repeat
 * timer. Arrow presses step by one, presses above or below the thumb page by pageSize, and drags
 * put the thumb's centre under the pointer. setValue clamps to 0..maximum and broadcasts only real
 * changes.
 */
#include "controls/scroll/VerScrollClass.h"
#include "controls/images/Pictures.h"

namespace
{
    const juce::Rectangle<int> pictureRow (0, 5, 14, 2);
}

VerScrollClass::VerScrollClass()
    : picture (Pictures::get (PictureId::verScroll))
{
    thumbImage = ScrollTrack::makeThumb (picture, pictureRow, ScrollTrack::breadth, thumbHeight, true);
    setSize (14, 50);
}

VerScrollClass::~VerScrollClass() = default;

int VerScrollClass::clampToRange (int v) const
{
    // The float maximum is truncated, so 9.7 allows values up to 9.
    return juce::jlimit (0, (int) maximum, v);
}

void VerScrollClass::setValue (int newValue)
{
    if (newValue == value)
        return;

    const auto clamped = clampToRange (newValue);

    if (clamped == value)
        return;

    value = clamped;
    sendChangeMessage();
    repaint();
}

void VerScrollClass::step (int delta)
{
    setValue (clampToRange (value + delta));
}

void VerScrollClass::setMaximum (float newMaximum)
{
    // Infinite or NaN maxima read as 0, as do negative ones.
    maximum = std::isfinite (newMaximum) ? juce::jmax (0.0f, newMaximum) : 0.0f;

    if (value > (int) maximum)
        setValue ((int) maximum);

    repaint();
}

int VerScrollClass::getThumbTop() const
{
    return axis().thumbStart (value);
}

void VerScrollClass::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);

    if (picture.isValid())
        g.drawImage (picture, 0, 0, ScrollTrack::breadth, getHeight(),
                     pictureRow.getX(), pictureRow.getY(), pictureRow.getWidth(), pictureRow.getHeight());

    const auto& track = trackCache.track (axis(), value, thumbImage, true);

    if (track.isValid())
        g.drawImageAt (track, 0, ScrollTrack::arrowZone);
}

void VerScrollClass::mouseDown (const juce::MouseEvent& e)
{
    const auto y = e.y;
    const auto top = getThumbTop();

    // The arrow zones are tested before the thumb, and a press on the thumb itself does nothing.
    if (y < ScrollTrack::arrowZone)
        step (-1);
    else if (y > getHeight() - ScrollTrack::arrowZone)
        step (1);
    else if (y < top)
        step (-pageSize);
    else if (y >= top + thumbHeight)
        step (pageSize);
}

void VerScrollClass::mouseDrag (const juce::MouseEvent& e)
{
    // Every drag moves the thumb, wherever the press began, including on an arrow.
    setValue (axis().valueAt (e.y, value));
}
