#pragma once

#include <juce_core/juce_core.h>

// Library files (".p5_l"): "PX______Libr>", the 128-byte records, "<PX______Libr".
namespace LibraryFileFormat
{
    constexpr int tagSize = 13;
    constexpr int recordSize = 128;
    constexpr int minimumSize = tagSize + recordSize;   // 141

    const char* headTag();
    const char* tailTag();

    // The file's bytes for the whole records of the block; empty when it holds none.
    juce::MemoryBlock image (const void* records, size_t size);

    // The whole records after the first 13 bytes. Neither tag is compared, and
    // anything shorter than a record at the end (the tail tag) is dropped.
    juce::MemoryBlock records (const juce::MemoryBlock& file);
}
