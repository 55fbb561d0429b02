#include "support/DorizarEmulator.h"

// Hooks of the test module: the instrument emulator plugged in as one of the
// module's MIDI devices, and what it received. Call them before creating an
// instance (connect) and after destroying it (disconnect).
namespace
{
struct EmulatedInstrument
{
    VirtualMidiDevices devices;
    std::unique_ptr<DorizarEmulator> emulator = std::make_unique<DorizarEmulator> (devices);
};

std::unique_ptr<EmulatedInstrument> instrument;
}

#define QUENDREL_TEST_HOOK extern "C" __attribute__ ((visibility ("default")))

QUENDREL_TEST_HOOK int quendrelTestConnectEmulator()
{
    instrument = std::make_unique<EmulatedInstrument>();
    return 1;
}

QUENDREL_TEST_HOOK void quendrelTestDisconnectEmulator()
{
    if (instrument != nullptr)
        instrument->emulator.reset();

    instrument.reset();
}

QUENDREL_TEST_HOOK int quendrelTestEmulatorIsConnected()
{
    if (instrument == nullptr)
        return 0;

    const auto name = instrument->emulator->getDeviceName();
    return instrument->devices.isInputOpen (name) && instrument->devices.isOutputOpen (name) ? 1 : 0;
}

// Every complete message the emulator received so far, as their bytes one after
// another, up to capacity bytes; returns the number of messages.
QUENDREL_TEST_HOOK int quendrelTestEmulatorReceived (unsigned char* bytes, int capacity, int* size)
{
    *size = 0;

    if (instrument == nullptr)
        return 0;

    const auto entries = instrument->emulator->received().entries();

    for (const auto& e : entries)
        for (auto b : e.bytes)
            if (*size < capacity)
                bytes[(*size)++] = b;

    return (int) entries.size();
}
