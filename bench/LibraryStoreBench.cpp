#include "BenchSupport.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "librarian/store/StsFile.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int dumpsInFile = 100000;
constexpr int distinctPrograms = 25000;

ByteArray benchProgram (int seed)
{
    ByteArray bytes (128);
    juce::Random random (seed);

    for (auto& b : bytes)
        b = (juce::uint8) random.nextInt (256);

    bytes[93] = (juce::uint8) (seed % 20);
    return bytes;
}

// 100,000 program dumps: 25,000 programs, each four times, in a shuffled order.
juce::File writeDumpFile (const juce::File& folder)
{
    std::vector<ByteArray> programs;
    programs.reserve (dumpsInFile);
    juce::Random random (42);

    for (int k = 0; k < dumpsInFile; ++k)
        programs.push_back (benchProgram (random.nextInt (distinctPrograms)));

    const auto file = folder.getChildFile ("hundred-thousand.syx");
    const auto image = ProgramGroupFileFormat::image (programs, 0);
    file.replaceWithData (image.getData(), image.getSize());
    return file;
}

void fillList (StsFile& list, int records)
{
    juce::MemoryBlock joined;

    for (int k = 0; k < records; ++k)
    {
        const auto program = benchProgram (k);
        joined.append (program.data(), program.size());
    }

    list.importRecords (joined, 0);
    list.commitPending (false);
}

void layOut (StsFile& list)
{
    list.setRowHeight (34);
    list.setListWidth (302);
    list.setSize (334, 510);
}
}

// Reading the file, finding its dumps, de-duplicating and showing the library.
static void BM_LibraryImportHundredThousandDumps (benchmark::State& state)
{
    BenchSupport::Framework framework;
    const auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("bench-library");
    folder.createDirectory();
    const auto file = writeDumpFile (folder);

    for (auto _ : state)
    {
        StsFile list;
        layOut (list);
        list.importProgramGroupFrom (file);
        list.commitPending (false);
        benchmark::DoNotOptimize (list.getRowCount());
    }

    folder.deleteRecursively();
}

BENCHMARK (BM_LibraryImportHundredThousandDumps)->Unit (benchmark::kMillisecond);

static void BM_LibraryFilterHundredThousandRecords (benchmark::State& state)
{
    BenchSupport::Framework framework;
    StsFile list;
    layOut (list);
    fillList (list, dumpsInFile);
    int category = 0;

    for (auto _ : state)
    {
        list.setFilterCategory (category++ % 20);
        list.rebuildRows (1);
        benchmark::DoNotOptimize (list.getRowCount());
    }
}

BENCHMARK (BM_LibraryFilterHundredThousandRecords)->Unit (benchmark::kMillisecond);

static void BM_LibraryPaintList (benchmark::State& state)
{
    BenchSupport::Framework framework;
    StsFile list;
    layOut (list);
    fillList (list, dumpsInFile);
    list.selectRow (3);
    list.setScrollPosition (2);
    juce::Image image (juce::Image::ARGB, 334, 510, true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        list.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}

BENCHMARK (BM_LibraryPaintList)->Unit (benchmark::kMillisecond);
