#pragma once

#include "engine/programs/ProgramRecord.h"
#include "librarian/files/ProgramGroupFileFormat.h"

// The library benchmarks' data: 100,000 program dumps of 25,000 programs.
namespace LibraryBenchData
{
constexpr int dumpsInFile = 100000;
constexpr int distinctPrograms = 25000;

// A program of random bytes, its category following the seed.
inline ByteArray program (int seed)
{
    ByteArray bytes (128);
    juce::Random random (seed);

    for (auto& b : bytes)
        b = (juce::uint8) random.nextInt (256);

    bytes[93] = (juce::uint8) (seed % 20);
    return bytes;
}

// The dumps in a file: 25,000 programs, each about four times, shuffled.
inline juce::File writeDumpFile (const juce::File& folder, const juce::String& name, int shuffleSeed)
{
    std::vector<ByteArray> programs;
    programs.reserve (dumpsInFile);
    juce::Random random (shuffleSeed);

    for (int k = 0; k < dumpsInFile; ++k)
        programs.push_back (program (random.nextInt (distinctPrograms)));

    const auto file = folder.getChildFile (name);
    const auto image = ProgramGroupFileFormat::image (programs, 0);
    file.replaceWithData (image.getData(), image.getSize());
    return file;
}

// The records 0 ... count - 1, back to back.
inline juce::MemoryBlock records (int count)
{
    juce::MemoryBlock joined;

    for (int k = 0; k < count; ++k)
    {
        const auto p = program (k);
        joined.append (p.data(), p.size());
    }

    return joined;
}
}
