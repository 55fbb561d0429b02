#pragma once

#include <juce_core/juce_core.h>
#include "engine/programs/ProgramRecord.h"

// Program group files (".p5_b", ".syx"): program dumps of 159 bytes, found
// wherever they lie; every other byte is skipped.
namespace ProgramGroupFileFormat
{
    struct Dumps
    {
        juce::MemoryBlock bytes;   // the dumps found, back to back
        int count = 0;
    };

    // Files of this size or less hold no program.
    constexpr size_t tooSmallSize = 9;

    // Every F0 with an F7 158 bytes later, scanned from the start; a dump never
    // starts inside one already taken.
    Dumps findDumps (const juce::MemoryBlock& file);

    // The 128-byte records of the dumps, in file order, back to back.
    juce::MemoryBlock records (const Dumps& dumps);

    // At most the first limit records of a block of records.
    juce::MemoryBlock firstRecords (const juce::MemoryBlock& records, int limit);

    // One program dump per record, slot numbers 0, 1, 2 ... in the given group.
    juce::MemoryBlock image (const std::vector<ByteArray>& programs, int group);
}
