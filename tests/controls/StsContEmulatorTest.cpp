/*
 * Runs StsCont against an emulated instrument reached through an InstrumentLink, checking the MIDI
 * bytes a knob edit sends and the host parameter events it raises. The fixture sets channel 3 on
 * both the device model and the instrument, and registers a HostRecorder as a processor listener
 * for the length of each test.
 */
#include <gtest/gtest.h>

#include "ControlEmulatorSupport.h"
#include "ControlMouse.h"
#include "controls/parameters/StsCont.h"
#include "support/MessageLoop.h"

// A knob edited with the mouse reaches the instrument as NRPN and the host as
// its parameter, inside one gesture.
namespace
{
using ControlEmulator::Bytes;

struct StsContEmulatorTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE (link.isConnected());
        // Set on both ends so that the channel the bytes are sent on and the instrument's channel
        // agree.
        device().midiChannel = 3;
        link.instrument().setMidiChannel (3);
        link.getProcessor()->addListener (&host);
    }

    void TearDown() override
    {
        // Removed in TearDown because host is destroyed before link, so the processor never calls
        // a destroyed listener.
        link.getProcessor()->removeListener (&host);
    }

    MidiCntrState& device()   { return link.device(); }

    InstrumentLink link { InstrumentLink::Owner::processor };
    ControlEmulator::HostRecorder host;
};
}

TEST_F (StsContEmulatorTest, KnobDragArrivesAsNrpnWithTheRunningShortcutAndTheHostSeesOneGesture)
{
    constexpr int parameter = 9;    // OSC B PULSE WTH, 0-120
    constexpr int hostIndex = 11;
    // Starting byte 20: 15 px up is 10 steps at 1.5 px per step, so 30; 18 px up is 12 steps, so
    // 32.
    device().programGroup->setEditBufferByte (parameter, 20);

    StsCont knob (link.getProcessor());
    knob.bindToParameter (parameter);
    knob.mouseDown (ControlMouse::at (knob, { 20, 40 }));
    knob.mouseDrag (ControlMouse::at (knob, { 20, 25 }, juce::ModifierKeys::leftButtonModifier, { 20, 40 }));   // 30
    knob.mouseDrag (ControlMouse::at (knob, { 20, 22 }, juce::ModifierKeys::leftButtonModifier, { 20, 40 }));   // 32
    knob.mouseUp (ControlMouse::at (knob, { 20, 22 }, {}, { 20, 40 }));

    ASSERT_TRUE (link.syncInstrument());
    // The first value goes out as a full NRPN, 99 and 98 naming the parameter and 6 and 38
    // carrying the value; the second repeats only 38.
    EXPECT_EQ (ControlEmulator::channelMessages (link.instrument()),
               (std::vector<Bytes> { { 0xb2, 99, 0 }, { 0xb2, 98, parameter }, { 0xb2, 6, 0 }, { 0xb2, 38, 30 },
                                     { 0xb2, 38, 32 } }));
    EXPECT_EQ (link.instrument().getEditBuffer()[parameter], 32);

    // Host events arrive through the message loop, so the test waits for the gesture's closing
    // 'e'.
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return host.count ('e') > 0; }));
    const auto events = host.take();
    ASSERT_EQ (events.size(), 4u);
    EXPECT_EQ (events.front().kind, 'b');
    EXPECT_EQ (events[1].kind, 'v');
    EXPECT_EQ (events[2].kind, 'v');
    EXPECT_EQ (events.back().kind, 'e');

    for (const auto& e : events)
        EXPECT_EQ (e.index, hostIndex);

    EXPECT_FLOAT_EQ (events[1].value, 0.25f);         // 30 of 120
    EXPECT_FLOAT_EQ (events[2].value, 32.0f / 120.0f);
}

TEST_F (StsContEmulatorTest, WheelAtTheMaximumStillReportsAndSendsNothingNew)
{
    constexpr int parameter = 9;
    device().programGroup->setEditBufferByte (parameter, 119);

    StsCont knob (link.getProcessor());
    knob.bindToParameter (parameter);
    knob.mouseWheelMove (ControlMouse::at (knob, { 5, 5 }), ControlMouse::wheel (1.0f));
    knob.mouseWheelMove (ControlMouse::at (knob, { 5, 5 }), ControlMouse::wheel (1.0f));
    ASSERT_TRUE (link.syncInstrument());

    // The second wheel step finds 120 already stored: the host still gets a value, but the
    // instrument receives no second NRPN.
    EXPECT_EQ (host.count ('v'), 2);
    EXPECT_EQ (link.instrument().getReceivedNrpns().size(), 1u);
    EXPECT_EQ (link.instrument().getEditBuffer()[parameter], 120);
}
