#pragma once

#include <juce_core/juce_core.h>

// All bytes of a file, or an empty block when the file is not present, cannot
// be read or holds more than maxBytes.
juce::MemoryBlock readWholeFileCapped (const juce::File& file, size_t maxBytes);
