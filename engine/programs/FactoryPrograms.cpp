/*
 * Exposes the embedded factory resource and builds the two kinds of built-in content. A factory
 * group is a groupSize-byte copy taken after the leading marker, and any part the resource lacks
 * stays zero. The basic program is a 128-byte record built once from a table of byte settings plus
 * a padded name.
 */
#include "engine/programs/FactoryPrograms.h"
#include "QuendrelData.h"

namespace FactoryPrograms
{
const juce::uint8* factoryProgramData()
{
    return reinterpret_cast<const juce::uint8*> (QuendrelData::Dorzr05_Data_bin);
}

int factoryProgramDataSize()
{
    return QuendrelData::Dorzr05_Data_binSize;
}

ByteArray factoryGroup (int j)
{
    // The group is zero-filled before the range check, so a bad j or a short resource still yields
    // groupSize bytes.
    ByteArray group ((size_t) ProgramRecord::groupSize, 0);

    if (! juce::isPositiveAndBelow (j, numFactoryGroups))
        return group;

    const auto start = markerLength + ProgramRecord::groupSize * j;
    // For j = 2 the copy starts at 13 + 2 * 5120 = 10253. If the resource ends before that point,
    // available clamps to 0 and the group stays all zeros.
    const auto available = juce::jlimit (0, ProgramRecord::groupSize, factoryProgramDataSize() - start);
    std::copy (factoryProgramData() + start, factoryProgramData() + start + available, group.begin());
    return group;
}

static ByteArray makeBasicProgram()
{
    ByteArray record ((size_t) ProgramRecord::size, 0);

    struct Setting { int byte; juce::uint8 value; };
    // Bytes the table does not list stay 0.
    static constexpr Setting settings[] {
        { 0, 48 }, { 1, 48 }, { 3, 1 }, { 8, 63 }, { 9, 63 }, { 12, 1 }, { 14, 120 },
        { 17, 120 }, { 20, 1 }, { 21, 86 }, { 24, 1 }, { 27, 1 }, { 45, 29 }, { 46, 29 },
        { 47, 100 }, { 48, 100 }, { 49, 16 }, { 50, 16 }, { 51, 1 },
        { 55, 127 }, { 56, 127 }, { 57, 127 }, { 58, 127 }, { 59, 127 }, { 60, 127 },
        { 61, 127 }, { 62, 127 }, { 63, 127 }, { 64, 127 }, { 86, 6 }, { 88, 127 }
    };

    for (auto s : settings)
        record[(size_t) s.byte] = s.value;

    // Exactly nameStorage characters are copied, so the literal must be at least that long.
    const char* name = "Basic Program       ";   // 20 characters, bytes 65-84

    for (size_t i = 0; i < (size_t) ProgramRecord::nameStorage; ++i)
        record[(size_t) ProgramRecord::nameOffset + i] = (juce::uint8) name[i];

    return record;
}

const ByteArray& basicProgram()
{
    // Built on the first call only, with thread-safe initialisation of a function-local static,
    // and every caller shares the same record.
    static const ByteArray record = makeBasicProgram();
    return record;
}
}
