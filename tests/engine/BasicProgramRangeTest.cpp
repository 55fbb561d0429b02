#include <gtest/gtest.h>

#include "engine/parameters/ProgramParameterTable.h"
#include "engine/programs/FactoryPrograms.h"

// Every parameter of the Basic Program lies within its range, so the host reads
// what the text says and never writes back another value.
TEST (BasicProgramRange, EveryParameterWithinItsRange)
{
    const ProgramParameterTable table;
    const auto& basic = FactoryPrograms::basicProgram();

    for (int byte = 0; byte < 128; ++byte)
    {
        if (table.getCaption (byte).isEmpty())
            continue;

        EXPECT_GE (basic[(size_t) byte], table.getMinimum (byte)) << table.getCaption (byte) << " (byte " << byte << ")";
        EXPECT_LE (basic[(size_t) byte], (int) table.getMaximum (byte)) << table.getCaption (byte) << " (byte " << byte << ")";
    }

    EXPECT_EQ (basic[14], 120) << "MIX OSC A at its top";
    EXPECT_EQ (basic[17], 120) << "FILTER CUTOFF fully open";
}
