/*
 * Loads the test build of the module with a saved port file naming the emulator for both
 * directions, then checks the exact bytes the emulator receives after host actions. The fixture's
 * members are built in order: the port file is written, the module loads, and the hook connects
 * the emulator before the instance exists. SetUp then confirms that the module opened those ports,
 * and teardown undoes the steps in reverse.
 */
#include <gtest/gtest.h>
#include <dlfcn.h>

#include "HostedPlugin.h"
#include "engine/files/PortSettingsFile.h"
#include "engine/programs/FactoryPrograms.h"
#include "support/MessageLoop.h"
#include "support/SettingsFolder.h"

// The test build of the module, whose MIDI devices include the instrument
// emulator: what a DAW's actions send to the instrument through the loaded module.
namespace
{
using Bytes = std::vector<juce::uint8>;

constexpr const char* emulatorName = "Dorizar-5 Emulator";

// The hooks the test module exports.
struct EmulatorHooks
{
    // RTLD_NOLOAD only finds a module that is already loaded, as it is when beforeCreating builds
    // these hooks; otherwise module stays null and every hook below is null.
    void* module = dlopen (QUENDREL_EMULATED_VST3_FILE, RTLD_NOW | RTLD_NOLOAD);

    template <typename Function>
    Function* find (const char* name) const
    {
        return module != nullptr ? reinterpret_cast<Function*> (dlsym (module, name)) : nullptr;
    }

    // Initialised after module, which is declared first, so find sees the handle.
    int (*connect)() = find<int()> ("quendrelTestConnectEmulator");
    void (*disconnect)() = find<void()> ("quendrelTestDisconnectEmulator");
    int (*isConnected)() = find<int()> ("quendrelTestEmulatorIsConnected");
    int (*received)(unsigned char*, int, int*) = find<int (unsigned char*, int, int*)> ("quendrelTestEmulatorReceived");

    bool complete() const   { return connect && disconnect && isConnected && received; }

    ~EmulatorHooks()
    {
        if (module != nullptr)
            dlclose (module);
    }

    Bytes receivedBytes() const
    {
        // received is handed a 65536-byte buffer and reports a count through size, and the vector
        // is then cut to that count.
        Bytes bytes (65536);
        int size = 0;
        received (bytes.data(), (int) bytes.size(), &size);
        bytes.resize ((size_t) size);
        return bytes;
    }
};

// The port file of an earlier session, naming the emulator for both directions.
struct SavedEmulatorPorts
{
    SavedEmulatorPorts()
    {
        TestSettings::clear();
        TestSettings::writeFile ("ravozad5plports.dat", PortSettingsFile::build ({ emulatorName, emulatorName, "NONE", "0" }));
    }
};

struct HostedWithInstrument : ::testing::Test
{
    // The instance is released and destroyed before the emulator is disconnected and the module
    // handle closed; the settings folder is cleared last for the next test.
    ~HostedWithInstrument() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();

        host.instance.reset();

        if (hooks != nullptr && hooks->complete())
            hooks->disconnect();

        hooks.reset();
        TestSettings::clear();
    }

    void SetUp() override
    {
        ASSERT_TRUE (host.prepare());
        ASSERT_TRUE (hooks != nullptr && hooks->complete());
        ASSERT_EQ (hooks->isConnected(), 1) << "the module opened the saved ports";
        plugin = host.instance.get();
    }

    void processBlocks (int count)
    {
        for (int i = 0; i < count; ++i)
        {
            juce::AudioBuffer<float> buffer (2, 512);
            buffer.clear();
            juce::MidiBuffer midi;
            plugin->processBlock (buffer, midi);
            MessageLoop::runFor (10);
        }
    }

    // Waits until the emulator holds at least the given bytes, and a little
    // longer for anything that would follow; returns all it holds.
    Bytes waitForReceived (size_t atLeast)
    {
        // The wait's result is not checked; a shortfall shows in the comparison of what is
        // returned.
        MessageLoop::runUntil ([&] { return hooks->receivedBytes().size() >= atLeast; }, 3000);
        MessageLoop::runFor (50);
        return hooks->receivedBytes();
    }

    // Declared before hooks and host so the port file exists when the module loads; hooks comes
    // before host so it is already constructed when the beforeCreating lambda assigns it.
    SavedEmulatorPorts savedPorts;
    std::unique_ptr<EmulatorHooks> hooks;
    HostedPlugin host { HostedPlugin::bundleOf (QUENDREL_EMULATED_VST3_BINARY_DIR), [this]
                        {
                            hooks = std::make_unique<EmulatorHooks>();

                            if (hooks->complete())
                                hooks->connect();
                        } };
    juce::AudioPluginInstance* plugin = nullptr;
};
}

TEST_F (HostedWithInstrument, ChoosingAProgramSendsNothingAndAutomationStillArrives)
{
    processBlocks (2);
    plugin->setCurrentProgram (3);
    processBlocks (3);

    const auto program3 = FactoryPrograms::factoryGroup (0);
    auto* cutoff = plugin->getParameters()[19];
    // Byte 17 of program 3's 128-byte record over its range of 120, e.g. a byte of 60 reads 0.5.
    const auto expected = program3[3 * 128 + 17] / 120.0f;
    MessageLoop::runUntil ([&] { return std::abs (cutoff->getValue() - expected) < 1.0e-6f; }, 3000);
    EXPECT_NEAR (cutoff->getValue(), expected, 1.0e-6f);
    processBlocks (2);

    // Automation does reach the instrument, behind anything sent before it.
    cutoff->setValueNotifyingHost (0.5f);
    processBlocks (1);

    // The comparison is exact, so any bytes sent by choosing program 3 would come before these and
    // fail it.
    const Bytes cutoffTo60 { 0xb0, 99, 0, 0xb0, 98, 17, 0xb0, 6, 0, 0xb0, 38, 60 };
    EXPECT_EQ (waitForReceived (cutoffTo60.size()), cutoffTo60) << "nothing else reached the instrument";
}

TEST_F (HostedWithInstrument, BypassReleasesForwardedNotesAndForwardsNothing)
{
    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    plugin->processBlock (buffer, midi);

    plugin->getBypassParameter()->setValueNotifyingHost (1.0f);

    for (int block = 0; block < 2; ++block)
    {
        midi.clear();
        midi.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 90), 0);
        plugin->processBlock (buffer, midi);
        EXPECT_TRUE (midi.isEmpty());
    }

    // Only the note held before bypass and its release are expected; the notes sent while bypassed
    // must not reach the instrument.
    const Bytes heldThenReleased { 0x90, 60, 100, 0x80, 60, 0 };
    EXPECT_EQ (waitForReceived (heldThenReleased.size()), heldThenReleased);
}
