#include "BenchSupport.h"
#include "controls/grid/StsGrid.h"

#include <benchmark/benchmark.h>

// Painting the program grid as the banks panel shows it: 40 rows, 8 visible,
// one selected, scrolled part of the way, at scale 1.
namespace
{
    struct BenchGrid
    {
        BenchGrid()
        {
            grid.setColumnWidths ({ 50, 140, 100, 0 });
            grid.setDefaults();
            grid.setScrollBarWidth (32);
            grid.setSize (400, 8 * grid.getRowHeight());
            grid.fillProgramGrid (0, 0);
            grid.scrollTo (12);
            grid.selectRow (14);
        }

        void paint()
        {
            juce::Graphics g (image);
            grid.paintEntireComponent (g, false);
            benchmark::DoNotOptimize (image.getPixelAt (10, 10));
        }

        BenchSupport::Framework framework;
        VoxletAudioProcessor processor;
        StsGrid grid { &processor };
        juce::Image image { juce::Image::ARGB, 400, 8 * grid.getRowHeight(), true };
    };
}

// Painted again with nothing changed, as a repaint of the panel does.
static void BM_ProgramGridPaint (benchmark::State& state)
{
    BenchGrid bench;

    for (auto _ : state)
        bench.paint();
}
BENCHMARK (BM_ProgramGridPaint)->Unit (benchmark::kMicrosecond);

// Scrolled one row and painted: the rows drawn anew at every paint.
static void BM_ProgramGridScrollStepPaint (benchmark::State& state)
{
    BenchGrid bench;
    int step = 0;

    for (auto _ : state)
    {
        bench.grid.scrollTo (12 + (++step & 1));
        bench.paint();
    }
}
BENCHMARK (BM_ProgramGridScrollStepPaint)->Unit (benchmark::kMicrosecond);
