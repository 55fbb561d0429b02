#pragma once

#include <juce_core/juce_core.h>
#include <vector>

class RecordStore;

// "default_Lib..p5_l" in the settings folder: the library as it was last left.
juce::File getDefaultLibraryFile();

namespace DefaultLibraryFile
{
    struct Contents
    {
        juce::MemoryBlock records;
        // There, but not read: not a plain file, not opened or too large. Such
        // a file is never written over or removed.
        bool unreadable = false;
    };

    // The records the file holds; none when it is missing or holds none.
    Contents read (const juce::File& file);
    juce::MemoryBlock readRecords (const juce::File& file);

    // Written atomically while there is a record (through a symbolic link to
    // its target), removed when there is none. False when the file could not
    // be written or removed, or would be too large for the reader.
    bool write (const juce::File& file, const std::vector<juce::uint8>& records);
}
