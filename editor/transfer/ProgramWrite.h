#pragma once

#include "engine/programs/ProgramRecord.h"

// The program the write dialog stores: a copy of the edit buffer with the
// chosen name in bytes 65-80 and the chosen category in byte 93.
namespace ProgramWrite
{
    ByteArray renamedCopy (const ByteArray& editBuffer, const juce::String& name, int category);
}
