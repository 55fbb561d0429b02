#pragma once

#include <juce_core/juce_core.h>
#include "engine/files/FileWriteSteps.h"

// Reading and writing the user's own files: sizes checked before anything is
// read, every write atomic.
namespace UserFileIO
{
    // No user file of this system comes near this size; a larger one is refused unread.
    constexpr juce::int64 maxFileSize = 64 * 1024 * 1024;

    enum class Problem
    {
        none,
        missing,        // no path, or nothing at the path
        isFolder,
        notAFile,       // a named pipe, a device or the like
        tooLarge,
        unreadable,
        tooShort,       // refused by a reader: too short for its format
        nothingFound,   // read, but no program in it
        writeFailed,    // for any reason not below
        tooLargeToSave, // the library's file would be larger than maxFileSize
        diskFull,
        fileReadOnly,   // its owner may not write it: it is kept as it is
        folderReadOnly, // the system refused to write in the folder
        busy            // another writer of the folder kept its lock for longer than a write can take
    };

    struct ReadResult
    {
        juce::MemoryBlock bytes;
        Problem problem = Problem::none;

        bool ok() const { return problem == Problem::none; }
    };

    ReadResult readUserFile (const juce::File& file);

    // Writes the bytes atomically (temporary file, then replace); false when the
    // file could not be written, the old file then kept as it was. More than
    // maxFileSize bytes are never written: the readers would refuse them.
    bool writeUserFile (const juce::File& file, const juce::MemoryBlock& bytes);

    // The same write, saying why the file was not written; none when it was.
    Problem tryWriteUserFile (const juce::File& file, const juce::MemoryBlock& bytes);

    // Removes the file unless it is read-only or not a plain file; none when it
    // is gone.
    Problem tryRemoveUserFile (const juce::File& file);

    // Why a write came to nothing, as a problem of the file written.
    Problem problemOf (WriteOutcome outcome, const juce::File& file);

    // The text a page shows for a problem; empty for none.
    juce::String problemText (Problem problem);
}
