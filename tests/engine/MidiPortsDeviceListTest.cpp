/*
 * Tests how MIDI_PORTS_Control keeps its device lists in step with the system's MIDI devices,
 * using virtual devices that the test can add, remove and reorder. The fixture creates three
 * outputs, each wired to its own recorder, and three inputs, then rescans both lists so that
 * entries exist before any test opens a port. Tests cover several things: how a cached list is
 * diffed against the system's list, how an open port is followed through a rescan, how a port is
 * closed when its device disappears, the rule of one open input and one open output, rejection of
 * bad or busy indices, and closing on destruction. Each result is checked twice, through the
 * wrapper's indices and open flags and through the virtual devices' own record of which ports are
 * open.
 */
#include "MidiPortsTestSupport.h"

namespace
{
// Counts the messages delivered to an open input. The counter is atomic so the test can read it
// while the input is delivering.
class CountingCallback : public juce::MidiInputCallback
{
public:
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override   { ++count; }
    std::atomic<int> count { 0 };
};

class DeviceListTest : public ::testing::Test
{
protected:
    // There is one recorder per output, so a test can tell which device received a message and
    // that the others received nothing.
    ReceivedMidi receivedA, receivedB, receivedC;
    // Members are destroyed in reverse order, so ports goes before devices and closes any open
    // port while the virtual devices still exist.
    VirtualMidiDevices devices;
    MIDI_PORTS_Control ports;
    CountingCallback callback;

    void SetUp() override
    {
        devices.addOutput ("Out A", receivedA.receiver());
        devices.addOutput ("Out B", receivedB.receiver());
        devices.addOutput ("Out C", receivedC.receiver());

        for (auto* name : { "In A", "In B", "In C" })
            devices.addInput (name);

        // The true argument rescans inputs and false rescans outputs, as the later tests show by
        // pairing each call with the list they change.
        ports.refreshDeviceList (true);
        ports.refreshDeviceList (false);
    }

    // Moves a device to the end of the system's list.
    void moveOutputToEnd (const juce::String& name, ReceivedMidi& received)
    {
        // Removing the device and adding it again puts it at the end of the list, so every device
        // that followed it moves up one place.
        devices.removeOutput (name);
        devices.addOutput (name, received.receiver());
    }

    void moveInputToEnd (const juce::String& name)
    {
        devices.removeInput (name);
        devices.addInput (name);
    }

    bool pushNote (const juce::String& input)
    {
        // Returns false once the input is no longer open, which the tests use to check that a
        // closed port stops delivering.
        return devices.pushMessage (input, juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100));
    }
};

// Builds a device array from name and identifier pairs so that each diff case can be written on
// one line.
juce::Array<juce::MidiDeviceInfo> infos (std::initializer_list<std::pair<const char*, const char*>> list)
{
    juce::Array<juce::MidiDeviceInfo> result;

    for (auto& [name, identifier] : list)
        result.add ({ name, identifier });

    return result;
}
}

TEST_F (DeviceListTest, ListDiffersByCountNameOrIdentifierAtAnyPosition)
{
    // A wrapper with no entries, compared with an empty list, does not differ.
    MIDI_PORTS_Control empty;
    EXPECT_FALSE (empty.deviceListDiffers ({}, true));

    // Entries are added only to outputs, so comparisons with false check against them, while
    // inputs stay empty.
    empty.outputs.add (new MidiDeviceListEntry ({ "One", "id1" }));
    empty.outputs.add (new MidiDeviceListEntry ({ "Two", "id2" }));

    struct Case { const char* name; juce::Array<juce::MidiDeviceInfo> devices; bool differs; };
    // The cases show that the comparison is made position by position and is case-sensitive: a
    // swapped order and "two" for "Two" both count as different.
    const Case cases[] {
        { "same",                infos ({ { "One", "id1" }, { "Two", "id2" } }),                   false },
        { "shorter",             infos ({ { "One", "id1" } }),                                     true },
        { "longer",              infos ({ { "One", "id1" }, { "Two", "id2" }, { "Three", "id3" } }), true },
        { "other order",         infos ({ { "Two", "id2" }, { "One", "id1" } }),                   true },
        { "other name",          infos ({ { "One", "id1" }, { "two", "id2" } }),                   true },
        { "other identifier",    infos ({ { "One", "id1" }, { "Two", "id9" } }),                   true },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (empty.deviceListDiffers (c.devices, false), c.differs) << c.name;
        // The inputs list is empty, so comparing against inputs reports a difference exactly when
        // the given list is non-empty.
        EXPECT_EQ (empty.deviceListDiffers (c.devices, true), c.devices.size() != 0) << c.name;
    }
}

TEST_F (DeviceListTest, NamesFollowTheSystemsList)
{
    ports.refreshInputNames();
    ports.refreshOutputNames();

    const auto namesOf = [] (const juce::Array<juce::MidiDeviceInfo>& list)
    {
        juce::StringArray names;

        for (auto& d : list)
            names.add (d.name);

        return names;
    };

    // The names must match the system's lists in the same order, not just contain the same names.
    EXPECT_EQ (ports.inputNames, namesOf (MidiDevices::availableInputs()));
    EXPECT_EQ (ports.outputNames, namesOf (MidiDevices::availableOutputs()));
    // Guards against the case where both sides are empty and would compare equal.
    EXPECT_TRUE (ports.outputNames.contains ("Out B"));
}

TEST_F (DeviceListTest, RescanKeepsTheOpenOutputWhereverItMoves)
{
    ASSERT_TRUE (ports.openOutput (entryIndex (ports.outputs, "Out B")));
    // The entry pointer is kept so the test can check that the rescan keeps the same entry object
    // rather than building a new one.
    const auto openEntry = ports.outputs[ports.outputIndex];

    // A, B, C becomes B, C, A, then B, C, A, D, then B, A, D, so B moves from index 1 to index 0.
    moveOutputToEnd ("Out A", receivedA);       // B moves up
    devices.addOutput ("Out D", {});
    devices.removeOutput ("Out C");
    ports.refreshDeviceList (false);

    EXPECT_EQ (ports.outputIndex, entryIndex (ports.outputs, "Out B"));
    EXPECT_EQ (ports.outputs[ports.outputIndex], openEntry);
    EXPECT_EQ (entryIndex (ports.outputs, "Out C"), -1);
    EXPECT_TRUE (ports.isOutputOpen());
    EXPECT_TRUE (devices.isOutputOpen ("Out B"));

    // Sending on the tracked index must reach B's recorder.
    ports.sendControlChange (1, 7, 1);
    EXPECT_TRUE (receivedB.waitForCount (1));

    ports.closePort (false, ports.outputIndex);

    for (auto* name : { "Out A", "Out B", "Out C", "Out D" })
        EXPECT_FALSE (devices.isOutputOpen (name)) << name;

    EXPECT_FALSE (ports.isOutputOpen());
    EXPECT_EQ (ports.outputIndex, -1);
    // Only B received the message.
    EXPECT_EQ (receivedA.count() + receivedC.count(), 0u);
}

TEST_F (DeviceListTest, RescanKeepsTheOpenInputWhereverItMoves)
{
    ASSERT_TRUE (ports.openInput (entryIndex (ports.inputs, "In B"), &callback));

    // A, B, C becomes B, C, A, D, so the open input B moves from index 1 to index 0.
    moveInputToEnd ("In A");
    devices.addInput ("In D");
    ports.refreshDeviceList (true);

    EXPECT_EQ (ports.inputIndex, entryIndex (ports.inputs, "In B"));
    EXPECT_TRUE (ports.isInputOpen());
    EXPECT_TRUE (pushNote ("In B"));
    EXPECT_EQ (callback.count.load(), 1);

    ports.closePort (true, ports.inputIndex);

    EXPECT_FALSE (devices.isInputOpen ("In B"));
    // Once the input is closed, a pushed note is refused and the count stays at 1.
    EXPECT_FALSE (pushNote ("In B"));
    EXPECT_FALSE (ports.isInputOpen());
    EXPECT_EQ (ports.inputIndex, -1);
    EXPECT_EQ (callback.count.load(), 1);
}

TEST_F (DeviceListTest, OpenPortThatLeavesTheListIsClosed)
{
    ASSERT_TRUE (ports.openOutput (entryIndex (ports.outputs, "Out C")));
    ASSERT_TRUE (ports.openInput (entryIndex (ports.inputs, "In C"), &callback));

    // Both open devices are removed before the rescans, so each rescan must close its port and
    // reset the index to -1.
    devices.removeOutput ("Out C");
    devices.removeInput ("In C");
    ports.refreshDeviceList (false);
    ports.refreshDeviceList (true);

    EXPECT_FALSE (ports.isOutputOpen());
    EXPECT_FALSE (ports.isInputOpen());
    EXPECT_EQ (ports.outputIndex, -1);
    EXPECT_EQ (ports.inputIndex, -1);
    EXPECT_FALSE (devices.isOutputOpen ("Out C"));
    EXPECT_FALSE (devices.isInputOpen ("In C"));
}

TEST_F (DeviceListTest, OpeningAnotherPortClosesTheFirst)
{
    // Opening a second input closes the first, and the same holds for outputs below.
    ASSERT_TRUE (ports.openInput (entryIndex (ports.inputs, "In A"), &callback));
    ASSERT_TRUE (ports.openInput (entryIndex (ports.inputs, "In B"), &callback));
    EXPECT_FALSE (devices.isInputOpen ("In A"));
    EXPECT_TRUE (devices.isInputOpen ("In B"));

    ASSERT_TRUE (ports.openOutput (entryIndex (ports.outputs, "Out A")));
    ASSERT_TRUE (ports.openOutput (entryIndex (ports.outputs, "Out B")));
    EXPECT_FALSE (devices.isOutputOpen ("Out A"));
    EXPECT_TRUE (devices.isOutputOpen ("Out B"));

    ports.sendControlChange (1, 7, 1);
    EXPECT_TRUE (receivedB.waitForCount (1));
    // Only the second output, which is the one open now, receives the message.
    EXPECT_EQ (receivedA.count(), 0u);
}

TEST_F (DeviceListTest, DeviceThatFailsToOpenLeavesThePortClosed)
{
    MIDI_PORTS_Control other;           // already holds "In A", which opens only once
    other.refreshDeviceList (true);
    ASSERT_TRUE (other.openInput (entryIndex (other.inputs, "In A"), &callback));

    struct Case { const char* name; int index; };
    // A busy device, an index of -1 and an index one past the end must all fail and leave the port
    // closed.
    const Case cases[] {
        { "busy device",  entryIndex (ports.inputs, "In A") },
        { "below list",   -1 },
        { "past list",    ports.inputs.size() },
    };

    for (const auto& c : cases)
    {
        EXPECT_FALSE (ports.openInput (c.index, &callback)) << c.name;
        EXPECT_FALSE (ports.isInputOpen()) << c.name;
        EXPECT_EQ (ports.inputIndex, -1) << c.name;
        // Outputs have no busy case, so the busy case falls back to the past-end index.
        EXPECT_FALSE (ports.openOutput (c.index < 0 ? -1 : ports.outputs.size())) << c.name;
        EXPECT_FALSE (ports.isOutputOpen()) << c.name;
        EXPECT_EQ (ports.outputIndex, -1) << c.name;
    }
}

TEST_F (DeviceListTest, DestroyingTheWrapperClosesBothPorts)
{
    {
        // When this scope ends, the destructor of local must close both of its ports.
        MIDI_PORTS_Control local;
        local.refreshDeviceList (true);
        local.refreshDeviceList (false);
        ASSERT_TRUE (local.openInput (entryIndex (local.inputs, "In A"), &callback));
        ASSERT_TRUE (local.openOutput (entryIndex (local.outputs, "Out A")));
    }

    EXPECT_FALSE (devices.isInputOpen ("In A"));
    EXPECT_FALSE (devices.isOutputOpen ("Out A"));
    // The input no longer delivers after destruction.
    EXPECT_FALSE (pushNote ("In A"));
}
