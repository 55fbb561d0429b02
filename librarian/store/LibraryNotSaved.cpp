/*
 * Builds the sentences a library page shows when a write fails: a prefix naming the action that
 * was not done, then a reason chosen by problem.
 */
#include "librarian/store/LibraryNotSaved.h"

namespace LibraryNotSaved
{
using Problem = UserFileIO::Problem;

juce::String reason (Problem why, const juce::String& fileName)
{
    switch (why)
    {
        case Problem::diskFull:       return "the disk is full";
        case Problem::fileReadOnly:   return fileName + " is read-only";
        case Problem::folderReadOnly: return "the settings folder is read-only";
        case Problem::tooLargeToSave: return "the library would be too large";
        case Problem::isFolder:       return fileName + " is a folder";
        case Problem::notAFile:       return fileName + " is not a plain file";
        case Problem::tooLarge:       return fileName + " is too large to be read";
        case Problem::unreadable:     return fileName + " could not be read";
        case Problem::busy:           return "another instance kept the settings folder busy";
        case Problem::none:
        case Problem::missing:
        case Problem::tooShort:
        case Problem::nothingFound:
        // These problems, and any other value reaching the end, fall back to the generic
        // could-not-be-written sentence.
        case Problem::writeFailed:    break;
    }

    return fileName + " could not be written";
}

juce::String text (const juce::String& notDone, Problem why, const juce::String& fileName)
{
    // The reason follows a colon, and the sentence ends with a full stop.
    return notDone + ": " + reason (why, fileName) + ".";
}

// Names are trimmed at the end so that padding spaces do not come before "was".
juce::String notAdded (const juce::String& name)    { return name.trimEnd() + " was not added to the library"; }
juce::String notDeleted (const juce::String& name)  { return name.trimEnd() + " was not deleted"; }
juce::String notRenamed (const juce::String& name)  { return name.trimEnd() + " was not renamed"; }
juce::String notChanged (const juce::String& name)  { return name.trimEnd() + " was not changed"; }
juce::String notCleared()                           { return "The library was not cleared"; }
juce::String notReplaced()                          { return "The library was not replaced"; }

juce::String notAdded (int programs)
{
    // Exactly one program takes the singular. Any other count, 0 included, takes the plural; 3
    // gives "3 programs were not added to the library".
    return programs == 1 ? juce::String ("1 program was not added to the library")
                          : juce::String (programs) + " programs were not added to the library";
}
}
