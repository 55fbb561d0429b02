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

    // A thumb of size w x h: the picture's strip stretched over it (nothing when
    // the picture is empty) and a grey line along its leading edge.
    juce::Image makeThumb (const juce::Image& picture, juce::Rectangle<int> strip,
                           int width, int height, bool vertical);

    // The track of size w x h: grey, outlined, with the thumb drawn at `thumbAt`.
    // An invalid image when either side is 0 or less.
    juce::Image makeTrack (int width, int height, const juce::Image& thumb, juce::Point<int> thumbAt);

    // The track picture, rebuilt only when the bar's length, value or maximum change.
    class Cache
    {
    public:
        bool isCurrent (int length, int value, double maximum) const;
        void store (juce::Image image, int length, int value, double maximum);
        const juce::Image& image() const   { return track; }
        int rebuildCount() const           { return rebuilds; }

    private:
        juce::Image track;
        bool valid = false;
        int cachedLength = 0, cachedValue = 0;
        double cachedMaximum = 0.0;
        int rebuilds = 0;
    };
}
