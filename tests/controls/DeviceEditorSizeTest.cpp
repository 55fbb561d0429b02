#include <gtest/gtest.h>

#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

// The saved editor size the keyboard's drag limit and the editor read.
TEST (DeviceEditorSize, SavedSizesOrDefaultsWithinTheWindowsLimits)
{
    struct Case { int displayWidth, displayHeight, savedWidth, savedHeight, width, height; };
    const Case cases[] =
    {
        { 0, 0, 0, 0, 1000, 644 },               // no display known: 700 is brought to 644
        { 1920, 1080, 1200, 600, 1200, 600 },
        { 1920, 1080, 454, 298, 1000, 644 },     // at the minimum: defaults
        { 1920, 1080, 455, 299, 455, 299 },
        { 1920, 1080, 1920, 1080, 1000, 644 },   // not less than the display
        { 3000, 1080, 0, 0, 2426, 644 },
        { 1280, 600, 0, 0, 1000, 644 },          // a low display: 700 is brought to 644
    };

    for (const auto& c : cases)
    {
        MidiCntrState device;
        device.displayUserArea[2] = c.displayWidth;
        device.displayUserArea[3] = c.displayHeight;
        device.setPreferenceInt (PreferencesLayout::editorWidth, c.savedWidth);
        device.setPreferenceInt (PreferencesLayout::editorHeight, c.savedHeight);
        EXPECT_EQ (device.getSavedEditorWidth(), c.width) << c.savedWidth << " on " << c.displayWidth;
        EXPECT_EQ (device.getSavedEditorHeight(), c.height) << c.savedHeight << " on " << c.displayHeight;
    }
}
