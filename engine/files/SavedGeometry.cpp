/*
 * Clamps the stored keyboard height and scale to values a layout can take.
 */
#include "engine/files/SavedGeometry.h"
#include <juce_core/juce_core.h>

namespace SavedGeometry
{
int keyboardHeight (int stored)
{
    return juce::jlimit (1, keyboardFullHeight, stored);
}

float keyboardScale (int stored)
{
    const auto scale = (float) stored / 1000.0f;
    // E.g. a stored 500 gives 0.5, while a stored 1 gives 0.001, which is out of range, so it
    // reads as 1.
    return scale >= 0.1f && scale <= 1.0f ? scale : 1.0f;
}
}
