/*
 * Maps scroll position and thumb top onto each other by the same rounded proportion, so the drawn
 * thumb and a drag agree.
 */
#include "controls/grid/GridThumb.h"
#include <juce_core/juce_core.h>

namespace GridThumb
{
namespace
{
    // numerator x scale / denominator, rounded to the nearest integer.
    int scaledRounded (int numerator, int scale, int denominator)
    {
        const auto product = (juce::int64) numerator * scale;
        // (2p + d) / 2d rounds halves up: 2 x 100 / 3 gives (400 + 3) / 6 = 67. The 64-bit product
        // cannot overflow.
        return (int) ((2 * product + denominator) / (2 * (juce::int64) denominator));
    }
}

int topForPosition (int position, int maxPosition, int travel)
{
    if (maxPosition <= 0 || travel <= 0)
        return 0;

    return scaledRounded (juce::jlimit (0, maxPosition, position), travel, maxPosition);
}

int positionForTop (int top, int maxPosition, int travel)
{
    if (maxPosition <= 0 || travel <= 0)
        return 0;

    return scaledRounded (juce::jlimit (0, travel, top), maxPosition, travel);
}
}
