/*
 * Checks the octave chooser. A press or drag at an x picks a base note, which the chooser both
 * keeps and writes to the device's keyboardBaseNote preference. setBaseNote snaps any value onto a
 * C from 0 to 72. Octaves outside the keyboard's window are drawn darker.
 */
#include <gtest/gtest.h>

#include "ControlMouse.h"
#include "controls/keyboard/OctaveKeyClass.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

TEST (OctaveKeyClass, PressesChooseTheOctaveUnderThePointer)
{
    MidiCntrState device;
    OctaveKeyClass chooser (&device);
    chooser.setScale (0.7);
    // At scale 0.7 the chooser is placed at (38, 25) and sized 188 × 11.
    EXPECT_EQ (chooser.getBounds(), juce::Rectangle<int> (38, 25, 188, 11));

    // Position x / 0.7 - 17.5 in the picture.
    struct Case { int x, base; };
    // For example, x 100 gives 100 / 0.7 - 17.5 ≈ 125.4, over note 60, so the base becomes 60; x
    // 30 gives ≈ 25.4, so the base becomes 12; 187 and 188 both land on 72.
    const Case cases[] = { { 13, 0 }, { 30, 12 }, { 48, 24 }, { 100, 60 }, { 187, 72 }, { 188, 72 } };

    for (const auto& c : cases)
    {
        chooser.mouseDown (ControlMouse::at (chooser, { c.x, 5 }));
        EXPECT_EQ (chooser.getBaseNote(), c.base) << c.x;
        EXPECT_EQ (device.getPreferenceByte (PreferencesLayout::keyboardBaseNote), c.base) << c.x;
    }

    // After drags past both ends, the last one past the right edge leaves 72.
    chooser.mouseDrag (ControlMouse::at (chooser, { -1, 5 }));
    chooser.mouseDrag (ControlMouse::at (chooser, { 189, 5 }));
    EXPECT_EQ (chooser.getBaseNote(), 72);

    // Snaps the same way as snapBaseNote: 37 → 36, while 130 and 255 both become 72.
    chooser.setBaseNote (37);
    EXPECT_EQ (chooser.getBaseNote(), 36);
    chooser.setBaseNote (130);
    EXPECT_EQ (chooser.getBaseNote(), 72);
    chooser.setBaseNote (255);
    EXPECT_EQ (chooser.getBaseNote(), 72);
}

// The octaves the keyboard does not show are shaded: the left end once the
// base note is up, the right end while it is down.
TEST (OctaveKeyClass, ShadesTheOctavesOutsideTheKeyboard)
{
    MidiCntrState device;
    OctaveKeyClass chooser (&device);
    chooser.setScale (0.7);

    const auto brightnessAt = [&chooser] (int baseNote, int x)
    {
        chooser.setBaseNote (baseNote);
        return chooser.createComponentSnapshot (chooser.getLocalBounds()).getPixelAt (x, 5).getBrightness();
    };

    // The test samples 3 pixels in from each end, where the lowest and the highest octave are
    // drawn.
    const int left = 3, right = chooser.getWidth() - 3;
    EXPECT_LT (brightnessAt (72, left), brightnessAt (0, left));
    EXPECT_LT (brightnessAt (0, right), brightnessAt (72, right));
    // A base of 255 shades the left end just as 72 does.
    EXPECT_LT (brightnessAt (255, left), brightnessAt (0, left));     // 255 is the top base note
}
