#pragma once

#include <juce_core/juce_core.h>

// Where the engine keeps its own files, and what counts as a file being there.
namespace SettingsPaths
{
    juce::File settingsFolder();
    juce::File preferencesFile();
    juce::File groupStoreFile();
    juce::File portSettingsFile();

    // True only when the path exists and is not a folder.
    bool isPresent (const juce::File& file);

    // No settings file is ever this large; a larger one is ignored unread.
    constexpr size_t maxFileSize = 1 << 20;
}
