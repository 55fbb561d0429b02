/*
 * Sets up a link as a user would have it. The constructor wipes the settings folder, creates the
 * emulator on the virtual devices and writes a port file naming it. Only then does it build the
 * device model or the processor, which opens the ports by name. State codes reach the test through
 * a listener that signals an event: they are gathered into one ordered list, and waits poll that
 * list between bounded sleeps on the event. To sync, a one-byte marker is queued behind everything
 * else, and the test waits until the emulator's log counts one more.
 */
#include "InstrumentLink.h"
#include "SettingsFolder.h"
#include "engine/files/PortSettingsFile.h"
#include "engine/programs/SysExPacking.h"

namespace
{
// A one-byte status message used only as a marker; the emulator's log counts it by its status.
constexpr juce::uint8 syncMarker = 0xfe;

// The port file a previous session left, naming the emulator for both directions.
void savePortFileFor (const juce::String& deviceName)
{
    const juce::StringArray items { deviceName, deviceName, "NONE", "0" };
    TestSettings::writeFile ("ravozad5plports.dat", PortSettingsFile::build (items));
}
}

InstrumentLink::InstrumentLink (Owner owner, const juce::String& deviceName)
{
    // This runs first, so nothing left by an earlier test can be read when the model opens its
    // ports.
    TestSettings::clear();
    emulator = std::make_unique<DorizarEmulator> (devices, deviceName);
    // This must be written before the model or processor exists, because that construction is what
    // reads the file and opens the ports.
    savePortFileFor (deviceName);

    if (owner == Owner::processor)
    {
        processor = std::make_unique<VoxletAudioProcessor>();
        model = &processor->deviceModel;
    }
    else
    {
        ownModel = std::make_unique<MidiCntrState>();
        model = ownModel.get();
    }

    model->addStateListener (&signal);
    // The result is thrown away: codes posted during construction are dropped, so collected codes
    // start after the set-up.
    model->takeStateCodes();
}

InstrumentLink::~InstrumentLink()
{
    // The model goes before the emulator, the same order the members are destroyed in.
    destroyDeviceModel();
    emulator.reset();
}

void InstrumentLink::destroyDeviceModel()
{
    // A second call, for example from the destructor after an explicit shutdown, does nothing.
    if (model == nullptr)
        return;

    // The listener is removed while the model still exists, because the signal outlives it.
    model->removeStateListener (&signal);
    processor.reset();
    ownModel.reset();
    model = nullptr;
}

bool InstrumentLink::isConnected() const
{
    const auto& name = emulator->getDeviceName();
    // Both ends count: the virtual devices must see the ports open, and the model's own port
    // object must report them open.
    return devices.isInputOpen (name) && devices.isOutputOpen (name)
        && model->midiPorts != nullptr && model->midiPorts->isInputOpen() && model->midiPorts->isOutputOpen();
}

//==============================================================================
int InstrumentLink::firstGroupOf (int kind, int group)
{
    // The result depends on the kind: firstGroupOf(8, x) is 5, firstGroupOf(0, 3) is 3, and kinds
    // 7 and 9 start at group 0.
    if (kind == 8)
        return 5;

    return kind == 0 ? group : 0;
}

void InstrumentLink::startTransfer (int kind, int group)
{
    auto& d = device();
    d.transferActive = true;
    d.transferMode = kind;
    d.bulkReceive = true;
    d.requestChainProgram (firstGroupOf (kind, group), 0);
}

void InstrumentLink::endTransfer()
{
    auto& d = device();
    d.transferActive = false;
    d.bulkReceive = false;
    d.transferMode = -1;
}

//==============================================================================
void InstrumentLink::collect()
{
    // Taken codes are appended, not replaced, so codes a wait has already seen stay in the list.
    for (auto code : model->takeStateCodes())
        codes.push_back (code);
}

std::vector<int> InstrumentLink::collectedCodes()
{
    collect();
    return codes;
}

void InstrumentLink::forgetCodes()
{
    // Collecting first means codes already posted are dropped too, and cannot turn up after the
    // clear.
    collect();
    codes.clear();
}

bool InstrumentLink::waitForCode (int code, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    for (;;)
    {
        collect();

        if (std::find (codes.begin(), codes.end(), code) != codes.end())
            return true;

        const auto left = end - juce::Time::getMillisecondCounterHiRes();

        if (left <= 0)
            return false;

        // The sleep is capped between 1 and 20 ms, so the loop re-checks even if a signal came
        // before the wait. With 0.4 ms left, the cast gives 0 and the limit raises it to 1.
        signal.posted.wait (juce::jlimit (1, 20, (int) left));
    }
}

bool InstrumentLink::syncInstrument (int afterMs, int timeoutMs)
{
    if (model->midiPorts == nullptr || ! model->midiPorts->isOutputOpen())
        return false;

    const auto& log = emulator->received();
    // Counted before sending, so markers from earlier syncs cannot satisfy this wait.
    const auto before = log.countStatus (syncMarker);

    juce::MidiBuffer marker;
    marker.addEvent (juce::MidiMessage (syncMarker), 0);
    model->midiPorts->sendBlockDelayed (marker, afterMs, 1000.0);

    return emulator->waitUntil ([&] { return log.countStatus (syncMarker) > before; }, timeoutMs);
}

bool InstrumentLink::waitForInstrumentToSend (int timeoutMs)
{
    return emulator->waitUntilSent (timeoutMs);
}

std::vector<InstrumentLink::Bytes> InstrumentLink::receivedSysEx() const
{
    std::vector<Bytes> messages;

    // Only entries whose status byte is 0xf0 (SysEx) are kept, in the order they were logged.
    for (const auto& entry : emulator->received().entriesWhere ([] (const auto& e) { return e.status() == 0xf0; }))
        messages.push_back (entry.bytes);

    return messages;
}
