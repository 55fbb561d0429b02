/*
 * Checks that MidiCntrState::openSavedPorts closes the open input and output before it looks up
 * the saved names. Each case starts a fresh device with the first pair of ports open and writes a
 * port file through PortSettingsFile::build. The open state is then checked both in the wrapper
 * and in the virtual devices. Only the case whose names exist opens the second pair; missing
 * names, names that are too short and "NONE" leave both ports closed.
 */
#include "MidiPortsTestSupport.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PortSettingsFile.h"
#include "tests/support/SettingsFolder.h"

// Opening the saved ports first closes both ports that are open, whether or not
// the saved names are found.
TEST (MidiSavedPorts, OpeningTheSavedPortsClosesBothOpenPortsFirst)
{
    struct Case { const char* input; const char* output; bool opensSecond; };
    const Case cases[] { { "Missing In", "Missing Out", false }, { "AB", "AB", false },
                         { "NONE", "NONE", false }, { "Synth In 2", "Synth Out 2", true } };

    VirtualMidiDevices devices;
    devices.addOutput ("Synth Out 1", {});
    devices.addOutput ("Synth Out 2", {});
    devices.addInput ("Synth In 1");
    devices.addInput ("Synth In 2");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.input);
        // Clearing the folder on every pass means only this case's file is read.
        TestSettings::clear();
        MidiCntrState device;
        device.selectInputPort (availablePosition (true, "Synth In 1"));
        device.selectOutputPort (availablePosition (false, "Synth Out 1"));
        ASSERT_TRUE (devices.isInputOpen ("Synth In 1") && devices.isOutputOpen ("Synth Out 1"));

        TestSettings::writeFile ("ravozad5plports.dat", PortSettingsFile::build ({ c.input, c.output, "NONE", "0" }));
        device.openSavedPorts();

        EXPECT_FALSE (devices.isInputOpen ("Synth In 1"));
        EXPECT_FALSE (devices.isOutputOpen ("Synth Out 1"));
        EXPECT_EQ (devices.isInputOpen ("Synth In 2"), c.opensSecond);
        EXPECT_EQ (devices.isOutputOpen ("Synth Out 2"), c.opensSecond);
        EXPECT_EQ (device.midiPorts->isInputOpen(), c.opensSecond);
        EXPECT_EQ (device.midiPorts->isOutputOpen(), c.opensSecond);
    }

    // Leaves no port file behind for later tests.
    TestSettings::clear();
}
