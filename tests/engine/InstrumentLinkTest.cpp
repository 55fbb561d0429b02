/*
 * Connects a device model to an emulated instrument through an InstrumentLink and checks the MIDI
 * crossing in each direction. Towards the instrument: NRPN edits, program selection, channel
 * messages, host MIDI thru, and clock and transport. From the instrument: host parameter pairs,
 * program selection and notes for the host. Delivery is asynchronous, so each test waits on the
 * link, the instrument or collected state codes before checking. The fixture puts both sides on
 * channel 5, so channel messages carry status nibble 4.
 */
#include <gtest/gtest.h>
#include "support/TestPlayHead.h"
#include "engine/parameters/ParameterCode.h"
#include "tests/support/InstrumentLink.h"

// Every kind of message between the system and the instrument, over the ports
// the device model opened by their saved names.
namespace
{
using Bytes = std::vector<juce::uint8>;
using Pair = std::pair<int, int>;

// Flattens received NRPNs into (number, value) pairs, so a whole sequence compares in one
// expectation.
std::vector<Pair> pairsOf (const std::vector<DorizarEmulator::NrpnChange>& changes)
{
    std::vector<Pair> pairs;

    for (const auto& c : changes)
        pairs.emplace_back (c.number, c.value);

    return pairs;
}

// The same for queued host parameter changes, as (code, value).
std::vector<Pair> pairsOf (const std::vector<HostParameterChange>& changes)
{
    std::vector<Pair> pairs;

    for (const auto& c : changes)
        pairs.emplace_back (c.code, c.value);

    return pairs;
}

// Channel messages the instrument received, in order.
std::vector<Bytes> channelMessages (DorizarEmulator& instrument)
{
    std::vector<Bytes> messages;

    // Status bytes 0x80 to 0xef are channel messages; clock, transport and other system messages
    // are left out.
    for (const auto& e : instrument.received().entriesWhere ([] (const auto& m) { return m.status() >= 0x80 && m.status() < 0xf0; }))
        messages.push_back (e.bytes);

    return messages;
}

std::vector<Bytes> clockAndTransport (const DorizarEmulator& instrument)
{
    std::vector<Bytes> messages;

    for (const auto& e : instrument.received().clockAndTransport())
        messages.push_back (e.bytes);

    return messages;
}

// True for a program change, or for control change 32, which carries the group in a selection.
bool isSelection (const Bytes& m)
{
    return (m[0] & 0xf0) == 0xc0 || ((m[0] & 0xf0) == 0xb0 && m[1] == 32);
}

// Takes the vector by value and returns it without the matching messages; only() returns just
// those.
std::vector<Bytes> without (std::vector<Bytes> messages, bool (*predicate) (const Bytes&))
{
    messages.erase (std::remove_if (messages.begin(), messages.end(), predicate), messages.end());
    return messages;
}

std::vector<Bytes> only (std::vector<Bytes> messages, bool (*predicate) (const Bytes&))
{
    messages.erase (std::remove_if (messages.begin(), messages.end(), [&] (const Bytes& m) { return ! predicate (m); }),
                    messages.end());
    return messages;
}

// Converts an emulator record to the model's byte array, for direct comparison with its programs.
ByteArray asBytes (const DorizarEmulator::Record& record)
{
    return ByteArray (record.begin(), record.end());
}

struct InstrumentLinkTest : ::testing::Test
{
    void SetUp() override
    {
        // A failed assertion here stops the test before anything is sent over unopened ports.
        ASSERT_TRUE (link.isConnected());
        link.device().midiChannel = 5;
        link.device().latencyMode = 100;    // no latency delay
        link.instrument().setMidiChannel (5);
    }

    InstrumentLink link;
};
}

//==============================================================================
TEST (InstrumentLinkPorts, TheSavedPortsOpenAtConstructionAndEveryRequestIsAnswered)
{
    // Whichever side owns the ports, they must open by their saved names and carry each request's
    // answer.
    for (const auto owner : { InstrumentLink::Owner::deviceModel, InstrumentLink::Owner::processor })
    {
        SCOPED_TRACE (owner == InstrumentLink::Owner::processor ? "processor" : "device model");
        InstrumentLink link (owner);
        ASSERT_TRUE (link.isConnected());
        auto& device = link.device();
        auto& instrument = link.instrument();
        const auto name = instrument.getDeviceName();
        EXPECT_EQ (device.midiPorts->inputs[device.midiPorts->inputIndex]->name, name);
        EXPECT_EQ (device.midiPorts->outputs[device.midiPorts->outputIndex]->name, name);

        instrument.setMidiChannel (11);
        device.requestGlobals();
        // The instrument's channel 11 comes back with the globals and replaces the model's
        // channel.
        ASSERT_TRUE (link.waitForCode (StateCode::GlobalsReceived));
        EXPECT_EQ (device.midiChannel.load(), 11);

        // Request 5 for group 8, program 33 must fill that slot of the model with the instrument's
        // stored program.
        device.sendDeviceRequest (5, 8, 33);
        ASSERT_TRUE (link.waitForCode (StateCode::EditBufferChanged));    // the answer's last code
        EXPECT_EQ (device.getGroup (8)->getProgram (33), asBytes (instrument.getProgram (8, 33)));

        instrument.setEditBuffer (instrument.getProgram (2, 2));
        // Forgets the EditBufferChanged from the previous answer, which would otherwise end the
        // next wait at once.
        link.forgetCodes();
        // Request 6 fetches the instrument's edit buffer, set just before to group 2, program 2.
        device.sendDeviceRequest (6, 0, 0);
        ASSERT_TRUE (link.waitForCode (StateCode::EditBufferChanged));
        EXPECT_EQ (device.programGroup->getEditBuffer(), asBytes (instrument.getProgram (2, 2)));
    }
}

//==============================================================================
// Towards the instrument

TEST_F (InstrumentLinkTest, ProgramParametersAndGlobalSettingsArriveAsNrpn)
{
    auto& device = link.device();
    auto& instrument = link.instrument();

    // The last NRPN number sent decides what goes out. (5, 64) followed by (5, 65) sends only CC
    // 38, and an equal repeat sends nothing. sendNrpn to 1027 and 1044 changes the selected
    // number, so (99, 201) names 99 again.
    device.sendParameterNrpn (0, 10, 0, 48000.0);
    device.sendParameterNrpn (5, 64, 0, 48000.0);
    device.sendParameterNrpn (5, 65, 0, 48000.0);      // CC 38 alone
    device.sendParameterNrpn (5, 65, 0, 48000.0);      // nothing
    device.sendParameterNrpn (99, 200, 0, 48000.0);
    device.sendNrpn (1024 + 3, 9);
    device.sendNrpn (1024 + 20, 100);
    device.sendParameterNrpn (99, 201, 0, 48000.0);    // names its number again
    device.sendParameterNrpn (42, 131, 25, 48000.0);   // delayed, as host automation sends
    // Eight NRPNs arrive in all, since the repeat adds none.
    ASSERT_TRUE (instrument.waitUntil ([&] { return instrument.getReceivedNrpns().size() >= 8; }));
    ASSERT_TRUE (link.syncInstrument());

    EXPECT_EQ (pairsOf (instrument.getReceivedNrpns()),
               (std::vector<Pair> { { 0, 10 }, { 5, 64 }, { 5, 65 }, { 99, 200 }, { 1027, 9 }, { 1044, 100 },
                                    { 99, 201 }, { 42, 131 } }));

    const auto editBuffer = instrument.getEditBuffer();
    EXPECT_EQ (editBuffer[0], 10);
    EXPECT_EQ (editBuffer[5], 65);
    EXPECT_EQ (editBuffer[99], 201);
    EXPECT_EQ (editBuffer[42], 131);
    EXPECT_EQ (instrument.getGlobal (3), 9);
    EXPECT_EQ (instrument.getGlobal (17), 100);     // the alternative tuning
    // Counting control changes on 0xb4: four for each full NRPN and one for the data-only edit, 4
    // + 4 + 1 + 4 + 4 + 4 + 4 + 4 = 29.
    EXPECT_EQ (instrument.received().count ([] (const auto& e) { return e.status() == 0xb4; }), 4 + 4 + 1 + 4 + 4 + 4 + 4 + 4);
}

TEST_F (InstrumentLinkTest, ProgramSelectionIsBankSelectThenProgramChange)
{
    auto& device = link.device();
    auto& instrument = link.instrument();

    // Indices run 0 to 399 at 40 programs per group: 137 is group 3, program 17, and 399 is group
    // 9, program 39.
    for (const int index : { 137, 0, 399, 205 })
    {
        SCOPED_TRACE (index);
        instrument.clearReceived();
        device.selectProgram (index, true, false);
        ASSERT_TRUE (link.syncInstrument());

        const int group = index / 40, program = index % 40;
        // On channel 5, bank select 0xb4 carries the group in CC 32, then program change 0xc4
        // carries the program.
        EXPECT_EQ (channelMessages (instrument), (std::vector<Bytes> { { 0xb4, 32, (juce::uint8) group }, { 0xc4, (juce::uint8) program } }));
        EXPECT_EQ (instrument.getSelectedGroup(), group);
        EXPECT_EQ (instrument.getSelectedProgram(), program);
        EXPECT_EQ (instrument.getEditBuffer(), instrument.getProgram (group, program));
        // The model also loads the selected program into its edit buffer.
        EXPECT_EQ (device.programGroup->getEditBuffer(), device.getGroup (group)->getProgram (program));
    }
}

TEST_F (InstrumentLinkTest, NotesPitchBendControllersAndPressureArriveOnTheChannel)
{
    auto& device = link.device();
    auto& ports = *device.midiPorts;
    const int channel = device.midiChannel.load();

    device.sendNoteOn (channel, 60, 100);
    ports.sendPitchBend (channel, 9000);
    ports.sendControlChange (channel, 7, 99);
    ports.sendPolyPressure (channel, 60, 33);
    ports.sendChannelPressure (channel, 44);
    device.sendNoteOff (channel, 60);
    ASSERT_TRUE (link.syncInstrument());

    // Pitch bend 9000 splits into 7-bit halves, 9000 & 0x7f and 9000 >> 7. The note off arrives as
    // 0x84 with velocity 0.
    EXPECT_EQ (channelMessages (link.instrument()),
               (std::vector<Bytes> { { 0x94, 60, 100 }, { 0xe4, 9000 & 0x7f, 9000 >> 7 }, { 0xb4, 7, 99 },
                                     { 0xa4, 60, 33 }, { 0xd4, 44 }, { 0x84, 60, 0 } }));
}

// Host MIDI goes to the instrument only while the thru is on; bank select and
// program change from the host select the program and are sent as a selection.
TEST_F (InstrumentLinkTest, HostMidiIsForwardedWhileTheThruIsOn)
{
    auto& device = link.device();
    auto& instrument = link.instrument();

    for (const bool thru : { true, false })
    {
        SCOPED_TRACE (thru ? "thru on" : "thru off");
        device.hostToDeviceThru = thru;
        instrument.clearReceived();
        link.forgetCodes();
        // A different program in each round, so the thru-off round's selection is seen to happen
        // too.
        const int program = thru ? 12 : 13;

        juce::MidiBuffer host;
        host.addEvent (juce::MidiMessage::noteOn (5, 64, (juce::uint8) 90), 0);
        host.addEvent (juce::MidiMessage::controllerEvent (5, 7, 80), 10);
        host.addEvent (juce::MidiMessage::pitchWheel (5, 300), 20);
        host.addEvent (juce::MidiMessage::aftertouchChange (5, 64, 21), 30);
        host.addEvent (juce::MidiMessage::channelPressureChange (5, 22), 40);
        // Even with the thru on, this CC 6 is absent from the expected forwarded messages.
        host.addEvent (juce::MidiMessage::controllerEvent (5, 6, 1), 50);
        host.addEvent (juce::MidiMessage::programChange (5, program), 60);
        host.addEvent (juce::MidiMessage::noteOff (5, 64), 70);

        // The host buffer is consumed; with nothing from the instrument it comes back empty.
        device.exchangeHostMidi (host, 512, 48000);
        EXPECT_TRUE (host.isEmpty());
        ASSERT_TRUE (link.syncInstrument (20));    // past the block's last position

        std::vector<Bytes> forwarded;

        if (thru)
            forwarded = { { 0x94, 64, 90 }, { 0xb4, 7, 80 }, { 0xe4, 300 & 0x7f, 300 >> 7 }, { 0xa4, 64, 21 },
                          { 0xd4, 22 }, { 0x84, 64, 0 } };

        const auto received = channelMessages (instrument);
        EXPECT_EQ (without (received, isSelection), forwarded);
        // In both rounds the program is selected, as bank select 0 then program change, whatever
        // the thru.
        EXPECT_EQ (only (received, isSelection), (std::vector<Bytes> { { 0xb4, 32, 0 }, { 0xc4, (juce::uint8) program } }));
        EXPECT_EQ (instrument.getSelectedProgram(), program);

        const auto codes = link.collectedCodes();
        // 64 * 128 + 90 packs note 64 and velocity 90 into the code the editor shows.
        EXPECT_NE (std::find (codes.begin(), codes.end(), StateCode::midiEventCode (0x94, 64 * 128 + 90)), codes.end())
            << "the host's note is shown either way";
    }
}

// The output towards the instrument is held, so each block's messages reach the
// instrument before the next block is played, however slowly the machine runs.
TEST (InstrumentLinkClock, ClockAndTransportOfPlayingBlocksReachTheInstrument)
{
    InstrumentLink link (InstrumentLink::Owner::processor);
    ASSERT_TRUE (link.isConnected());
    auto& processor = *link.getProcessor();
    auto& device = link.device();
    device.clockOutputEnabled = true;
    device.latencyMode = 100;

    // One clock every 1000 samples, so a 2400-sample block holds two or three clocks.
    constexpr double rate = 48000.0;      // 120 BPM: a clock every 1000 samples
    constexpr int blockSize = 2400;
    processor.setPlayConfigDetails (2, 2, rate, blockSize);
    processor.prepareToPlay (rate, blockSize);

    TestPlayHead playHead;
    processor.setPlayHead (&playHead);
    const auto output = link.instrument().getDeviceName();
    // Holding the output keeps each block's messages, so deliverHeld returns them with their
    // sample positions before the next block runs.
    link.virtualDevices().holdOutput (output, true);

    struct Sent
    {
        int block, position;
        Bytes bytes;
        bool operator== (const Sent& o) const   { return block == o.block && position == o.position && bytes == o.bytes; }
    };

    std::vector<Sent> sent;
    juce::AudioBuffer<float> audio (2, blockSize);

    for (int block = 0; block < 10; ++block)
    {
        // Playing for blocks 2 through 7, stopped before and after.
        playHead.playing = block >= 2 && block < 8;
        juce::MidiBuffer hostMidi;
        audio.clear();
        processor.processBlock (audio, hostMidi);
        playHead.advance (blockSize, rate);

        for (const auto& held : link.virtualDevices().deliverHeld (output))
        {
            // Positions are counted in samples at the processing rate.
            EXPECT_EQ (held.positionsPerSecond, rate);

            for (const auto& [position, message] : held.events)
                sent.push_back ({ block, position, Bytes (message.getRawData(), message.getRawData() + message.getRawDataSize()) });
        }
    }

    processor.setPlayHead (nullptr);

    const Bytes clock { 0xf8 }, start { 0xfb }, stop { 0xfc };
    // Positions count from the start of playing. Block 3 covers 2400-4799, so its clocks at 3000
    // and 4000 fall at 600 and 1600. Block 4's clocks at 5000, 6000 and 7000 fall at 200, 1200 and
    // 2200. Stopping sends stop, then 0xf2 with the position.
    const std::vector<Sent> expected {
        { 0, 0, stop }, { 0, 0, { 0xf2, 0, 0 } },                                   // stopped at 0
        { 2, 0, start }, { 2, 0, clock }, { 2, 1000, clock }, { 2, 2000, clock },    // samples 0-2399
        { 3, 600, clock }, { 3, 1600, clock },                                      // 2400-4799
        { 4, 200, clock }, { 4, 1200, clock }, { 4, 2200, clock },
        { 5, 800, clock }, { 5, 1800, clock },
        { 6, 400, clock }, { 6, 1400, clock },
        { 7, 0, clock }, { 7, 1000, clock }, { 7, 2000, clock },                     // 12000-14399
        { 8, 0, stop }, { 8, 0, { 0xf2, 3, 0 } },                                   // stopped at the 3rd sixteenth
    };

    EXPECT_EQ (sent, expected);

    // Releasing the hold lets the held messages through, and the instrument must receive the same
    // bytes in the same order.
    link.virtualDevices().holdOutput (output, false);
    ASSERT_TRUE (link.syncInstrument());
    std::vector<Bytes> expectedStream;

    for (const auto& e : expected)
        expectedStream.push_back (e.bytes);

    EXPECT_EQ (clockAndTransport (link.instrument()), expectedStream);
}

//==============================================================================
// From the instrument

TEST_F (InstrumentLinkTest, ParameterEditsControllersPressureAndBendBecomeHostParameterPairs)
{
    auto& device = link.device();
    auto& instrument = link.instrument();
    const auto& table = device.parameterTable;
    // Each value is clamped into its parameter's range, so the model passes it on unchanged.
    const int value5 = juce::jlimit (table.getMinimum (5), (int) table.getMaximum (5), 3);
    const int value42 = juce::jlimit (table.getMinimum (42), (int) table.getMaximum (42), 2);
    // Drains earlier changes, so only this test's pairs are taken.
    device.takeHostParameterChanges();

    instrument.sendNrpn (5, value5);
    instrument.sendNrpn (42, value42);
    instrument.sendController (7, 99);
    instrument.sendPolyAftertouch (60, 33);
    instrument.sendChannelPressure (44);
    instrument.sendPitchBend (9000);
    ASSERT_TRUE (link.waitForInstrumentToSend());

    // Controllers and aftertouch take codes offset by their number from firstController and
    // firstAftertouch. Pitch bend keeps its 14-bit value, 9000.
    EXPECT_EQ (pairsOf (device.takeHostParameterChanges()),
               (std::vector<Pair> { { 5, value5 }, { 42, value42 }, { ParameterCode::firstController + 7, 99 },
                                    { ParameterCode::firstAftertouch + 60, 33 }, { ParameterCode::channelPressure, 44 },
                                    { ParameterCode::pitchBend, 9000 } }));
}

TEST_F (InstrumentLinkTest, ProgramSelectedOnTheInstrumentIsSelectedInTheDeviceModel)
{
    auto& device = link.device();
    auto& instrument = link.instrument();
    device.takeHostParameterChanges();

    instrument.sendProgramSelect (3, 7);
    ASSERT_TRUE (link.waitForInstrumentToSend());

    EXPECT_EQ (device.currentGroup.load(), 3);
    EXPECT_EQ (device.currentProgram.load(), 7);
    EXPECT_EQ (device.programGroup->getEditBuffer(), device.getGroup (3)->getProgram (7));
    // A single program number change, 3 * 40 + 7 = 127.
    EXPECT_EQ (pairsOf (device.takeHostParameterChanges()), (std::vector<Pair> { { ParameterCode::programNumber, 3 * 40 + 7 } }));

    const auto codes = link.collectedCodes();
    EXPECT_NE (std::find (codes.begin(), codes.end(), StateCode::EditBufferChanged), codes.end());
}

TEST_F (InstrumentLinkTest, NotesFromTheInstrumentGoToTheHostOutput)
{
    auto& device = link.device();
    auto& instrument = link.instrument();

    instrument.sendNoteOn (60, 100);
    instrument.sendNoteOn (64, 90);
    instrument.sendNoteOff (60);
    ASSERT_TRUE (link.waitForInstrumentToSend());

    juce::MidiBuffer host;
    // Pulls the notes queued from the instrument into a 512-sample block at 48 kHz.
    device.exchangeHostMidi (host, 512, 48000);

    std::vector<Bytes> notes;

    for (const auto metadata : host)
    {
        notes.emplace_back (metadata.data, metadata.data + metadata.numBytes);
        // Each note is placed inside the block.
        EXPECT_TRUE (juce::isPositiveAndBelow (metadata.samplePosition, 512));
    }

    EXPECT_EQ (notes, (std::vector<Bytes> { { 0x94, 60, 100 }, { 0x94, 64, 90 }, { 0x84, 60, 0 } }));
    // The first note sits at the block's start.
    EXPECT_EQ (host.getFirstEventTime(), 0);

    juce::MidiBuffer next;
    device.exchangeHostMidi (next, 512, 48000);
    EXPECT_TRUE (next.isEmpty()) << "each note goes to the host once";
}
