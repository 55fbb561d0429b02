/*
 * Turns knob values into film-strip frames and pointer drags into values, with no state.
 */
#include "controls/parameters/KnobMath.h"

#include <algorithm>
#include <cmath>

namespace KnobMath
{
int frameFor (int value, int minimum, float maximum)
{
    const auto range = (int) (maximum - (float) minimum);

    if (range <= 0)
        return 0;

    // Equals 60 x (value - minimum) / range. E.g. minimum 0, maximum 127, value 64: (300 - 300/127
    // x 63) / 5 ≈ 30.24, which gives frame 30.
    const auto frame = (300.0 - (300.0 / range) * (double) (range - (value - minimum))) / 5.0;
    return (int) std::nearbyint (std::clamp (frame, 0.0, (double) lastFrame));
}

float dragStep (float maximum)
{
    return maximum < 15.0f ? 15.0f : 1.5f;
}

int dragValue (int startValue, int dx, int dy, float maximum)
{
    const auto step = dragStep (maximum);
    return (int) ((float) startValue + (float) dx / step - (float) dy / step);
}
}
