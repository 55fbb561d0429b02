/*
 * Checks KeyboardMath's pure functions for the on-screen keyboard: velocity from where a key is
 * pressed, the preference that overrides it, which keys are black and where they sit, base-note
 * snapping, and the octave chooser's mapping between notes and x positions.
 */
#include <gtest/gtest.h>

#include "controls/keyboard/KeyboardMath.h"

TEST (KeyboardMath, VelocityFromWhereAKeyIsPressed)
{
    struct Case { bool black; int y, velocity; };
    // White keys give 5 for any y up to 56, 6 at 57, 10 at 60, 60 at 100 and 127 at 152. Black
    // keys give 5 up to y 4, 63 at 50 and 127 from 100 to 152. For both, y 153 is past the key and
    // gives -1.
    const Case cases[] =
    {
        { false, 60, 10 }, { false, 152, 127 }, { false, 153, -1 }, { false, 0, 5 }, { false, 52, 5 },
        { false, 56, 5 }, { false, 57, 6 }, { false, 100, 60 },
        { true, 50, 63 }, { true, 100, 127 }, { true, 101, 127 }, { true, 152, 127 }, { true, 153, -1 },
        { true, 0, 5 }, { true, 4, 5 }, { true, 5, 6 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (KeyboardMath::velocityFromY (c.black, c.y), c.velocity) << (c.black ? "black" : "white") << " at " << c.y;
}

TEST (KeyboardMath, ThePreferenceAboveFiveIsTheVelocityEverywhere)
{
    for (const auto y : { 0, 60, 152, 153 })
    {
        // A preference above 5 is the velocity at every y, even 153; at 5 or below, negative
        // values included, velocityFromY decides.
        EXPECT_EQ (KeyboardMath::pressVelocity (100, false, y), 100);
        EXPECT_EQ (KeyboardMath::pressVelocity (6, true, y), 6);
        EXPECT_EQ (KeyboardMath::pressVelocity (5, false, y), KeyboardMath::velocityFromY (false, y));
        EXPECT_EQ (KeyboardMath::pressVelocity (-56, true, y), KeyboardMath::velocityFromY (true, y));
    }
}

TEST (KeyboardMath, KeyKindsAndBlackKeyOffsets)
{
    // The pattern starts on C; offsets give each black key's x within its octave, and 0 for every
    // white key.
    const bool black[] = { false, true, false, true, false, false, true, false, true, false, true, false };
    const int offsets[] = { 0, 15, 0, 44, 0, 0, 90, 0, 116, 0, 142, 0 };
    int whiteKeys = 0;

    for (int key = 0; key < KeyboardMath::numKeys; ++key)
    {
        EXPECT_EQ (KeyboardMath::isBlackKey (key), black[key % 12]) << key;
        EXPECT_EQ (KeyboardMath::blackKeyOffset (key), offsets[key % 12]) << key;
        whiteKeys += KeyboardMath::isBlackKey (key) ? 0 : 1;
    }

    // Across numKeys the pattern above yields exactly 38 white keys.
    EXPECT_EQ (whiteKeys, 38);
}

TEST (KeyboardMath, BaseNotesSnapToTheOctavesC)
{
    // Notes snap down to a C (37 → 36, 23 → 12) and are kept within 0 to 72: 130 and 255 give 72,
    // and -5 gives 0.
    const std::pair<int, int> cases[] = { { 37, 36 }, { 130, 72 }, { 0, 0 }, { 11, 0 }, { 12, 12 }, { 23, 12 },
                                          { 71, 60 }, { 72, 72 }, { 255, 72 }, { -5, 0 } };

    for (const auto& [note, base] : cases)
        EXPECT_EQ (KeyboardMath::snapBaseNote (note), base) << note;
}

TEST (KeyboardMath, ChooserPositionsAndTheWhiteKeyUnderThem)
{
    // Each octave's C sits 25 further along (12 → 25, 60 → 125); note 11 at 26 lies past the next
    // C; a negative note is clamped to 0.
    const std::pair<int, int> positions[] = { { 0, 0 }, { 1, 4 }, { 11, 26 }, { 12, 25 }, { 24, 50 }, { 60, 125 },
                                              { 137, 286 }, { -3, 0 } };

    for (const auto& [note, x] : positions)
        EXPECT_EQ (KeyboardMath::notePosition (note), x) << note;

    // Maps an x back to the note of the white key there; x below zero is not clamped, so -10 gives
    // -2 and -30 gives -13.
    const std::pair<double, int> keys[] = { { 0.0, 0 }, { 3.6, 2 }, { 7.2, 4 }, { 10.8, 5 }, { 21.5, 11 }, { 25.1, 12 },
                                            { 125.1, 60 }, { -10.0, -2 }, { -30.0, -13 } };

    for (const auto& [x, note] : keys)
        EXPECT_EQ (KeyboardMath::whiteKeyUnder (x), note) << x;
}
