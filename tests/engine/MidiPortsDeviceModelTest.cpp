/*
 * Tests how MidiCntrState handles ports on top of its midiPorts wrapper: finding a saved name in
 * the system's list, opening the saved ports, selecting ports by list position while recording the
 * choice in portSettings, and closing ports on request or on destruction. The fixture clears the
 * settings folder before and after each test. It adds two named outputs with recorders, two
 * inputs, and a device named "AB" on both sides to test the minimum name length. A position of 0
 * means no port, both as a search result and as a selection.
 */
#include "MidiPortsTestSupport.h"
#include "engine/device/MidiCntrState.h"
#include "tests/support/SettingsFolder.h"

namespace
{
class DeviceModelPortsTest : public ::testing::Test
{
protected:
    ReceivedMidi receivedOne, receivedTwo;
    VirtualMidiDevices devices;

    // Each test starts without the port file an earlier one saved.
    void SetUp() override
    {
        // Clearing here means a port file saved by an earlier test is never read.
        TestSettings::clear();
        devices.addOutput ("Synth Out 1", receivedOne.receiver());
        devices.addOutput ("Synth Out 2", receivedTwo.receiver());
        devices.addOutput ("AB", {});
        devices.addInput ("Synth In 1");
        devices.addInput ("Synth In 2");
        devices.addInput ("AB");
    }

    void TearDown() override
    {
        TestSettings::clear();
    }

    // The saved names, both in the port file and in the loaded list, so the
    // saved-port path sees them however the file is loaded.
    static void savePortNames (MidiCntrState& device, const juce::String& input, const juce::String& output)
    {
        // Each item is written as its UTF-8 bytes followed by its own terminator byte, in the
        // order input, output, then the two remaining items.
        juce::MemoryBlock file;
        const auto appendItem = [&file] (const juce::String& text, juce::uint8 terminator)
        {
            file.append (text.toRawUTF8(), text.getNumBytesAsUTF8());
            file.append (&terminator, 1);
        };

        appendItem (input, 15);
        appendItem (output, 16);
        appendItem ("NONE", 17);
        appendItem ("0", 18);
        TestSettings::writeFile ("ravozad5plports.dat", file);

        // portSettings is set directly as well, so the test does not depend on whether
        // openSavedPorts reads the file or the list that is already loaded.
        device.portSettings = { input, output, "NONE", "0" };
    }
};
}

// A name is matched only when it is exact and case-sensitive. A prefix, a different case, an
// absent name, an empty name or a name of two characters gives 0, even though "AB" exists on both
// sides.
TEST_F (DeviceModelPortsTest, FindsSavedPortsByExactNameOfThreeCharactersOrMore)
{
    MidiCntrState device;

    struct Case { const char* name; juce::String saved; bool isInput; int expected; };
    const Case cases[] {
        { "input",              "Synth In 2",   true,  availablePosition (true, "Synth In 2") },
        { "output",             "Synth Out 1",  false, availablePosition (false, "Synth Out 1") },
        { "two characters",     "AB",           true,  0 },
        { "two characters out", "AB",           false, 0 },
        { "other case",         "synth in 2",   true,  0 },
        { "prefix",             "Synth In",     true,  0 },
        { "absent",             "Nothing Here", false, 0 },
        { "empty",              "",             false, 0 },
    };

    // Ensures a real match is non-zero, so the 0 expected in the failing cases cannot be mistaken
    // for a match.
    ASSERT_GT (availablePosition (true, "Synth In 2"), 0);

    for (const auto& c : cases)
    {
        const auto found = c.isInput ? device.findInputPort (c.saved) : device.findOutputPort (c.saved);
        EXPECT_EQ (found, c.expected) << c.name;
    }
}

TEST_F (DeviceModelPortsTest, OpensTheSavedPortsByName)
{
    MidiCntrState device;
    savePortNames (device, "Synth In 2", "Synth Out 2");
    device.openSavedPorts();

    EXPECT_TRUE (devices.isInputOpen ("Synth In 2"));
    EXPECT_TRUE (devices.isOutputOpen ("Synth Out 2"));
    EXPECT_FALSE (devices.isInputOpen ("Synth In 1"));
    EXPECT_FALSE (devices.isOutputOpen ("Synth Out 1"));
    EXPECT_EQ (device.midiPorts->inputs[device.midiPorts->inputIndex]->name, "Synth In 2");
    EXPECT_EQ (device.midiPorts->outputs[device.midiPorts->outputIndex]->name, "Synth Out 2");

    // Velocity 200 arrives as 0x7f, and note off is sent with velocity 0.
    device.sendNoteOn (1, 60, 200);
    device.sendNoteOff (1, 60);
    ASSERT_TRUE (receivedTwo.waitForCount (2));
    EXPECT_EQ (receivedTwo.bytes(), (std::vector<Bytes> { { 0x90, 60, 0x7f }, { 0x80, 60, 0 } }));
}

TEST_F (DeviceModelPortsTest, ShortOrUnknownSavedNamesOpenNothing)
{
    struct Case { const char* input; const char* output; };
    // "AB" is too short, "NONE" names no device, and "Synth In 9" is absent while its output name
    // is empty.
    const Case cases[] { { "AB", "AB" }, { "NONE", "NONE" }, { "Synth In 9", "" } };

    for (const auto& c : cases)
    {
        MidiCntrState device;
        savePortNames (device, c.input, c.output);
        device.openSavedPorts();

        EXPECT_FALSE (device.midiPorts->isInputOpen()) << c.input;
        EXPECT_FALSE (device.midiPorts->isOutputOpen()) << c.output;
        EXPECT_FALSE (devices.isInputOpen ("AB"));
        EXPECT_FALSE (devices.isOutputOpen ("AB"));

        // Sending with no open output must not fail.
        device.sendNoteOn (1, 60, 100);     // does nothing, without error
    }
}

TEST_F (DeviceModelPortsTest, SelectingAnotherInputClosesTheFirst)
{
    MidiCntrState device;
    // Starting from empty settings shows that selecting a port fills in the missing items.
    device.portSettings.clear();

    device.selectInputPort (availablePosition (true, "Synth In 1"));
    EXPECT_TRUE (devices.isInputOpen ("Synth In 1"));
    ASSERT_EQ (device.portSettings, juce::StringArray ({ "Synth In 1", "NONE", "NONE", "0" }));

    device.selectInputPort (availablePosition (true, "Synth In 2"));
    EXPECT_FALSE (devices.isInputOpen ("Synth In 1"));
    EXPECT_TRUE (devices.isInputOpen ("Synth In 2"));
    EXPECT_EQ (device.portSettings[0], "Synth In 2");

    // Position 0 closes the open input and records "NONE" as the saved input.
    device.selectInputPort (0);
    EXPECT_FALSE (devices.isInputOpen ("Synth In 2"));
    EXPECT_FALSE (device.midiPorts->isInputOpen());
    EXPECT_EQ (device.portSettings[0], "NONE");
}

TEST_F (DeviceModelPortsTest, SelectingAnOutputSetsItsItemAndReplacesTheOpenOne)
{
    MidiCntrState device;
    // Only the first item is set, so selecting an output must keep "Keep" and fill in the rest.
    device.portSettings = { "Keep" };

    device.selectOutputPort (availablePosition (false, "Synth Out 1"));
    EXPECT_EQ (device.portSettings, juce::StringArray ({ "Keep", "Synth Out 1", "NONE", "0" }));
    EXPECT_TRUE (devices.isOutputOpen ("Synth Out 1"));

    device.selectOutputPort (availablePosition (false, "Synth Out 2"));
    EXPECT_FALSE (devices.isOutputOpen ("Synth Out 1"));
    EXPECT_TRUE (devices.isOutputOpen ("Synth Out 2"));

    device.sendNoteOn (2, 61, 90);
    ASSERT_TRUE (receivedTwo.waitForCount (1));
    // Only the newly selected output receives the note.
    EXPECT_EQ (receivedOne.count(), 0u);

    // Past the end of the list: the saved name stays, the open port is closed.
    device.selectOutputPort (MidiDevices::availableOutputs().size() + 1);
    // The saved output item keeps its previous value.
    EXPECT_EQ (device.portSettings[1], "Synth Out 2");
    EXPECT_FALSE (device.midiPorts->isOutputOpen());
    EXPECT_FALSE (devices.isOutputOpen ("Synth Out 2"));
}

TEST_F (DeviceModelPortsTest, ClosingAndDestructionStopTheInputFirst)
{
    {
        MidiCntrState device;
        device.selectInputPort (availablePosition (true, "Synth In 1"));
        device.selectOutputPort (availablePosition (false, "Synth Out 1"));
        // Confirms that the input is delivering before the ports are closed.
        ASSERT_TRUE (devices.pushMessage ("Synth In 1", juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1)));

        device.closePorts();
        // After closePorts the input refuses messages, so it has stopped.
        EXPECT_FALSE (devices.pushMessage ("Synth In 1", juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1)));
        EXPECT_FALSE (devices.isOutputOpen ("Synth Out 1"));
        EXPECT_FALSE (device.midiPorts->isInputOpen());
        EXPECT_FALSE (device.midiPorts->isOutputOpen());

        // Ports can be reopened after closePorts, and these ones must be closed by destruction at
        // the end of the scope.
        device.selectInputPort (availablePosition (true, "Synth In 2"));
        device.selectOutputPort (availablePosition (false, "Synth Out 2"));
    }

    EXPECT_FALSE (devices.isInputOpen ("Synth In 2"));
    EXPECT_FALSE (devices.isOutputOpen ("Synth Out 2"));
}
