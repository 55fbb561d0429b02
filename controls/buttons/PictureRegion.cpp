/*
 * Scales a source rectangle of a picture into a destination rectangle. The source is clipped to
 * the picture's bounds, and the destination is cut in the same proportion.
 */
#include "controls/buttons/PictureRegion.h"

namespace
{
    int mapOffset (int offset, int sourceLength, int destinationLength)
    {
        // The 64-bit product avoids overflow, and the division truncates. Example: offset 5 of a
        // 10-wide source mapped onto a 30-wide destination gives 15.
        return (int) ((juce::int64) offset * destinationLength / sourceLength);
    }
}

void PictureRegion::draw (juce::Graphics& g, const juce::Image& picture,
                          juce::Rectangle<int> source, juce::Rectangle<int> destination)
{
    if (! picture.isValid() || source.isEmpty() || destination.isEmpty())
        return;

    // Example: source {90, 0, 20, p} on a 100-wide picture keeps {90, 0, 10, p}. Over a 40-wide
    // destination, left = 0 and right = 10 * 40 / 20 = 20, so only the left half is drawn.
    const auto visible = source.getIntersection (picture.getBounds());

    if (visible.isEmpty())
        return;

    const int left   = mapOffset (visible.getX() - source.getX(), source.getWidth(), destination.getWidth());
    const int right  = mapOffset (visible.getRight() - source.getX(), source.getWidth(), destination.getWidth());
    const int top    = mapOffset (visible.getY() - source.getY(), source.getHeight(), destination.getHeight());
    const int bottom = mapOffset (visible.getBottom() - source.getY(), source.getHeight(), destination.getHeight());

    // Truncation can shrink a thin visible strip to zero pixels, and nothing is drawn then.
    if (right <= left || bottom <= top)
        return;

    g.drawImage (picture,
                 destination.getX() + left, destination.getY() + top, right - left, bottom - top,
                 visible.getX(), visible.getY(), visible.getWidth(), visible.getHeight());
}
