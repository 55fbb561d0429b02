/*
 * Turns note numbers into key colours, picture positions and press velocities using per-semitone
 * tables.
 */
#include "controls/keyboard/KeyboardMath.h"

#include <algorithm>

namespace KeyboardMath
{
namespace
{
    constexpr bool blackInOctave[] = { false, true, false, true, false, false, true, false, true, false, true, false };
    constexpr int blackOffsets[] = { 0, 15, 0, 44, 0, 0, 90, 0, 116, 0, 142, 0 };
    constexpr int positionInOctave[] = { 0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26 };
    constexpr int whiteKeySemitoneOffset[] = { 0, 1, 2, 2, 3, 4, 5 };    // C D E F G A B
    constexpr int octaveWidth = 25;
    constexpr double whiteKeyWidth = 3.573;

    int semitoneOf (int note)
    {
        // Wraps negative notes too: -1 gives 11.
        return ((note % semitonesPerOctave) + semitonesPerOctave) % semitonesPerOctave;
    }
}

bool isBlackKey (int keyIndex)
{
    return blackInOctave[semitoneOf (keyIndex)];
}

int blackKeyOffset (int keyIndex)
{
    return blackOffsets[semitoneOf (keyIndex)];
}

int velocityFromY (bool blackKey, int y)
{
    if (y > 152)
        return -1;

    int e;

    if (blackKey)
    {
        // A black key: y 50 gives 50 x 1.27 = 63; y from 101 to 152 gives 127.
        e = y < 101 ? y : 127;
    }
    else
    {
        // A white key: y 100 gives a = 48 and velocity 60; y 152 gives a = 100 and velocity 127.
        const auto a = std::max (y - 52, 0);
        e = a < 128 ? a : 254 - a;
    }

    // Kept between 5 and 127.
    return std::clamp ((int) (e * 1.27), 5, 127);
}

int pressVelocity (int velocityPreference, bool blackKey, int y)
{
    return velocityPreference <= 5 ? velocityFromY (blackKey, y) : velocityPreference;
}

int snapBaseNote (int note)
{
    if (note < semitonesPerOctave)
        return 0;

    // 30 gives 24, 90 gives 72, and anything below 12 gives 0.
    return std::min (note - note % semitonesPerOctave, highestBaseNote);
}

int notePosition (int note)
{
    const auto n = std::max (note, 0);
    return (n / semitonesPerOctave) * octaveWidth + positionInOctave[n % semitonesPerOctave];
}

int whiteKeyUnder (double position)
{
    const auto w = position / whiteKeyWidth;
    const auto octave = (int) (w / 7.0);
    const auto key = std::clamp ((int) w - 7 * octave, 0, 6);
    // Position 10 gives w = 2.8, octave 0 and key 2, so the note is 2 + 0 + 2 = 4.
    return (int) w + 5 * octave + whiteKeySemitoneOffset[key];
}
}
