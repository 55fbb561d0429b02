#pragma once

#include <juce_core/juce_core.h>

// What became of a write, told apart so a page can say why a file was not written.
enum class WriteOutcome
{
    written,
    readOnlyFile,     // the file's owner may not write it: it was left as it is
    readOnlyFolder,   // the system refused to create or replace a file there (read-only or not permitted)
    noSpace,          // no room left on the disk
    notAFile,         // a folder, a named pipe or the like stands where the file goes
    busy,             // another writer of the folder kept its lock for longer than a write can take
    failed            // any other failure
};

// The steps of an atomic write that talk to the file system, with the reason
// of each failure.
namespace FileWriteSteps
{
    constexpr int permissionsOfNewFiles = 0644;

    // The permission bits of an existing file (through links); -1 when there is none.
    int permissionsOf (const juce::File& file);
    bool ownerMayWrite (int permissions);

    // Creates the file, which must not exist yet, with the permissions from the
    // start (-1: those of a new file, as the user's file-creation mask leaves
    // them), writes all the bytes and syncs them to the disk.
    WriteOutcome writeWholeFile (const juce::File& file, const juce::MemoryBlock& bytes, int permissions);

    // Renames from over to, in one step, and syncs the folder.
    WriteOutcome moveOver (const juce::File& from, const juce::File& to);

    // Removes the file (not a folder) and syncs the folder; a missing file counts as removed.
    WriteOutcome removeFile (const juce::File& file);

   #if ! JUCE_WINDOWS
    // What a failed call's errno means for a write.
    WriteOutcome outcomeOfSystemError (int error);
   #endif
}
