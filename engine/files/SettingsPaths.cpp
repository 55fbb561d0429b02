/*
 * Places the engine's three files in one folder under the user's application data folder, with the
 * temporary folder as a fallback.
 */
#include "engine/files/SettingsPaths.h"

namespace SettingsPaths
{
static juce::File applicationDataFolder()
{
    auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);

    // If the platform gives no application data location, the temporary folder is used, so the
    // paths are never relative.
    if (folder.getFullPathName().isEmpty())
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory);

    return folder;
}

juce::File settingsFolder()    { return applicationDataFolder().getChildFile ("VoxletSettings"); }
juce::File preferencesFile()   { return settingsFolder().getChildFile ("p5plugst.dat"); }
juce::File groupStoreFile()    { return settingsFolder().getChildFile ("Ph5_data.dat"); }
juce::File portSettingsFile()  { return settingsFolder().getChildFile ("ravozad5plports.dat"); }

bool isPresent (const juce::File& file)
{
    // existsAsFile is false for a folder, so a folder with the same name counts as absent.
    return file.existsAsFile();
}
}
