#pragma once

#include <juce_graphics/juce_graphics.h>
#include <array>
#include <optional>

// The four stages of one envelope graph, each a whole number 0-127.
struct EnvelopeStages
{
    float attack = 30.0f, decay = 30.0f, sustain = 30.0f, release = 30.0f;

    bool operator== (const EnvelopeStages& o) const noexcept
    {
        return attack == o.attack && decay == o.decay && sustain == o.sustain && release == o.release;
    }

    bool operator!= (const EnvelopeStages& o) const noexcept { return ! operator== (o); }
};

// The geometry of an envelope graph in unscaled pixels: the five corners of the
// curve, which handle lies under a point, and what a drag does to the stages.
namespace EnvelopeShape
{
    constexpr float unit = 0.45669f;        // pixels per value step (58 / 127)
    constexpr float originX = 5.0f, originY = 4.0f, height = 64.0f;
    constexpr float plateauSteps = 120.0f;  // the sustain plateau's fixed width
    constexpr float handleReach = 7.0f;
    constexpr float pixelsPerStep = 1.5f;
    constexpr int maxStage = 127;

    enum Handle { noHandle = -1, attackPeak = 0, sustainPlateau = 1, releaseEnd = 2 };

    using Corners = std::array<juce::Point<float>, 5>;

    // p0 (start), p1 (attack peak), p2 (end of decay), p3 (end of plateau), p4 (release end).
    Corners cornersOf (const EnvelopeStages& stages);

    // The closed curve through the corners, every coordinate times scale.
    juce::Path curveOf (const Corners& corners, float scale);

    // The handle under (x, y) in scaled pixels; the first match wins in the
    // order attack peak, release end, plateau.
    int hitTest (const Corners& corners, float scale, float x, float y);

    // Value steps for a movement in pixels: 1.5 px per step, halves to even.
    int stepsFor (float pixels);

    // The stages after a drag of handle, measured from the press: dx and dy are
    // the pointer's movement (right, up) when that coordinate changed since the
    // previous drag event. Results are limited to 0-127 and whole numbers.
    EnvelopeStages dragged (const EnvelopeStages& current, const EnvelopeStages& atPress, int handle,
                            std::optional<float> dx, std::optional<float> dy);
}
