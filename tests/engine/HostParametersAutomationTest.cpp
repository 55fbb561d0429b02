/*
 * Feeds a linked processor messages from the instrument, editor value reports and host automation,
 * then checks the gesture-begin, change and gesture-end events a RecordingHost records for each
 * host index. Values for one parameter gather into one gesture, which stays open while values keep
 * arriving and closes after a hold time. Gestures close asynchronously, so the tests pump the
 * message loop until the expected ends appear. Values that came from the instrument or the editor
 * are never sent back. Host automation of a value that differs from the stored one is sent to the
 * instrument as a full NRPN.
 */
#include "ChannelMessagesTestSupport.h"
#include "engine/parameters/HostParameterLayout.h"
#include "engine/parameters/ParameterCode.h"
#include "support/MessageLoop.h"

#include <climits>

namespace
{
using juce::MidiMessage;
using Event = RecordingHost::Event;


struct HostAutomation : LinkedProcessorTest
{
    HostAutomation()
    {
        // The cutoff byte starts at 0, so every NRPN value the tests send for cutoff is a real
        // change and opens a gesture.
        model().programGroup->setEditBufferByte (cutoff, 0);
    }

    // Parameter codes and host indices are separate numberings, so events are always compared by
    // the host index this returns.
    int hostIndexOf (int code)
    {
        return HostParameterLayout::getHostIndexOfCode (model().parameterTable, code);
    }

    // Pumps the message loop until at least count gesture ends are recorded for index, and returns
    // false after timeoutMs. A check made without this wait would still see the gesture open.
    bool runUntilGestureEnds (int index, int count = 1, int timeoutMs = 3000)
    {
        return MessageLoop::runUntil ([&] { return host.count (RecordingHost::gestureEnd, index) >= count; }, timeoutMs);
    }

    // The three events of a gesture that carries exactly one value, in the order the host must
    // receive them.
    static std::vector<Event> openChangeClose (int index, float value)
    {
        return { { RecordingHost::gestureBegin, index, 0.0f, 0.0 },
                 { RecordingHost::changed, index, value, 0.0 },
                 { RecordingHost::gestureEnd, index, 0.0f, 0.0 } };
    }

    // Records each gesture and change the processor reports, with its time, so tests can both
    // count and compare them.
    RecordingHost host { processor };
};
}

TEST_F (HostAutomation, InstrumentChannelMessagesReachTheHostInGesturesThatCloseAtOnce)
{
    // Controller indices are 59 plus the controller number (74 gives 133, 32 gives 91). Values are
    // scaled by the message's range: 127 for 7-bit data, 16383 for pitch bend, 399 for the program
    // number.
    struct Case { const char* name; MidiMessage message; int index; float value; };
    const Case cases[] {
        { "control change 74",   MidiMessage::controllerEvent (1, 74, 100),  133, 100.0f / 127.0f },
        { "bank select above 9", MidiMessage::controllerEvent (1, 32, 12),   91,  12.0f / 127.0f },
        { "poly aftertouch",     MidiMessage::aftertouchChange (1, 60, 33),  247, 33.0f / 127.0f },
        { "pitch bend",          MidiMessage::pitchWheel (1, 8197),          315, 8197.0f / 16383.0f },
        { "channel pressure",    MidiMessage::channelPressureChange (1, 90), 316, 90.0f / 127.0f },
        { "program change",      MidiMessage::programChange (1, 7),          0,   7.0f / 399.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Cleared for each case so the gesture count waited on belongs only to this message.
        host.clear();
        receiveFromInstrument (model(), c.message);

        ASSERT_TRUE (runUntilGestureEnds (c.index));

        // A program change also refreshes the program parameters, without gestures.
        auto events = host.events();
        events.erase (std::remove_if (events.begin(), events.end(), [&] (const Event& e) { return e.index != c.index; }), events.end());
        EXPECT_EQ (events, openChangeClose (c.index, c.value));
        EXPECT_FLOAT_EQ (processor.getParameter (c.index), c.value);
        EXPECT_TRUE (sent().empty()) << "nothing goes back to the instrument";
    }
}

TEST_F (HostAutomation, NrpnValuesWithinTheHoldTimeShareOneGesture)
{
    const auto index = hostIndexOf (cutoff);

    for (int value : { 10, 11, 12 })
    {
        receiveNrpn (model(), cutoff, value);
        // 40 ms between values falls inside the hold time, so all three values join the gesture
        // that the first one opened.
        MessageLoop::runFor (40);
    }

    ASSERT_TRUE (runUntilGestureEnds (index));
    // Waiting past the end gives any second, stray gesture time to appear before the five events
    // are counted.
    MessageLoop::runFor (50);

    const auto events = host.events();
    ASSERT_EQ (events.size(), 5u);
    EXPECT_EQ (events[0].kind, RecordingHost::gestureBegin);
    // Cutoff bytes are divided by 120, the maximum the clamping test stores, so 10 becomes 10/120.
    EXPECT_EQ (events[1], (Event { RecordingHost::changed, index, 10.0f / 120.0f, 0.0 }));
    EXPECT_EQ (events[2], (Event { RecordingHost::changed, index, 11.0f / 120.0f, 0.0 }));
    EXPECT_EQ (events[3], (Event { RecordingHost::changed, index, 12.0f / 120.0f, 0.0 }));
    EXPECT_EQ (events[4].kind, RecordingHost::gestureEnd);

    // The hold time is measured from the last change to the end. The 180 to 600 ms window shows
    // the gesture neither closes at once nor stays open.
    const auto held = events[4].timeMs - events[3].timeMs;
    EXPECT_GT (held, 180.0);
    EXPECT_LT (held, 600.0);

    // The values went into the edit buffer and to the editor, and none of them
    // back to the instrument, whose knob may have moved on meanwhile.
    EXPECT_EQ (model().programGroup->getEditBufferByte (cutoff), 12);
    EXPECT_EQ (model().takeStateCodes(), (std::vector<int> { StateCode::parameterChanged (cutoff, 10),
                                                             StateCode::parameterChanged (cutoff, 11),
                                                             StateCode::parameterChanged (cutoff, 12) }));
    EXPECT_TRUE (sent().empty());

    // The host plays the automation it recorded: the stored values send nothing,
    // a different one goes to the instrument.
    processor.setParameter (index, 12.0f / 120.0f);
    EXPECT_TRUE (sent().empty());
    // 40/120 maps back to byte 40, which differs from the stored 12, so the complete NRPN for
    // cutoff goes out on channel 1.
    processor.setParameter (index, 40.0f / 120.0f);
    EXPECT_EQ (sent(), fullNrpn (1, cutoff, 40));
}

TEST_F (HostAutomation, NrpnValuesBeyondTheRangeArriveClamped)
{
    // Each received value lies above its parameter's maximum and is stored as that maximum, so the
    // host sees 1.0 every time. The voice count, for example, receives 127 and keeps 6.
    struct Case { const char* name; int code; int received; int limited; };
    const Case cases[] {
        { "knob",             cutoff, 500,   120 },
        { "switch, 14 bits",  3,      16383, 1 },
        { "three-way switch", 19,     3,     2 },
        { "voice count",      53,     127,   6 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Resetting to 0 makes the clamped maximum a change, so a gesture opens for every case.
        model().programGroup->setEditBufferByte (c.code, 0);
        host.clear();
        const auto index = hostIndexOf (c.code);

        receiveNrpn (model(), c.code, c.received);

        ASSERT_TRUE (runUntilGestureEnds (index));
        EXPECT_EQ (host.events(), openChangeClose (index, 1.0f));
        EXPECT_EQ (model().programGroup->getEditBufferByte (c.code), c.limited);
        // The editor is told the clamped value, not the received one.
        EXPECT_EQ (model().takeStateCodes(), std::vector<int> { StateCode::parameterChanged (c.code, c.limited) });
        EXPECT_TRUE (sent().empty());
    }
}

// Such a byte has no host index: it must not be taken for host index 0, the
// program number, which would select a program.
TEST_F (HostAutomation, NrpnForAByteWithoutHostParameterChangesNothing)
{
    model().programChangeAutomation = true;
    // 83 is group 2, program 3, at 40 programs per group. Program change automation is on, so a
    // program wrongly selected through index 0 would show.
    model().selectProgram (2 * 40 + 3, false, false);
    model().takeStateCodes();
    MessageLoop::runFor (20);   // the host hears of the new program first
    host.clear();
    const auto editBuffer = model().programGroup->getEditBuffer();

    // None of these NRPN numbers maps to a host index.
    for (int number : { 60, 66, 63, 90 })
        receiveNrpn (model(), number, 5);

    MessageLoop::runFor (100);

    EXPECT_TRUE (host.events().empty());
    // The group and program are unchanged, so the missing index was not used as host index 0.
    EXPECT_EQ (model().currentGroup.load(), 2);
    EXPECT_EQ (model().currentProgram.load(), 3);
    EXPECT_EQ (model().programGroup->getEditBuffer(), editBuffer);
    EXPECT_TRUE (model().takeStateCodes().empty());
    EXPECT_TRUE (sent().empty());
}

TEST_F (HostAutomation, EditorEditsReachTheHostWithoutEcho)
{
    const auto index = hostIndexOf (cutoff);

    // As a control does: the edit buffer first, then the report.
    model().programGroup->setEditBufferByte (cutoff, 33);
    // A report from the editor reaches only the host: no state code goes back to the editor and
    // nothing goes to the instrument.
    processor.deviceValueChanged (cutoff, 33);

    ASSERT_TRUE (runUntilGestureEnds (index));
    EXPECT_EQ (host.events(), openChangeClose (index, 33.0f / 120.0f));
    EXPECT_TRUE (model().takeStateCodes().empty());
    EXPECT_TRUE (sent().empty());
}

TEST_F (HostAutomation, ManyChangesLeaveOneGestureEndPerParameter)
{
    // Code 0 here is a parameter code, not the program number's host index; it is looked up like
    // the others.
    const int codes[] { 0, 13, cutoff, 89, 87 };

    // Each round flips every byte between 0 and 1, so all 25,000 reports are real changes. They
    // arrive well within one hold time and must gather into a single gesture per parameter.
    for (int round = 0; round < 5000; ++round)
    {
        for (auto code : codes)
        {
            const auto value = round % 2;
            model().programGroup->setEditBufferByte (code, value);
            processor.deviceValueChanged (code, value);
        }
    }

    for (auto code : codes)
        ASSERT_TRUE (runUntilGestureEnds (hostIndexOf (code))) << code;

    // Waiting past the hold time lets a second gesture be counted, if one had opened.
    MessageLoop::runFor (300);

    for (auto code : codes)
    {
        EXPECT_EQ (host.count (RecordingHost::gestureBegin, hostIndexOf (code)), 1) << code;
        EXPECT_EQ (host.count (RecordingHost::gestureEnd, hostIndexOf (code)), 1) << code;
    }
}

TEST_F (HostAutomation, CodesWithoutHostParameterAreSkipped)
{
    // Negative codes, codes in gaps of the layout and codes far out of range must be dropped on
    // both reporting paths without opening a gesture.
    for (int code : { -1, 101, 120, 158, 417, 999, 1000, 5000, INT_MAX })
    {
        processor.deviceValueChanged (code, 5);
        model().queueHostParameter (code, 5);
    }

    MessageLoop::runFor (100);
    EXPECT_TRUE (host.events().empty());
}

TEST_F (HostAutomation, GesturesStillOpenAreClosedWhenTheProcessorGoes)
{
    // A separate processor, so its destruction can be watched without touching the fixture's
    // processor.
    auto other = std::make_unique<VoxletAudioProcessor>();
    RecordingHost otherHost (*other);
    other->deviceValueChanged (cutoff, 5);
    // Right after the report, the gesture is still open.
    ASSERT_EQ (otherHost.count (RecordingHost::gestureEnd, hostIndexOf (cutoff)), 0);

    otherHost.detach();
    // Destroying the processor closes the open gesture, and otherHost still records that end after
    // detach().
    other.reset();
    EXPECT_EQ (otherHost.count (RecordingHost::gestureEnd, hostIndexOf (cutoff)), 1);
}
