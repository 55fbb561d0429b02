/*
 * Times the processor's block in two situations: after the device model has taken a burst of
 * instrument MIDI between blocks, and with clock output enabled to a virtual output while a play
 * head reports playback. The first reuses PreparedProcessor and pauses timing while it feeds the
 * traffic and takes the host parameter changes, so only processBlock is measured. The second
 * builds its own rig: it selects the output port, enables the clock and attaches the play head
 * before prepare. It then reports how many messages the virtual output received.
 */
#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include "tests/support/VirtualMidiDevices.h"

// One 512-sample block at 48 kHz under instrument traffic, and with the clock
// running while the host plays.
namespace
{
using namespace BenchSupport;

constexpr const char* outputName = "Bench Instrument Out";

// A play head that always reports 120 BPM and playing, at a position that is only moved on by
// calling advance after each block.
class PlayingHost : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (120.0);
        info.setIsPlaying (true);
        info.setPpqPosition (ppq);
        info.setTimeInSamples (samples);
        return info;
    }

    void advance()
    {
        samples += blockSize;
        // Quarter notes per block at 120 BPM: 512 * 120 / 60 / 48000 = 0.021333..., so one beat
        // passes every 46.875 blocks.
        ppq += blockSize * 120.0 / 60.0 / rate;
    }

private:
    double ppq = 0.0;
    juce::int64 samples = 0;
};

// What the instrument sends between two blocks: 32 notes on and off, and
// controllers, aftertouch and pitch bend.
void pushInstrumentTraffic (MidiCntrState& model, int round)
{
    for (int i = 0; i < 32; ++i)
    {
        // Notes run from 36 to 99, and the window shifts by one each round; for example, round 40
        // and i 31 give 36 + 71 % 64 = 43. Controllers cycle through numbers 1 to 16.
        const auto note = 36 + (round + i) % 64;
        model.handleIncomingMidiMessage (nullptr, juce::MidiMessage::noteOn (1, note, (juce::uint8) 100));
        model.handleIncomingMidiMessage (nullptr, juce::MidiMessage::noteOff (1, note));
        model.handleIncomingMidiMessage (nullptr, juce::MidiMessage::controllerEvent (1, 1 + i % 16, (round + i) % 128));
    }

    model.handleIncomingMidiMessage (nullptr, juce::MidiMessage::channelPressureChange (1, round % 128));
    // Pitch bend steps by 64 per round and wraps at 16384, the 14-bit pitch-wheel range.
    model.handleIncomingMidiMessage (nullptr, juce::MidiMessage::pitchWheel (1, (round * 64) % 16384));
}

void processBlockWithInstrumentTraffic (benchmark::State& state)
{
    PreparedProcessor p;
    auto& [framework, processor, buffer, midi] = p;
    int round = 0;

    for (auto _ : state)
    {
        state.PauseTiming();
        // Each block starts from an empty MIDI buffer, whatever the previous processBlock left in
        // it.
        midi.clear();
        pushInstrumentTraffic (processor.deviceModel, round++);
        // This runs while timing is paused, so whatever it takes from the device model is not
        // counted in processBlock's time.
        processor.deviceModel.takeHostParameterChanges();
        state.ResumeTiming();

        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (midi.getNumEvents());
    }
}

void processBlockWithClockWhilePlaying (benchmark::State& state)
{
    Framework framework;
    // The counter is atomic because the virtual output's callback need not run on this thread.
    std::atomic<int> received { 0 };
    VirtualMidiDevices devices;
    devices.addOutput (outputName, [&received] (const juce::MidiMessage&) { ++received; });

    VoxletAudioProcessor processor;
    processor.deviceModel.selectOutputPort (outputPosition (outputName));
    processor.deviceModel.clockOutputEnabled = true;
    PlayingHost host;
    processor.setPlayHead (&host);
    prepare (processor);

    juce::AudioBuffer<float> buffer (2, blockSize);
    buffer.clear();
    juce::MidiBuffer midi;

    for (auto _ : state)
    {
        processor.processBlock (buffer, midi);
        // The position moves on after the block, so the next processBlock sees the following
        // block's time.
        host.advance();
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    // The play head is detached here because host, declared after the processor, is destroyed
    // before it at the end of the scope.
    processor.setPlayHead (nullptr);
    processor.deviceModel.closePorts();
    state.counters["sent"] = (double) received.load();
}
}

BENCHMARK (processBlockWithInstrumentTraffic);
BENCHMARK (processBlockWithClockWhilePlaying);
