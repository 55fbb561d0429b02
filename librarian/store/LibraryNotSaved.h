#pragma once

#include <juce_core/juce_core.h>
#include "librarian/files/UserFileIO.h"

// What the library page says when a change could not be written to the
// default library file: what was not done, and why.
namespace LibraryNotSaved
{
    // "Bass was not added to the library: the disk is full."
    juce::String text (const juce::String& notDone, UserFileIO::Problem why, const juce::String& fileName);

    // Why, as the end of that sentence.
    juce::String reason (UserFileIO::Problem why, const juce::String& fileName);

    juce::String notAdded (const juce::String& name);
    juce::String notAdded (int programs);
    juce::String notDeleted (const juce::String& name);
    juce::String notRenamed (const juce::String& name);
    juce::String notChanged (const juce::String& name);
    juce::String notCleared();
    juce::String notReplaced();
}
