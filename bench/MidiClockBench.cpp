/*
 * Times MidiClockOutput::renderBlock on its own. A hand-filled playing position is moved on by one
 * block each iteration, and the output buffer is emptied after every render.
 */
#include "engine/processor/MidiClockOutput.h"

#include <benchmark/benchmark.h>

// One 512-sample block at 48 kHz and 120 BPM while the host plays on.
static void BM_MidiClockRenderBlockWhilePlaying (benchmark::State& state)
{
    constexpr int blockSize = 512;
    constexpr double sampleRate = 48000.0;

    MidiClockOutput clock;
    juce::MidiBuffer buffer;
    // Storage is reserved once before the loop, keeping the first allocation out of the timed
    // renders.
    buffer.ensureSize (2048);

    juce::AudioPlayHead::CurrentPositionInfo position;
    position.bpm = 120.0;
    position.isPlaying = true;
    // 512 * 120 / 60 / 48000 = 0.021333... quarter notes per block.
    const auto quartersPerBlock = blockSize * position.bpm / 60.0 / sampleRate;

    for (auto _ : state)
    {
        clock.renderBlock (position, &buffer, blockSize, sampleRate);
        benchmark::DoNotOptimize (buffer.data.begin());
        buffer.clear();
        position.ppqPosition += quartersPerBlock;
    }
}

BENCHMARK (BM_MidiClockRenderBlockWhilePlaying);
