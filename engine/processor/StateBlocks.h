#pragma once

#include <juce_core/juce_core.h>

// Layouts of the two host state blocks: an ASCII header, then raw program bytes.
namespace StateBlocks
{
    // "Ph_5VoxletBank" "Version100", then 40 programs, the current program, the index byte.
    constexpr int bankHeaderSize = 24;
    constexpr int bankProgramsEnd = bankHeaderSize + 40 * 128;      // 5144
    constexpr int bankStateSize = bankProgramsEnd + 128 + 1;        // 5273

    // "Ph_5VoxletSettings" "Version100", then the current program.
    constexpr int programHeaderSize = 28;
    constexpr int programStateSize = programHeaderSize + 128;        // 156

    const char* bankStateHeader();
    const char* programStateHeader();

    // Programs of a bank block that lie wholly inside size bytes.
    int wholeProgramsInBankBlock (int size);
}
