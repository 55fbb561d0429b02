#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

// The editor size saved in the preferences, or a default that fits the display
// and the window's own limits.
namespace
{
    struct SizeRule { int minimum, maximum, smallDisplayDefault; };

    constexpr SizeRule widthRule { 454, 2426, 1000 };
    constexpr SizeRule heightRule { 298, 644, 700 };

    // The saved size when it lies between the minimum and the display; else the
    // maximum on a display larger than it, otherwise the small-display default;
    // always within the limits.
    int savedOrDefault (int saved, int display, const SizeRule& rule)
    {
        if (saved > rule.minimum && saved < display)
            return juce::jmin (saved, rule.maximum);

        const auto fallback = display > rule.maximum ? rule.maximum : rule.smallDisplayDefault;
        return juce::jlimit (rule.minimum, rule.maximum, fallback);
    }
}

int MidiCntrState::getSavedEditorWidth() const
{
    return savedOrDefault (getPreferenceInt (PreferencesLayout::editorWidth), displayUserArea[2], widthRule);
}

int MidiCntrState::getSavedEditorHeight() const
{
    return savedOrDefault (getPreferenceInt (PreferencesLayout::editorHeight), displayUserArea[3], heightRule);
}

// The edit area's zoom, kept as scale x 1000.
void MidiCntrState::setEditScale (float scale)
{
    setPreferenceInt (PreferencesLayout::editorScale, (int) (scale * 1000.0f));
}

float MidiCntrState::getEditScale() const
{
    const auto stored = (float) getPreferenceInt (PreferencesLayout::editorScale) / 1000.0f;
    return juce::jlimit (minimumEditScale, 1.0f, stored);
}
