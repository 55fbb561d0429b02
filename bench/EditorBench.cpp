/*
 * Times two editor workloads on a processor with default preferences. The first constructs the
 * full editor and paints it once into a canvas. The second drains a queue of 10,000
 * parameter-change state codes through the main component's async update; filling the queue is
 * untimed, so only the drain is measured.
 */
#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/main/MainComp.h"

// Opening the editor: building the window with every part, and its first full
// paint at 1000 x 644.
static void editorOpening (benchmark::State& state)
{
    BenchSupport::Framework framework;
    VoxletAudioProcessor processor;
    processor.deviceModel.setDefaultPreferences();
    juce::Image canvas (juce::Image::ARGB, 1000, 644, true);

    for (auto _ : state)
    {
        // The editor is built and destroyed inside each iteration, so both construction and
        // teardown count in the measured time.
        VoxletAudioProcessorEditor editor (processor);
        juce::Graphics g (canvas);
        editor.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (canvas.getPixelAt (500, 300));
    }
}
BENCHMARK (editorOpening)->Unit (benchmark::kMillisecond);

// Draining 10,000 parameter-change codes into the views.
static void drainParameterCodes (benchmark::State& state)
{
    BenchSupport::Framework framework;
    VoxletAudioProcessor processor;
    processor.deviceModel.setDefaultPreferences();
    VoxletAudioProcessorEditor editor (processor);
    auto& main = editor.getMainComp();
    auto& device = processor.deviceModel;

    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < 10000; ++i)
            device.stateCodes.push_back (StateCode::parameterChanged (i % 100, i % 128));
        state.ResumeTiming();

        // Called directly rather than posted, so the whole drain runs synchronously inside the
        // timed region.
        main.handleAsyncUpdate();
    }
}
BENCHMARK (drainParameterCodes)->Unit (benchmark::kMillisecond);
