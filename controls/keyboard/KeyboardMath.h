#pragma once

// The pure arithmetic of the on-screen keyboard and its octave chooser.
namespace KeyboardMath
{
    constexpr int numKeys = 65;
    constexpr int numWhiteKeys = 38;
    constexpr int semitonesPerOctave = 12;
    constexpr int highestBaseNote = 72;

    bool isBlackKey (int keyIndex);

    // Unscaled x of a black key inside its octave (0 for white keys).
    int blackKeyOffset (int keyIndex);

    // The velocity a press at y (unscaled thresholds) plays when the velocity
    // preference leaves it to the position: 5-127, or -1 below the key (y > 152).
    int velocityFromY (bool blackKey, int y);

    // The velocity a press plays: the preference (a signed byte) above 5, else from y.
    int pressVelocity (int velocityPreference, bool blackKey, int y);

    // The octave chooser's base note for a note: 0, then the C of each octave, at most 72.
    int snapBaseNote (int note);

    // Unscaled x of a note in the chooser's picture (25 px per octave).
    int notePosition (int note);

    // The note of the white key under unscaled x in the chooser's picture.
    int whiteKeyUnder (double position);
}
