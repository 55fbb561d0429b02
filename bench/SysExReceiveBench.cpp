#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include "engine/programs/SysExPacking.h"
#include "tests/support/InstrumentLink.h"

// Receiving programs: one dump taken in and the next request sent, and a
// whole receive of all 400 programs from the instrument emulator.
namespace
{
using namespace BenchSupport;

juce::MidiMessage programDump (int group, int program)
{
    ByteArray record (128);

    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (juce::uint8) (i * 7 + 0x80);

    ByteArray dump { 0xf0, 0x01, 0x32, 0x02, (juce::uint8) group, (juce::uint8) program };
    const auto packed = SysExPacking::pack (record.data(), record.size());
    dump.insert (dump.end(), packed.begin(), packed.end());
    dump.push_back (0xf7);
    return juce::MidiMessage (dump.data(), (int) dump.size());
}

// The MIDI input thread's work for one dump of a transfer: unpack, store,
// post the progress and send the next request to an output that discards it.
void programDumpToNextRequest (benchmark::State& state)
{
    Framework framework;
    VirtualMidiDevices devices;
    devices.addOutput ("Bench Discard", [] (const juce::MidiMessage&) {});

    MidiCntrState device;
    device.selectOutputPort (outputPosition ("Bench Discard"));

    if (! device.midiPorts->isOutputOpen())
    {
        state.SkipWithError ("no output");
        return;
    }

    device.transferMode = 9;
    device.transferActive = true;
    device.bulkReceive = true;
    const auto dump = programDump (3, 5);

    for (auto _ : state)
        device.handleIncomingMidiMessage (nullptr, dump);

    device.transferActive = false;
    device.bulkReceive = false;
    state.SetItemsProcessed (state.iterations());
}

// Wall-clock time of a whole receive (mode 9). Every request waits for the
// answer from the emulator's thread, so this measures the round trips
// through both threads and the virtual devices, not the device model alone.
void bulkReceiveOfAllGroupsFromTheEmulator (benchmark::State& state)
{
    Framework framework;
    InstrumentLink link;

    if (! link.isConnected())
    {
        state.SkipWithError ("the emulator's ports did not open");
        return;
    }

    for (auto _ : state)
    {
        link.forgetCodes();
        link.startTransfer (9);

        if (! link.waitForCode (StateCode::TransferFinished, 60000))
        {
            state.SkipWithError ("the transfer did not finish");
            break;
        }

        link.endTransfer();
    }

    state.counters["programs/s"] = benchmark::Counter (400.0 * (double) state.iterations(), benchmark::Counter::kIsRate);
}
}

BENCHMARK (programDumpToNextRequest);
BENCHMARK (bulkReceiveOfAllGroupsFromTheEmulator)->Unit (benchmark::kMillisecond)->UseRealTime();
