#include "BenchSupport.h"
#include "controls/grid/StsGrid.h"

#include <benchmark/benchmark.h>

// Painting the program grid as the banks panel shows it: 40 rows, 8 visible,
// one selected, scrolled part of the way, at scale 1.
namespace
{
    void setUpBenchGrid (StsGrid& grid)
    {
        grid.setColumnWidths ({ 50, 140, 100, 0 });
        grid.setDefaults();
        grid.setScrollBarWidth (32);
        grid.setSize (400, 8 * grid.getRowHeight());
        grid.fillProgramGrid (0, 0);
        grid.scrollTo (12);
        grid.selectRow (14);
    }
}

// Painted again with nothing changed, as a repaint of the panel does.
static void BM_ProgramGridPaint (benchmark::State& state)
{
    BenchSupport::Framework framework;
    VoxletAudioProcessor processor;
    StsGrid grid (&processor);
    setUpBenchGrid (grid);

    juce::Image image (juce::Image::ARGB, grid.getWidth(), grid.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        grid.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_ProgramGridPaint)->Unit (benchmark::kMicrosecond);

// Scrolled one row and painted: the rows drawn anew at every paint.
static void BM_ProgramGridScrollStepPaint (benchmark::State& state)
{
    BenchSupport::Framework framework;
    VoxletAudioProcessor processor;
    StsGrid grid (&processor);
    setUpBenchGrid (grid);

    juce::Image image (juce::Image::ARGB, grid.getWidth(), grid.getHeight(), true);
    int step = 0;

    for (auto _ : state)
    {
        grid.scrollTo (12 + (++step & 1));
        juce::Graphics g (image);
        grid.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_ProgramGridScrollStepPaint)->Unit (benchmark::kMicrosecond);
