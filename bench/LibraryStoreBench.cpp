/*
 * Times the same library workloads as the page benchmarks, but on a bare StsFile list laid out at
 * a fixed size, without the surrounding page. The data comes from LibraryBenchData. It is either a
 * dump file written once per run with shuffle seed 42, or the 100,000 records of seeds 0 to
 * 99,999, imported and then committed. Each import iteration builds a fresh list, so every import
 * starts empty.
 */
#include "BenchSupport.h"
#include "LibraryBenchData.h"
#include "librarian/store/StsFile.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace LibraryBenchData;

void fillList (StsFile& list, int count)
{
    list.importRecords (records (count), 0);
    list.commitPending (false);
}

void layOut (StsFile& list)
{
    // With rows 34 pixels high, a height of 510 holds exactly 15 rows (510 / 34). A list width of
    // 302 inside 334 leaves 32 pixels beside the list.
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
    const auto file = writeDumpFile (folder, "hundred-thousand.syx", 42);

    for (auto _ : state)
    {
        StsFile list;
        layOut (list);
        list.importProgramGroupFrom (file);
        // The commit sits inside the loop, so the timed import covers both reading the file and
        // committing its records.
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
        // Rows are rebuilt explicitly after the category is set, and both steps are timed
        // together.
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
    // The canvas matches the 334 x 510 size that layOut gives the list.
    juce::Image image (juce::Image::ARGB, 334, 510, true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        list.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}

BENCHMARK (BM_LibraryPaintList)->Unit (benchmark::kMillisecond);
