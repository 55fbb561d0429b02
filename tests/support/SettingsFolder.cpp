/*
 * Helpers for the "VoxletSettings" folder under the user application data directory, which follows
 * HOME. The path is resolved afresh on each call. writeFile creates the folder first, and readFile
 * returns an empty block when the file is missing.
 */
#include "SettingsFolder.h"

namespace TestSettings
{
juce::File folder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("VoxletSettings");
}

void clear()
{
    folder().deleteRecursively();
}

void writeFile (const juce::String& name, const juce::MemoryBlock& bytes)
{
    folder().createDirectory();
    folder().getChildFile (name).replaceWithData (bytes.getData(), bytes.getSize());
}

juce::MemoryBlock readFile (const juce::String& name)
{
    juce::MemoryBlock block;
    folder().getChildFile (name).loadFileAsData (block);
    return block;
}

std::vector<std::string> texts (const juce::StringArray& items)
{
    std::vector<std::string> result;

    for (const auto& item : items)
        result.push_back (item.toStdString());

    return result;
}
}
