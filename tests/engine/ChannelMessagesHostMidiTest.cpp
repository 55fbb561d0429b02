/*
 * Tests the path of host MIDI through the device model's exchangeHostMidi. Each host message is
 * reported as a state code and, with thru on, sent to the instrument unless it is an NRPN
 * controller, while the buffer handed back to the host holds only notes queued from the
 * instrument. Those notes wait in deviceToHostBuffer, under deviceLock, stamped with arrival times
 * in milliseconds; each block spreads them over its samples and empties the queue. Bank select and
 * program change from the host select and send a program, and thru output waits for the latency
 * delay while keeping the host's order.
 */
#include "ChannelMessagesTestSupport.h"
#include "engine/parameters/HostParameterLayout.h"

namespace
{
using juce::MidiMessage;
// Block size and rate used by exchange: 512 samples at 44100 Hz last about 11.6 ms.
constexpr int hostMidiBlockSize = 512;
constexpr int hostMidiRate = 44100;

struct HostMidi : LinkedProcessorTest
{
    // One block of host MIDI through the device model; returns what the host gets back.
    juce::MidiBuffer exchange (std::initializer_list<std::pair<int, MidiMessage>> events, int numSamples = hostMidiBlockSize)
    {
        juce::MidiBuffer buffer;

        for (const auto& e : events)
            buffer.addEvent (e.second, e.first);

        model().exchangeHostMidi (buffer, numSamples, hostMidiRate);
        return buffer;
    }

    // Queues one note on per time, starting at note 60 and counting up, stamped in milliseconds,
    // under deviceLock as the tests below read it too.
    void keepInstrumentNotesAt (std::initializer_list<int> milliseconds)
    {
        const juce::ScopedLock sl (model().deviceLock);
        int note = 60;

        for (auto t : milliseconds)
            model().deviceToHostBuffer.addEvent (MidiMessage::noteOn (1, note++, (juce::uint8) 100), t);
    }

    static std::vector<int> positionsIn (const juce::MidiBuffer& buffer)
    {
        std::vector<int> positions;

        for (const auto event : buffer)
            positions.push_back (event.samplePosition);

        return positions;
    }
};

// Status plus 1, times 2^20, plus the data: note on 60 with velocity 100 on channel 1 gives 0x91 *
// 1048576 + 60 * 128 + 100.
int eventCode (int status, int data)
{
    return (status + 1) * 1048576 + data;
}
}

TEST_F (HostMidi, HostMessagesGoThroughTheFilterAndTellTheEditor)
{
    struct Case
    {
        const char* name;
        MidiMessage message;
        bool sent;
        std::vector<int> codes;
    };

    // Two data bytes pack as first * 128 + second. The NRPN controllers 99, 98, 6 and 38 are
    // reported but never sent through; control change 0, channel pressure and poly aftertouch are
    // sent but give no code; channel 16's status 0xbf plus 1 gives 0xc0.
    const Case cases[] {
        { "note on",                 MidiMessage::noteOn (1, 60, (juce::uint8) 100), true,  { eventCode (0x90, 60 * 128 + 100) } },
        { "note off",                MidiMessage::noteOff (1, 60),                   true,  { eventCode (0x80, 60) } },
        { "note on with velocity 0", MidiMessage::noteOn (3, 61, (juce::uint8) 0),   true,  { eventCode (0x92, 61) } },
        { "control change",          MidiMessage::controllerEvent (1, 1, 20),        true,  { eventCode (0xb0, 1 * 128 + 20) } },
        { "channel 16 carries over", MidiMessage::controllerEvent (16, 7, 1),        true,  { 0xc0 * 1048576 + 7 * 128 + 1 } },
        { "control change 0",        MidiMessage::controllerEvent (1, 0, 1),         true,  {} },
        { "NRPN number MSB",         MidiMessage::controllerEvent (1, 99, 1),        false, { eventCode (0xb0, 99 * 128 + 1) } },
        { "NRPN number LSB",         MidiMessage::controllerEvent (1, 98, 1),        false, { eventCode (0xb0, 98 * 128 + 1) } },
        { "data entry MSB",          MidiMessage::controllerEvent (1, 6, 1),         false, { eventCode (0xb0, 6 * 128 + 1) } },
        { "data entry LSB",          MidiMessage::controllerEvent (1, 38, 1),        false, { eventCode (0xb0, 38 * 128 + 1) } },
        { "pitch bend",              MidiMessage::pitchWheel (1, 8197),              true,  { eventCode (0xe0, 8197) } },
        { "channel pressure",        MidiMessage::channelPressureChange (1, 5),      true,  {} },
        { "poly aftertouch",         MidiMessage::aftertouchChange (1, 60, 5),       true,  {} },
    };

    for (bool thru : { true, false })
    {
        // Thru changes only what reaches the instrument; the codes and the empty reply are the
        // same both ways.
        model().hostToDeviceThru = thru;

        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (c.name) + (thru ? ", thru on" : ", thru off"));
            const auto toHost = exchange ({ { 0, c.message } });

            EXPECT_TRUE (toHost.isEmpty());
            EXPECT_EQ (model().takeStateCodes(), c.codes);
            EXPECT_EQ (sent(), (thru && c.sent) ? std::vector<Bytes> { bytesOf (c.message) } : std::vector<Bytes> {});
        }
    }
}

TEST_F (HostMidi, HostThruTracksHeldNotes)
{
    exchange ({ { 0, MidiMessage::noteOn (1, 64, (juce::uint8) 100) }, { 10, MidiMessage::noteOn (1, 65, (juce::uint8) 100) } });
    EXPECT_EQ (model().heldNotes[64], 1);
    EXPECT_EQ (model().heldNotes[65], 1);

    // A note off and a note on with velocity 0 both release a held note.
    exchange ({ { 0, MidiMessage::noteOff (1, 64) }, { 1, MidiMessage::noteOn (1, 65, (juce::uint8) 0) } });
    EXPECT_EQ (model().heldNotes[64], 0);
    EXPECT_EQ (model().heldNotes[65], 0);
    model().takeStateCodes();
}

TEST_F (HostMidi, HostBankSelectAndProgramChangeSelectAndSendTheProgram)
{
    // 1 * 40 + 5 picks group 1, program 5, with 40 programs to a group; its state codes are
    // cleared before the cases.
    model().selectProgram (1 * 40 + 5, false, false);
    model().takeStateCodes();

    struct Case { const char* name; MidiMessage message; int group; int program; std::vector<Bytes> sent; };
    // Bank selects above 9, program changes above 39 and any change naming the current slot are
    // ignored. A change sends bank select and then program change on channel 1 whichever channel
    // it came on; cases build on each other, so program change 7 keeps group 3.
    const Case cases[] {
        { "program change to the current program", MidiMessage::programChange (1, 5),        1, 5, {} },
        { "bank select of the current group",      MidiMessage::controllerEvent (1, 32, 1),  1, 5, {} },
        { "bank select above 9",                   MidiMessage::controllerEvent (1, 32, 10), 1, 5, {} },
        { "program change above 39",               MidiMessage::programChange (1, 40),       1, 5, {} },
        { "bank select 3",                         MidiMessage::controllerEvent (1, 32, 3),  3, 5, { { 0xb0, 32, 3 }, { 0xc0, 5 } } },
        { "program change 7",                      MidiMessage::programChange (1, 7),        3, 7, { { 0xb0, 32, 3 }, { 0xc0, 7 } } },
        { "on another channel",                    MidiMessage::programChange (9, 8),        3, 8, { { 0xb0, 32, 3 }, { 0xc0, 8 } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        exchange ({ { 0, c.message } });

        EXPECT_EQ (model().currentGroup.load(), c.group);
        EXPECT_EQ (model().currentProgram.load(), c.program);
        // The edit buffer is loaded from the selected slot.
        EXPECT_EQ (model().programGroup->getEditBuffer(), model().getGroup (c.group)->getProgram (c.program));
        EXPECT_EQ (sent(), c.sent);

        const auto codes = model().takeStateCodes();
        // State codes appear exactly when something was sent.
        EXPECT_EQ (codes.empty(), c.sent.empty());
    }

    EXPECT_TRUE (model().takeHostParameterChanges().empty());
}

TEST_F (HostMidi, InstrumentNotesAreSpreadOverTheBlock)
{
    struct Case { const char* name; std::initializer_list<int> arrivals; int numSamples; std::vector<int> positions; };
    // Positions follow arrival times relative to the first note, scaled so the last note stays
    // inside the block: 0, 10 and 20 ms over 512 samples give 0, 244 and 488; notes with one time
    // share a position, and a one-sample block puts every note at 0.
    const Case cases[] {
        { "three notes 10 ms apart",   { 0, 10, 20 },   512, { 0, 244, 488 } },
        { "a single note",             { 7 },           512, { 0 } },
        { "two notes at once",         { 3, 3 },        512, { 0, 0 } },
        { "the last within the block", { 0, 1 },        512, { 0, 256 } },
        { "a block of one sample",     { 0, 10, 20 },   1,   { 0, 0, 0 } },
        { "the whole half second",     { 0, 250, 500 }, 64,  { 0, 32, 63 } },
    };

    for (const auto& c : cases)
    {
        keepInstrumentNotesAt (c.arrivals);
        const auto toHost = exchange ({}, c.numSamples);
        EXPECT_EQ (positionsIn (toHost), c.positions) << c.name;

        const juce::ScopedLock sl (model().deviceLock);
        // Every queued note is delivered in the block, leaving the queue empty.
        EXPECT_TRUE (model().deviceToHostBuffer.isEmpty()) << c.name;
    }
}

TEST_F (HostMidi, HostMidiNeverComesBackButInstrumentNotesDo)
{
    keepInstrumentNotesAt ({ 0 });
    // The host's control change and note are not echoed; the one event out is the queued
    // instrument note 60.
    const auto toHost = exchange ({ { 5, MidiMessage::controllerEvent (1, 1, 1) }, { 9, MidiMessage::noteOn (1, 30, (juce::uint8) 1) } });

    ASSERT_EQ (toHost.getNumEvents(), 1);
    EXPECT_EQ (bytesOf ((*toHost.begin()).getMessage()), (Bytes { 0x90, 60, 100 }));
    model().takeStateCodes();
}

TEST_F (HostMidi, ABlockWithoutSamplesKeepsTheInstrumentNotesForTheNext)
{
    keepInstrumentNotesAt ({ 0, 10 });
    // A block of zero samples delivers nothing and keeps the queue; the next 512-sample block then
    // places notes 10 ms apart at 0 and 465.
    EXPECT_TRUE (exchange ({}, 0).isEmpty());
    EXPECT_EQ (positionsIn (exchange ({})), (std::vector<int> { 0, 465 }));
}

TEST_F (HostMidi, InstrumentNotesReachTheHostThroughProcessBlock)
{
    // Prepares the processor at 48 kHz so processBlock can run a full block.
    processor.setPlayConfigDetails (2, 2, 48000.0, hostMidiBlockSize);
    processor.prepareToPlay (48000.0, hostMidiBlockSize);
    // Both messages arrive before the block; it carries both, the note on first at sample 0, and
    // the following block is empty.
    receiveFromInstrument (model(), MidiMessage::noteOn (1, 60, (juce::uint8) 90));
    receiveFromInstrument (model(), MidiMessage::noteOff (1, 60));

    juce::AudioBuffer<float> audio (2, hostMidiBlockSize);
    audio.clear();
    juce::MidiBuffer midi;
    processor.processBlock (audio, midi);

    ASSERT_EQ (midi.getNumEvents(), 2);
    EXPECT_TRUE ((*midi.begin()).getMessage().isNoteOn());
    EXPECT_EQ ((*midi.begin()).samplePosition, 0);

    midi.clear();
    processor.processBlock (audio, midi);
    EXPECT_TRUE (midi.isEmpty());
}

// All host MIDI of a block waits the same latency delay, so the instrument gets
// it in the host's order, also across blocks and after the block's automation.
TEST_F (HostMidi, ThruKeepsTheHostsOrderWithALatencyDelay)
{
    constexpr int latencyMs = 30;
    // The same 30 ms in every latency value.
    model().setLatencySettings (0, { latencyMs, latencyMs, latencyMs, latencyMs, latencyMs, latencyMs, latencyMs });
    // Byte 17 starts at 0, so automation to 1.0 is a change and sends an NRPN with value 120, the
    // top of the range.
    model().programGroup->setEditBufferByte (17, 0);

    processor.setParameter (HostParameterLayout::getHostIndexOfCode (model().parameterTable, 17), 1.0f);
    exchange ({ { 0, MidiMessage::noteOn (1, 60, (juce::uint8) 100) },
                { 100, MidiMessage::controllerEvent (1, 1, 2) },
                { 400, MidiMessage::noteOff (1, 60) } });
    // 512 * 1000 / 44100 is 11 in integer maths, plus 1 ms, so the second block comes at least a
    // block's real time after the first.
    juce::Thread::sleep (hostMidiBlockSize * 1000 / hostMidiRate + 1);     // the next block comes in real time
    exchange ({ { 0, MidiMessage::noteOn (1, 62, (juce::uint8) 100) } });

    // Four NRPN controllers from the automation first, then the notes and control change in the
    // host's order, eight messages in all.
    ASSERT_TRUE (wire.waitForCount (8));
    auto expected = fullNrpn (1, 17, 120);
    expected.insert (expected.end(), { { 0x90, 60, 100 }, { 0xb0, 1, 2 }, { 0x80, 60, 0 }, { 0x90, 62, 100 } });
    EXPECT_EQ (wire.bytes(), expected);
    model().takeStateCodes();
}
