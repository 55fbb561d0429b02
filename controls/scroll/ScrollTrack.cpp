/*
 * Holds the arithmetic and pictures that both scroll bars share. Axis turns a value into the
 * thumb's start, and a pointer position back into a value, through thumbOffset and valueAtOffset.
 * Both return 0 when there is no range or travel. makeThumb draws the thumb once, and Cache::track
 * redraws the grey track with the thumb at its offset only when length, value or maximum change.
 */
#include "controls/scroll/ScrollTrack.h"

namespace ScrollTrack
{
namespace
{
    const juce::Colour trackFill (0xFF808080);
    const juce::Colour trackOutline (0xFF616161);

    // A size that is not positive gives an invalid image, which callers check before drawing.
    juce::Image makeTrack (int width, int height, const juce::Image& thumb, juce::Point<int> thumbAt)
    {
        if (width <= 0 || height <= 0)
            return {};

        juce::Image track (juce::Image::ARGB, width, height, true);
        juce::Graphics g (track);
        g.fillAll (trackFill);
        g.setColour (trackOutline);
        // A 1 px outline edges the filled track.
        g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height), 1.0f);

        if (thumb.isValid())
            g.drawImageAt (thumb, thumbAt.x, thumbAt.y);

        return track;
    }
}

int thumbOffset (double value, double maximum, int travel)
{
    if (maximum <= 0.0 || travel <= 0)
        return 0;

    // E.g. value 50, maximum 100, travel 112 gives offset 56; the limit keeps a value past maximum
    // inside the track.
    return juce::jlimit (0, travel, (int) (value * travel / maximum));
}

int valueAtOffset (double offset, double maximum, int travel)
{
    if (maximum <= 0.0 || travel <= 0)
        return 0;

    // Offsets before the track's start or past its end give 0 or maximum.
    return juce::jlimit (0, (int) maximum, (int) (offset * maximum / travel));
}

int Axis::thumbStart (int value) const
{
    return arrowZone + thumbOffset (value, maximum, travel());
}

int Axis::valueAt (int position, int current) const
{
    if (travel() <= 0)
        return current;

    // Taking off half the thumb and the arrow zone makes the pointer the thumb's centre.
    return valueAtOffset (position - thumbSize / 2 - arrowZone, maximum, travel());
}

juce::Image makeThumb (const juce::Image& picture, juce::Rectangle<int> strip,
                       int width, int height, bool vertical)
{
    if (width <= 0 || height <= 0)
        return {};

    juce::Image thumb (juce::Image::ARGB, width, height, true);
    juce::Graphics g (thumb);

    if (picture.isValid())
        g.drawImage (picture, 0, 0, width, height,
                     strip.getX(), strip.getY(), strip.getWidth(), strip.getHeight());

    g.setColour (trackFill);

    if (vertical)
        g.drawLine (0.0f, 0.0f, (float) width, 0.0f);
    else
        g.drawLine (0.0f, 0.0f, 0.0f, (float) height);

    return thumb;
}

const juce::Image& Cache::track (const Axis& axis, int value, const juce::Image& thumb, bool vertical)
{
    const auto length = axis.trackLength();

    // The thumb picture and orientation are not checked, so a bar has to keep passing the same
    // ones.
    if (valid && length == cachedLength && value == cachedValue && axis.maximum == cachedMaximum)
        return image;

    // The offset is measured from the track, which starts after the first arrow zone.
    const auto offset = axis.thumbStart (value) - arrowZone;
    image = vertical ? makeTrack (breadth, length, thumb, { 0, offset })
                     : makeTrack (length, breadth, thumb, { offset, 0 });
    valid = true;
    cachedLength = length;
    cachedValue = value;
    cachedMaximum = axis.maximum;
    // Counted so callers can see how often the track is redrawn.
    ++rebuilds;
    return image;
}
}
