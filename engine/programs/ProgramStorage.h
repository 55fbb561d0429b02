#pragma once

#include "engine/programs/ProgramRecord.h"

// The storage rule shared by program arrays: bytes written inside the array
// replace, bytes at or past its end are appended, negative positions are ignored.
namespace ProgramStorage
{
    void write (ByteArray& target, long position, const juce::uint8* bytes, size_t count);

    // count bytes from position; positions outside the array read as 0.
    ByteArray readPadded (const ByteArray& source, long position, size_t count);

    // The bytes from position that exist, at most count.
    ByteArray readExisting (const ByteArray& source, long position, size_t count);

    inline long slotPosition (int slot)   { return (long) slot * ProgramRecord::size; }
}
