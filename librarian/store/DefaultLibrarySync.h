#pragma once

#include <juce_core/juce_core.h>
#include <vector>
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/store/LibraryChanges.h"

class RecordStore;

// A library page's hold on the default library file, which other pages, in
// this process or in others, write too. The page notes its changes here as it
// makes them; a write applies them to what the file holds then.
class DefaultLibrarySync
{
public:
    // Reads the file and takes its records as what the page last saw.
    DefaultLibraryFile::Contents open (const juce::File& file);
    bool isOpen() const                 { return file != juce::File(); }
    const juce::File& getFile() const   { return file; }
    bool isUnreadable() const           { return unreadable; }

    // Written, under the settings folder's write lock: the records become what
    // the file now holds, other pages' changes included. A file cut short is
    // written over with the changes applied to what the page last read or wrote.
    // Not written (the lock could not be had, or the write failed): the records
    // become what the file holds, and the problem says why. The noted changes
    // are dropped either way.
    UserFileIO::Problem write (RecordStore& records);

    LibraryChanges changes;

private:
    UserFileIO::Problem writeChanges (RecordStore& records);
    void showWhatTheFileHolds (RecordStore& records);

    juce::File file;
    std::vector<juce::uint8> saved;   // the file's records as last read or written
    bool unreadable = false;
};
