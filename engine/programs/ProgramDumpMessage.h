#pragma once

#include "engine/programs/SysExPacking.h"

namespace SysExPacking
{
    // F0 01 32 02 gg pp, the packed record, F7: 159 bytes; group and program
    // masked to 7 bits, bytes missing from a shorter record count as 0.
    juce::MemoryBlock programDump (int group, int program, const ByteArray& record);
}
