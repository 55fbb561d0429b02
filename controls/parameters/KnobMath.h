#pragma once

// The pure arithmetic of a parameter knob.
namespace KnobMath
{
    constexpr int lastFrame = 60;

    // The film-strip frame (0-60) that shows value in [minimum, maximum]:
    // 60 x (value - minimum) / range, a half rounded to the even neighbour.
    // A parameter without range shows frame 0.
    int frameFor (int value, int minimum, float maximum);

    // Pixels of pointer travel per value step: parameters with few values
    // (maximum below 15) need a longer travel.
    float dragStep (float maximum);

    // The unclamped value a drag by (dx, dy) from its press gives: right and up
    // raise, left and down lower, both directions add up.
    int dragValue (int startValue, int dx, int dy, float maximum);
}
