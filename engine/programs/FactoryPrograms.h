#pragma once

#include "engine/programs/ProgramRecord.h"

// The built-in programs: five factory groups and the "Basic Program".
namespace FactoryPrograms
{
    constexpr int numFactoryGroups = 5;
    constexpr int markerLength = 13;   // "Dorzr05 Data>" and "<Dorzr05 Data"
    constexpr int dataSize = markerLength * 2 + numFactoryGroups * ProgramRecord::groupSize;   // 25,626

    // The embedded resource as it stands.
    const juce::uint8* factoryProgramData();
    int factoryProgramDataSize();

    // The 5120 bytes of factory group j (0-4); bytes the resource lacks read as 0.
    ByteArray factoryGroup (int j);

    // The 128 bytes of the "Basic Program".
    const ByteArray& basicProgram();
}
