#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

// The editor size saved in the preferences, or a default that fits the display
// and the window's own limits.
namespace
{
    constexpr int minimumWidth = 454, maximumWidth = 2426;
    constexpr int minimumHeight = 298, maximumHeight = 644;
    constexpr int narrowDisplayWidth = 1000, lowDisplayHeight = 700;
}

int MidiCntrState::getSavedEditorWidth() const
{
    const auto width = getPreferenceInt (PreferencesLayout::editorWidth);
    const auto displayWidth = displayUserArea[2];

    if (width > minimumWidth && width < displayWidth)
        return width;

    const auto fallback = displayWidth > maximumWidth ? maximumWidth : narrowDisplayWidth;
    return juce::jlimit (minimumWidth, maximumWidth, fallback);
}

int MidiCntrState::getSavedEditorHeight() const
{
    const auto height = getPreferenceInt (PreferencesLayout::editorHeight);
    const auto displayHeight = displayUserArea[3];

    if (height > minimumHeight && height < displayHeight)
        return height;

    const auto fallback = displayHeight > maximumHeight ? maximumHeight : lowDisplayHeight;
    return juce::jlimit (minimumHeight, maximumHeight, fallback);
}
