#pragma once

#include "DorizarEmulator.h"
#include "engine/device/MidiCntrState.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The system connected to the instrument emulator as a user's set-up has it:
// the port file of an earlier session names the emulator's input and output,
// and the device model (or a whole processor) opens them by name when it is
// constructed. Everything below runs on the calling (test) thread; answers
// arrive on the emulator's thread, which is the device model's MIDI input thread.
class InstrumentLink
{
public:
    using Bytes = std::vector<juce::uint8>;

    enum class Owner { deviceModel, processor };

    explicit InstrumentLink (Owner owner = Owner::deviceModel,
                             const juce::String& deviceName = DorizarEmulator::defaultName);
    ~InstrumentLink();

    MidiCntrState& device() noexcept                 { return *model; }
    VoxletAudioProcessor* getProcessor() noexcept    { return processor.get(); }
    DorizarEmulator& instrument() noexcept           { return *emulator; }
    VirtualMidiDevices& virtualDevices() noexcept    { return devices; }

    // Both of the emulator's ports are open on the device model's side.
    bool isConnected() const;

    // Starts a receive as the editor does: kind 0 (one group), 7 (user groups),
    // 8 (factory groups) or 9 (all groups), then the first program request.
    void startTransfer (int kind, int group = 0);
    void endTransfer();
    static int firstGroupOf (int kind, int group);

    // State codes posted so far, kept in order (also those a wait has seen).
    std::vector<int> collectedCodes();
    void forgetCodes();
    bool waitForCode (int code, int timeoutMs = 10000);

    // True once the emulator has handled everything the device model queued
    // on its output before this call, to be sent up to afterMs from now.
    bool syncInstrument (int afterMs = 0, int timeoutMs = 5000);

    // True once everything the emulator queued has reached the device model.
    bool waitForInstrumentToSend (int timeoutMs = 5000);

    // The SysEx messages the emulator received, in order.
    std::vector<Bytes> receivedSysEx() const;

    // Shuts the device model (or the processor holding it) down; the emulator
    // stays to be read. Nothing that needs the device model may follow.
    void destroyDeviceModel();

private:
    struct CodeSignal : public stateListener
    {
        void deviceStateChanged() override   { posted.signal(); }
        juce::WaitableEvent posted;
    };

    void collect();

    // Destroyed in reverse order: device model, then emulator, then devices.
    VirtualMidiDevices devices;
    std::unique_ptr<DorizarEmulator> emulator;
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<MidiCntrState> ownModel;
    MidiCntrState* model = nullptr;

    CodeSignal signal;
    std::vector<int> codes;
    int syncMarks = 0;
};
