/*
 * Builds one line about stored files that could not be read; e.g. {"a.dat", "b.dat"} gives "Could
 * not read a.dat, b.dat: defaults in use, files left unchanged".
 */
#include "engine/files/UnreadableFilesNotice.h"

juce::String unreadableFilesNotice (const juce::StringArray& fileNames)
{
    if (fileNames.isEmpty())
        return {};

    return "Could not read " + fileNames.joinIntoString (", ") + ": defaults in use, "
         + (fileNames.size() == 1 ? "file" : "files") + " left unchanged";
}
