#pragma once

#include <juce_core/juce_core.h>

// Layouts of the two host state blocks: an ASCII header, then raw program bytes.
namespace StateBlocks
{
    // "Ph_5VoxletBank" "Version100", then 40 programs, the current program, the index byte.
    constexpr int bankHeaderSize = 24;
    constexpr int bankProgramsEnd = bankHeaderSize + 40 * 128;      // 5144
    constexpr int bankEditBufferOffset = bankProgramsEnd;           // the current program: the edit buffer
    constexpr int bankIndexOffset = bankEditBufferOffset + 128;     // 5272: the host program index
    constexpr int bankStateSize = bankIndexOffset + 1;              // 5273

    // "Ph_5VoxletSettings" "Version100", then the current program.
    constexpr int programHeaderSize = 28;
    constexpr int programStateSize = programHeaderSize + 128;        // 156

    const char* bankStateHeader();
    const char* programStateHeader();

    // Programs of a bank block that lie wholly inside size bytes.
    int wholeProgramsInBankBlock (int size);

    // A block that holds everything a bank block carries, index included.
    bool isWholeBankBlock (int size);
}
