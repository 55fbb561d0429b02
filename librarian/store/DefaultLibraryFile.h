#pragma once

#include <juce_core/juce_core.h>

class RecordStore;

// "default_Lib..p5_l" in the settings folder: the library as it was last left.
juce::File getDefaultLibraryFile();

namespace DefaultLibraryFile
{
    // The records the file holds; empty when it is missing or holds none.
    juce::MemoryBlock readRecords (const juce::File& file);

    // Follows the library: written atomically while it holds a record, removed
    // once it is empty. False when the file could not be written or removed.
    bool store (const juce::File& file, const RecordStore& library);
}
