#pragma once

#include <juce_core/juce_core.h>

struct CappedRead
{
    juce::MemoryBlock bytes;
    // The file is there but could not be read whole: not a plain file, not
    // opened, or larger than the cap. Such a file must not be written over.
    bool unreadable = false;
};

// All bytes of a file; nothing (and not unreadable) when it is missing.
CappedRead readFileCapped (const juce::File& file, size_t maxBytes);

// All bytes of a file, or an empty block when the file is not present, cannot
// be read or holds more than maxBytes.
juce::MemoryBlock readWholeFileCapped (const juce::File& file, size_t maxBytes);
