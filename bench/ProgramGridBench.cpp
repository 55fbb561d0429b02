#include "BenchSupport.h"
#include "controls/grid/StsGrid.h"

#include <benchmark/benchmark.h>

// Painting the program grid as the banks panel shows it: 40 rows, 8 visible,
// one selected, scrolled part of the way, at scale 1.
static void BM_ProgramGridPaint (benchmark::State& state)
{
    BenchSupport::Framework framework;
    VoxletAudioProcessor processor;
    StsGrid grid (&processor);
    grid.setColumnWidths ({ 50, 140, 100, 0 });
    grid.setDefaults();
    grid.setScrollBarWidth (32);
    grid.setSize (400, 8 * grid.getRowHeight());
    grid.fillProgramGrid (0, 0);
    grid.scrollTo (12);
    grid.selectRow (14);

    juce::Image image (juce::Image::ARGB, grid.getWidth(), grid.getHeight(), true);

    for (auto _ : state)
    {
        juce::Graphics g (image);
        grid.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelAt (10, 10));
    }
}
BENCHMARK (BM_ProgramGridPaint)->Unit (benchmark::kMicrosecond);
