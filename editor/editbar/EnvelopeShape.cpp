/*
 * Computes an envelope graph's geometry from its four stages and turns pointer movement back into
 * stage values. cornersOf lays out the five corners from a fixed origin. curveOf and hitTest
 * multiply those corners by the same scale, so the drawn curve and the handles line up. dragged
 * applies pointer movement, measured from the values at the press, to the handle that hitTest
 * found.
 */
#include "editor/editbar/EnvelopeShape.h"
#include <cmath>

namespace EnvelopeShape
{
namespace
{
    float limited (float value)
    {
        // Truncates toward zero, then clamps: -0.5 becomes 0 and 130.7 becomes 127.
        return juce::jlimit (0.0f, (float) maxStage, std::trunc (value));
    }

    bool near (float centre, float v)
    {
        // The bounds are strict, so a point exactly 7 px from the centre misses.
        return centre - handleReach < v && v < centre + handleReach;
    }
}

Corners cornersOf (const EnvelopeStages& s)
{
    // y grows downward, so base (68) is the floor and originY (4) is the peak line. Full sustain,
    // 127 × 0.45669 ≈ 58, puts the plateau at y 10.
    const auto base = originY + height;
    Corners p;
    p[0] = { originX, base };
    p[1] = { originX + unit * s.attack, originY };
    p[2] = { p[1].x + unit * s.decay, base - unit * s.sustain };
    // The plateau is always 120 steps wide (about 54.8 px), whatever the stages are.
    p[3] = { p[2].x + unit * plateauSteps, base - unit * s.sustain };
    p[4] = { p[3].x + unit * s.release, base };
    return p;
}

juce::Path curveOf (const Corners& corners, float scale)
{
    juce::Path path;
    path.startNewSubPath (corners[0] * scale);

    for (size_t i = 1; i < corners.size(); ++i)
        path.lineTo (corners[i] * scale);

    path.closeSubPath();
    return path;
}

int hitTest (const Corners& corners, float scale, float x, float y)
{
    const auto p1 = corners[1] * scale, p2 = corners[2] * scale, p3 = corners[3] * scale, p4 = corners[4] * scale;

    if (near (p1.x, x) && near (p1.y, y))
        return attackPeak;

    if (near (p4.x, x) && near (p4.y, y))
        return releaseEnd;

    // The plateau handle covers the whole span from p2 to p3 plus the reach, at the plateau's
    // height; p2 and p3 share that height.
    if (p2.x - handleReach < x && x < p3.x + handleReach && near (p2.y, y))
        return sustainPlateau;

    return noHandle;
}

int stepsFor (float pixels)
{
    // nearbyint in the default rounding mode rounds halves to even: 2.25 px is 1.5 steps and
    // becomes 2; 0.75 px is 0.5 steps and becomes 0.
    return (int) std::nearbyint (pixels / pixelsPerStep);
}

EnvelopeStages dragged (const EnvelopeStages& current, const EnvelopeStages& atPress, int handle,
                        std::optional<float> dx, std::optional<float> dy)
{
    auto s = current;

    if (dx.has_value())
    {
        // Steps are added to the values at the press, not to the current values, so repeated drag
        // events do not add up.
        const auto steps = (float) stepsFor (*dx);

        if (handle == attackPeak)      s.attack  = limited (atPress.attack + steps);
        if (handle == sustainPlateau)  s.decay   = limited (atPress.decay + steps);
        if (handle == releaseEnd)      s.release = limited (atPress.release + steps);
    }

    if (dy.has_value() && handle == sustainPlateau)
        s.sustain = limited (atPress.sustain + (float) stepsFor (*dy));

    // Truncating again also makes whole numbers of the stages copied unchanged from current.
    return { std::trunc (s.attack), std::trunc (s.decay), std::trunc (s.sustain), std::trunc (s.release) };
}
}
