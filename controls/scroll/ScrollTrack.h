#pragma once

#include <juce_graphics/juce_graphics.h>

// What the two scroll bars share: the arrow zones, the thumb's place on the
// track and the track picture. A bar without range or without room for its
// thumb keeps the thumb at the start and never divides by zero.
namespace ScrollTrack
{
    constexpr int arrowZone = 14;   // pixels at each end of a bar
    constexpr int breadth = 14;     // the bar's thickness

    // The thumb's offset from the track's start for value (0..maximum) when the
    // thumb can travel `travel` pixels: trunc(value x travel / maximum), kept
    // within 0..travel.
    int thumbOffset (double value, double maximum, int travel);

    // The value whose thumb starts at `offset`: trunc(offset x maximum / travel),
    // kept within 0..maximum.
    int valueAtOffset (double offset, double maximum, int travel);

    // A bar along its length: the track lies between the two arrow zones.
    struct Axis
    {
        int length;        // the bar's width (horizontal) or height (vertical)
        int thumbSize;
        double maximum;

        int trackLength() const   { return length - 2 * arrowZone; }
        int travel() const        { return trackLength() - thumbSize; }

        // Where the thumb starts in the bar, as painted and as hit by the mouse.
        int thumbStart (int value) const;
        // The value that centres the thumb on `position`; `current` when the
        // thumb has no room to move.
        int valueAt (int position, int current) const;
    };

    // A thumb of size w x h: the picture's strip stretched over it (nothing when
    // the picture is empty) and a grey line along its leading edge.
    juce::Image makeThumb (const juce::Image& picture, juce::Rectangle<int> strip,
                           int width, int height, bool vertical);

    // The track picture with its thumb, rebuilt only when the bar's length,
    // value or maximum change. Invalid when the bar has no room for a track.
    class Cache
    {
    public:
        const juce::Image& track (const Axis& axis, int value, const juce::Image& thumb, bool vertical);
        int rebuildCount() const   { return rebuilds; }

    private:
        juce::Image image;
        bool valid = false;
        int cachedLength = 0, cachedValue = 0;
        double cachedMaximum = 0.0;
        int rebuilds = 0;
    };
}
