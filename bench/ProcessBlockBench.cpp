/*
 * Times processBlock on a prepared processor, once with an empty MIDI buffer and once with 64 host
 * note events. BENCHMARK_MAIN here defines the main function.
 */
#include <benchmark/benchmark.h>
#include "BenchSupport.h"

// Cost of one 512-sample block at 48 kHz, idle and with 64 host MIDI events.
namespace
{
using namespace BenchSupport;

void processBlockIdle (benchmark::State& state)
{
    PreparedProcessor p;
    auto& [framework, processor, buffer, midi] = p;

    for (auto _ : state)
    {
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
}

void processBlockWithHostMidi (benchmark::State& state)
{
    PreparedProcessor p;
    auto& [framework, processor, buffer, midi] = p;
    juce::MidiBuffer events;

    for (int i = 0; i < 64; ++i)
    {
        // Events are 8 samples apart (512 / 64), from 0 to 504. Each note-on is followed by its
        // note-off in the next slot, for notes 40 to 71.
        const auto position = i * (blockSize / 64);
        events.addEvent (i % 2 == 0 ? juce::MidiMessage::noteOn (1, 40 + i / 2, (juce::uint8) 100)
                                    : juce::MidiMessage::noteOff (1, 40 + i / 2), position);
    }

    for (auto _ : state)
    {
        // The events are copied in afresh each block, so every processBlock sees the same 64
        // events whatever the previous call left in midi.
        midi = events;
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (midi.getNumEvents());
    }

    // State codes queued during the loop are taken after it ends, outside any timing.
    processor.deviceModel.takeStateCodes();
}
}

BENCHMARK (processBlockIdle);
BENCHMARK (processBlockWithHostMidi);

BENCHMARK_MAIN();
