/*
 * Drives the library page over 100,000 records for three operations a user waits on: loading a
 * program group file through the load menu, choosing a filter category, and painting the list.
 * Test programs are 128 random bytes derived from an integer seed. The import file holds 100,000
 * dumps drawn from 25,000 seeds, so duplicates occur. The file dialog is answered automatically.
 * After the load menu call, the message loop runs until a callback queued behind pending messages
 * has run, and only then is the page painted. Each import iteration builds a fresh page untimed
 * and clears its library before tearing it down.
 */
#include "BenchSupport.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "librarian/library/LibClass.h"
#include "librarian/library/LibraryLoadMenu.h"
#include "support/MessageLoop.h"

#include <benchmark/benchmark.h>

// The library page at work on a library of 100,000 records: what the user
// waits for after choosing a file, a category, or scrolling.
namespace
{
constexpr int dumpsInFile = 100000;
constexpr int distinctPrograms = 25000;

ByteArray pageBenchProgram (int seed)
{
    ByteArray bytes (128);
    // Seeding the generator makes each program a function of its seed alone, so equal seeds give
    // identical bytes; this is how the file comes to contain duplicates.
    juce::Random random (seed);

    for (auto& b : bytes)
        b = (juce::uint8) random.nextInt (256);

    // Byte 93 gets seed % 20, one of the 20 values that the filter benchmark cycles through.
    bytes[93] = (juce::uint8) (seed % 20);
    return bytes;
}

// 100,000 dumps of 25,000 programs, each four times, shuffled.
juce::File writeHundredThousandDumps (const juce::File& folder)
{
    std::vector<ByteArray> programs;
    programs.reserve (dumpsInFile);
    // The fixed seed 7 makes the file the same on every run. Drawing 100,000 seeds from 25,000
    // values gives each program about four copies on average, in random order.
    juce::Random random (7);

    for (int k = 0; k < dumpsInFile; ++k)
        programs.push_back (pageBenchProgram (random.nextInt (distinctPrograms)));

    const auto file = folder.getChildFile ("page-hundred-thousand.syx");
    const auto image = ProgramGroupFileFormat::image (programs, 0);
    file.replaceWithData (image.getData(), image.getSize());
    return file;
}

void runPostedMessages()
{
    bool reached = false;
    // When this callback runs, the messages posted before it on the same queue have already been
    // handled, which is what runUntil waits for.
    juce::MessageManager::callAsync ([&reached] { reached = true; });
    MessageLoop::runUntil ([&reached] { return reached; }, 60000);
}

struct BenchPage
{
    VoxletAudioProcessor processor;
    // The processor is declared before the page, so it is constructed first and outlives the page
    // that holds a pointer to it.
    LibClass page { &processor };
    juce::Image canvas { juce::Image::ARGB, 1000, 528, true };

    BenchPage()
    {
        page.setBounds (0, 0, 1000, 528);
        page.loadDefaultLibrary();
    }

    void answerDialogsWith (const juce::File& file)
    {
        // The list's dialog is replaced with one that replies with the captured file at once, so
        // loadMenuChosen continues without any user input.
        page.getList().runDialog = [file] (auto&, auto&, int, std::function<void (const juce::File&)> reply) { reply (file); };
    }

    void paintPage()
    {
        juce::Graphics g (canvas);
        page.paintEntireComponent (g, true);
    }
};

// This uses seeds 0 to 99,999, each once, unlike the file, which repeats seeds. The records are
// imported as one joined block and then committed into the list.
void fillHundredThousand (BenchPage& bench)
{
    juce::MemoryBlock joined;

    for (int k = 0; k < dumpsInFile; ++k)
    {
        const auto program = pageBenchProgram (k);
        joined.append (program.data(), program.size());
    }

    bench.page.getList().importRecords (joined, 0);
    bench.page.getList().commitPending (false);
}
}

// LOAD, "From Program Group File", the file chosen: read, de-duplicate, take
// into the (empty) library, write the default library, rebuild and paint the page.
static void BM_LibraryPageImportHundredThousandDumps (benchmark::State& state)
{
    BenchSupport::Framework framework;
    // Framework has pointed HOME at a temporary folder, so this folder, and the file written into
    // it, sit under that throwaway home.
    const auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("bench-page");
    folder.createDirectory();
    const auto file = writeHundredThousandDumps (folder);

    for (auto _ : state)
    {
        state.PauseTiming();
        // A fresh page is built for every iteration, untimed, so each import starts from a library
        // holding only the default library's contents.
        auto bench = std::make_unique<BenchPage>();
        bench->answerDialogsWith (file);
        state.ResumeTiming();

        bench->page.loadMenuChosen (LibraryLoadMenu::programGroupFile);
        runPostedMessages();
        bench->paintPage();
        benchmark::DoNotOptimize (bench->page.getList().getRowCount());

        state.PauseTiming();
        // The library is cleared, still untimed, before the page is destroyed, so the next
        // iteration does not start from the records imported here.
        bench->page.getList().clearLibrary();
        bench.reset();
        state.ResumeTiming();
    }

    folder.deleteRecursively();
}

// Real time is reported because the iteration waits on the message loop, time that CPU time for
// this thread alone would leave out.
BENCHMARK (BM_LibraryPageImportHundredThousandDumps)->Unit (benchmark::kMillisecond)->UseRealTime();

// A category chosen in the filter panel: rows rebuilt, counts and buttons refreshed.
static void BM_LibraryPageFilterHundredThousandRecords (benchmark::State& state)
{
    BenchSupport::Framework framework;
    BenchPage bench;
    fillHundredThousand (bench);
    int category = 0;

    for (auto _ : state)
    {
        // The category cycles through 0 to 19, the same range as byte 93 of the records.
        bench.page.categorySelected (category++ % 20);
        benchmark::DoNotOptimize (bench.page.getList().getRowCount());
    }

    bench.page.getList().clearLibrary();
}

BENCHMARK (BM_LibraryPageFilterHundredThousandRecords)->Unit (benchmark::kMillisecond);

// The list of the page, 15 rows in view of 100,000, a selection and the scroll bar.
static void BM_LibraryPagePaintList (benchmark::State& state)
{
    BenchSupport::Framework framework;
    BenchPage bench;
    fillHundredThousand (bench);
    auto& list = bench.page.getList();
    // Selecting row 3 and scrolling by 2 puts a selection and a scrolled view into every paint.
    list.selectRow (3);
    list.setScrollPosition (2);
    juce::Image image (juce::Image::ARGB, list.getWidth(), list.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        list.paintEntireComponent (g, true);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }

    list.clearLibrary();
}

BENCHMARK (BM_LibraryPagePaintList)->Unit (benchmark::kMillisecond);
