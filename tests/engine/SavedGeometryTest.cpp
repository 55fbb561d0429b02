/*
 * Writes preferences holding given geometry values through one MidiCntrState, then reads them back
 * in a fresh one and checks each value after limiting. Scales are stored per thousand, so 800 and
 * 900 read as 0.8 and 0.9. Values out of range fall to fixed limits: 2426 by 644 for the editor,
 * 1.0 or 0.38 for the editor scale, 1 to 172 for keyboard height and 1.0 for keyboard scale.
 */
#include <gtest/gtest.h>
#include <climits>

#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/files/SavedGeometry.h"
#include "support/SettingsFolder.h"

// Geometry read back from a preferences file that another version, a crash or a
// hand edit left with any values: every field the editor reads stays within the
// window's limits.
namespace
{
    struct Saved { int editorWidth, editorHeight, editorScale, keyboardHeight, keyboardScale; };
    struct Read { int editorWidth, editorHeight; float editScale; int keyboardHeight; float keyboardScale; };

    // The preferences file as a session with these values saved it.
    void savePreferences (const Saved& saved)
    {
        // keyboardY is always 400, so only the listed fields vary between cases.
        MidiCntrState writer;
        writer.setPreferenceInt (PreferencesLayout::editorWidth, saved.editorWidth);
        writer.setPreferenceInt (PreferencesLayout::editorHeight, saved.editorHeight);
        writer.setPreferenceInt (PreferencesLayout::editorScale, saved.editorScale);
        writer.setPreferenceInt (PreferencesLayout::keyboardY, 400);
        writer.setPreferenceInt (PreferencesLayout::keyboardHeight, saved.keyboardHeight);
        writer.setPreferenceInt (PreferencesLayout::keyboardScale, saved.keyboardScale);
        ASSERT_TRUE (writer.saveSettings());
    }
}

TEST (SavedGeometry, EveryFieldIsReadWithinTheWindowsLimits)
{
    struct Case { Saved saved; Read read; };
    // INT_MAX - 1 and 2147483520 check the limits near overflow. A zero or negative editor scale
    // reads as 0.38, while the same keyboard scale reads as 1.0. Zero or negative width and height
    // take the largest window, not the smallest.
    const Case cases[] =
    {
        { { 1200, 600, 800, 150, 900 },                       { 1200, 600, 0.8f, 150, 0.9f } },   // as saved
        { { 2900, 700, 1000, 172, 1000 },                     { 2426, 644, 1.0f, 172, 1.0f } },   // above the largest window
        { { INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX },     { 2426, 644, 1.0f, 172, 1.0f } },
        { { INT_MAX - 1, INT_MAX - 1, 0, 2147483520, 0 },     { 2426, 644, 0.38f, 172, 1.0f } },
        { { INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN },     { 2426, 644, 0.38f, 1, 1.0f } },
        { { 0, 0, -1, 0, -1 },                                { 2426, 644, 0.38f, 1, 1.0f } },
    };

    for (const auto& c : cases)
    {
        TestSettings::clear();
        savePreferences (c.saved);

        // Sets displayUserArea[2] and [3] before reading, so every case is judged against the same
        // 3000 and 2000 values.
        MidiCntrState device;
        device.displayUserArea[2] = 3000;
        device.displayUserArea[3] = 2000;
        const auto trace = juce::String (c.saved.editorWidth) + " " + juce::String (c.saved.keyboardHeight);

        EXPECT_EQ (device.getSavedEditorWidth(), c.read.editorWidth) << trace;
        EXPECT_EQ (device.getSavedEditorHeight(), c.read.editorHeight) << trace;
        EXPECT_FLOAT_EQ (device.getEditScale(), c.read.editScale) << trace;
        EXPECT_EQ (SavedGeometry::keyboardHeight (device.getPreferenceInt (PreferencesLayout::keyboardHeight)),
                   c.read.keyboardHeight) << trace;
        EXPECT_FLOAT_EQ (SavedGeometry::keyboardScale (device.getPreferenceInt (PreferencesLayout::keyboardScale)),
                         c.read.keyboardScale) << trace;
    }

    // Leaves no preferences file behind for later tests.
    TestSettings::clear();
}
