#include <benchmark/benchmark.h>
#include "BenchSupport.h"
#include "controls/displays/ProgBar.h"
#include "editor/banks/BankComp.h"
#include "editor/transfer/GroupTransfer.h"
#include "engine/files/PortSettingsFile.h"
#include "engine/parameters/ValueTexts.h"
#include "tests/support/DorizarEmulator.h"
#include "tests/support/SettingsFolder.h"

// Group transfers: the plug-in's own share of a receive of all 400 programs
// from the instrument emulator, and the banks grid filled by category.
namespace
{
using namespace BenchSupport;
using Clock = std::chrono::steady_clock;

// The device model with the time spent in its MIDI input callback summed up:
// unpacking, storing, posting the progress and sending the next request.
class TimedDevice : public MidiCntrState
{
public:
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override
    {
        const auto start = Clock::now();
        MidiCntrState::handleIncomingMidiMessage (source, message);
        nanosInCallback += std::chrono::duration_cast<std::chrono::nanoseconds> (Clock::now() - start).count();
    }

    std::atomic<std::int64_t> nanosInCallback { 0 };
};

void connectToEmulator (const juce::String& name)
{
    TestSettings::writeFile ("ravozad5plports.dat", PortSettingsFile::build ({ name, name, "NONE", "0" }));
}

// Per program: the MIDI input thread's work in the device model, and the
// message thread's: draining the codes and showing each one in the progress box.
void receiveAllGroupsOwnShare (benchmark::State& state)
{
    Framework framework;
    VirtualMidiDevices devices;
    DorizarEmulator emulator (devices);
    connectToEmulator (emulator.getDeviceName());
    TimedDevice device;
    ProgBar progress (1000, 600);

    if (! device.midiPorts->isOutputOpen() || ! device.midiPorts->isInputOpen())
    {
        state.SkipWithError ("the emulator's ports did not open");
        return;
    }

    Clock::duration editorShare {};
    device.takeStateCodes();

    for (auto _ : state)
    {
        device.nanosInCallback = 0;
        GroupTransfer::begin (device, 9, 0);
        bool finished = false;

        while (! finished)
        {
            juce::Thread::sleep (1);
            const auto start = Clock::now();

            for (auto code : device.takeStateCodes())
            {
                if ((code >> 24) == (StateCode::TransferProgress >> 24))
                    progress.setProgress (code & 0xff, programLocationText ((code >> 8) & 0xff, code & 0xff));

                finished = finished || code == StateCode::TransferFinished;
            }

            editorShare += Clock::now() - start;
        }

        device.stopTransfer();
        state.counters["device_us_per_program"] = benchmark::Counter (
            (double) device.nanosInCallback.load() / 1000.0 / 400.0);
    }

    state.counters["editor_us_per_program"] = benchmark::Counter (
        std::chrono::duration<double, std::micro> (editorShare).count() / (400.0 * (double) state.iterations()));
}

// A user-group layout where every category has ten programs across the five groups.
void spreadCategories (MidiCntrState& device)
{
    for (int g = 0; g < ProgramRecord::numUserGroups; ++g)
        for (int p = 0; p < ProgramRecord::programsPerGroup; ++p)
        {
            auto record = device.getGroup (g)->getProgram (p);
            record[ProgramRecord::categoryOffset] = (juce::uint8) ((g * 40 + p) % ProgramRecord::numCategories);
            device.getGroup (g)->setProgram (p, record);
        }
}

// A category button of the banks panel: the grid lists every one of the 200
// user programs of that category.
void fillBanksGridByCategory (benchmark::State& state)
{
    PreparedProcessor rig;
    spreadCategories (rig.processor.deviceModel);
    BankComp panel (&rig.processor);
    panel.layoutPanel (1000, 560);
    int category = 0;

    for (auto _ : state)
    {
        panel.stsButClicked (&panel.getCategoryButton (category), 0);
        benchmark::DoNotOptimize (panel.getGrid().getNumRows());
        category = (category + 1) % ProgramRecord::numCategories;
    }
}
}

BENCHMARK (receiveAllGroupsOwnShare)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (5);
BENCHMARK (fillBanksGridByCategory)->Unit (benchmark::kMicrosecond);
