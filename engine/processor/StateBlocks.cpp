/*
 * Supplies the two state-block headers and works out from a byte count alone how many whole
 * programs a bank block holds.
 */
#include "engine/processor/StateBlocks.h"

namespace StateBlocks
{
const char* bankStateHeader()      { return "Ph_5VoxletBankVersion100"; }
const char* programStateHeader()   { return "Ph_5VoxletSettingsVersion100"; }

int wholeProgramsInBankBlock (int size)
{
    if (size <= bankHeaderSize)
        return 0;

    // For example, 458 bytes gives (458 - 24) / 128 = 3 programs, and any size past 40 programs
    // still counts 40.
    return juce::jmin (40, (size - bankHeaderSize) / 128);
}

bool isWholeBankBlock (int size)
{
    return size >= bankStateSize;
}
}
