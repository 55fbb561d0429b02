#pragma once

#include <juce_core/juce_core.h>
#include <vector>
#include "librarian/files/UserFileIO.h"

// "default_Lib..p5_l" in the settings folder: the library as it was last left.
juce::File getDefaultLibraryFile();

namespace DefaultLibraryFile
{
    struct Contents
    {
        juce::MemoryBlock records;
        // There, but not read: a folder, not a plain file, not opened or too
        // large (problem says which). Such a file is never written over or removed.
        bool unreadable = false;
        UserFileIO::Problem problem = UserFileIO::Problem::none;
        // There and read, but shorter than one record with its head tag (empty,
        // or cut short): it holds no record, yet the library it once held is
        // not known to be empty. A library without records has no file.
        bool cutShort = false;
    };

    // The records the file holds; none when it is missing or holds none.
    Contents read (const juce::File& file);
    juce::MemoryBlock readRecords (const juce::File& file);

    // Written atomically while there is a record (through a symbolic link to
    // its target), removed when there is none. A read-only file is neither.
    // Says why the file was not written or removed; none when it was.
    UserFileIO::Problem write (const juce::File& file, const std::vector<juce::uint8>& records);
}
