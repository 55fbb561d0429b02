/*
 * Implements the horizontal bar. The value and maximum live here, while ScrollTrack::Axis maps
 * between values and thumb positions and ScrollTrack::Cache keeps the painted track. An arrow
 * press steps once and starts a 500 ms timer whose callback repeats the step until mouseUp. A
 * track press jumps the thumb and starts a drag. Every path ends in setValue, which clamps and
 * broadcasts.
 */
#include "controls/scroll/HorScrollClass.h"
#include "controls/images/Pictures.h"

namespace
{
    constexpr int repeatIntervalMs = 500;
    // A 2 x 14 column of the scroll picture, stretched for both the bar background and the thumb.
    const juce::Rectangle<int> pictureColumn (5, 0, 2, 14);
}

HorScrollClass::HorScrollClass (int maximumValue)
    : maximum (juce::jmax (0, maximumValue)),
      picture (Pictures::get (PictureId::horScroll))
{
    // The thumb picture is made once, at 60 x 14.
    thumbImage = ScrollTrack::makeThumb (picture, pictureColumn, thumbWidth, ScrollTrack::breadth, false);
    setSize (40, 14);
}

HorScrollClass::~HorScrollClass()
{
    stopTimer();
}

void HorScrollClass::setValue (int newValue)
{
    // The first test skips clamping; the second catches a request that clamps back to the current
    // value, so a message is sent only on a real change.
    if (newValue == value)
        return;

    const auto clamped = juce::jlimit (0, maximum, newValue);

    if (clamped == value)
        return;

    value = clamped;
    sendChangeMessage();
    repaint();
}

void HorScrollClass::step (int delta)
{
    setValue (juce::jlimit (0, maximum, value + delta));
}

void HorScrollClass::setMaximum (int newMaximum)
{
    maximum = juce::jmax (0, newMaximum);

    // Lowering the maximum below the value moves the value and sends a change message.
    if (value > maximum)
        setValue (maximum);

    repaint();
}

int HorScrollClass::getThumbLeft() const
{
    return axis().thumbStart (value);
}

void HorScrollClass::paint (juce::Graphics& g)
{
    const auto w = getWidth();

    if (picture.isValid())
    {
        // Images are drawn at the current colour's opacity, so the background picture is laid
        // almost transparent.
        g.setColour (juce::Colour (0x05000000));
        g.drawImage (picture, 0, 0, w, ScrollTrack::breadth,
                     pictureColumn.getX(), pictureColumn.getY(), pictureColumn.getWidth(), pictureColumn.getHeight());
    }

    const auto& track = trackCache.track (axis(), value, thumbImage, false);

    if (track.isValid())
    {
        g.setColour (juce::Colour (0x55000000));
        g.drawImageAt (track, ScrollTrack::arrowZone, 0);
    }

    g.setColour (juce::Colour (0xFF808080));
    g.drawLine ((float) w, 0.0f, (float) w, (float) ScrollTrack::breadth);
}

void HorScrollClass::mouseDown (const juce::MouseEvent& e)
{
    stopRepeat();
    const auto x = e.x;

    // Presses within 14 px of either end act as arrows.
    if (x <= ScrollTrack::arrowZone || x >= getWidth() - ScrollTrack::arrowZone)
    {
        const bool left = x <= ScrollTrack::arrowZone;
        repeatAction = left ? stepDown : stepUp;
        repeating = true;
        startTimer (repeatIntervalMs);
        // The timer already runs, so the first repeat comes 500 ms after this step.
        step (left ? -1 : 1);
        return;
    }

    const auto thumbLeft = getThumbLeft();

    // A press on the thumb only starts a drag; elsewhere the thumb first centres on the pointer.
    // E.g. width 200, maximum 100: travel is 200 - 28 - 60 = 112, and x 100 gives offset 56 and
    // value 50.
    if (x < thumbLeft || x > thumbLeft + thumbWidth)
        setValue (axis().valueAt (x, value));

    dragging = true;
}

void HorScrollClass::mouseDrag (const juce::MouseEvent& e)
{
    if (dragging)
        setValue (axis().valueAt (e.x, value));
}

void HorScrollClass::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
    stopRepeat();
}

void HorScrollClass::timerCallback()
{
    // Each tick repeats the action chosen at the press; page actions move by pageSize.
    switch (repeatAction)
    {
        case stepUp:   step (1);          break;
        case stepDown: step (-1);         break;
        case pageUp:   step (pageSize);   break;
        case pageDown: step (-pageSize);  break;
        case noRepeat:
        default:       stopRepeat();      break;
    }
}

void HorScrollClass::stopRepeat()
{
    repeating = false;
    stopTimer();
}
