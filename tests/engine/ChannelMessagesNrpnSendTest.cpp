/*
 * Tests how the device model sends parameter edits and global settings as NRPNs: CC 99 and 98 name
 * the number, CC 6 and 38 carry the value's two 7-bit halves. A running shortcut remembers the
 * last number and value sent, so a repeated edit of one parameter sends only what changed, and
 * every event that may leave the instrument on another number makes the next edit send all four
 * again. Host automation waits for the latency delay while editor edits and globals go at once,
 * and the tests check that no CC 6 or 38 reaches the wrong number on the wire.
 */
#include "ChannelMessagesTestSupport.h"
#include "engine/parameters/HostParameterLayout.h"

namespace
{
constexpr double nrpnTestRate = 44100.0;
constexpr int glide = 13;          // GLIDE RATE, likewise
// A number above 1023, sent through sendNrpn as a global setting.
constexpr int globalNumber = 1024 + 3;

using NrpnSend = LinkedProcessorTest;

// Host parameter index of a program byte, looked up in the processor's parameter table.
int hostIndexOf (VoxletAudioProcessor& p, int code)
{
    return HostParameterLayout::getHostIndexOfCode (p.deviceModel.parameterTable, code);
}
}

TEST_F (NrpnSend, RunningShortcutSendsOnlyWhatChanged)
{
    // Channel 3, so every controller below goes out on it.
    model().midiChannel = 3;

    struct Step { const char* name; int index; int value; std::vector<Bytes> expected; };
    // Values split into value / 128 for CC 6 and value % 128 for CC 38: 200 gives 1 and 72, 328
    // gives 2 and 72. With the same number, a changed MSB sends both halves and a changed LSB
    // alone sends CC 38. Values clamp to 0..16383, so 20000 becomes 16383, the value just sent,
    // and sends nothing, while -5 becomes 0 and sends both.
    const std::vector<Step> steps {
        { "first edit names the number",        cutoff, 64,    fullNrpn (3, cutoff, 64) },
        { "same number and MSB: CC 38 alone",   cutoff, 65,    { controller (3, 38, 65) } },
        { "the same value again: nothing",      cutoff, 65,    {} },
        { "value MSB changes: CC 6 and CC 38",  cutoff, 200,   { controller (3, 6, 1), controller (3, 38, 72) } },
        { "MSB changes, LSB stays: 6 and 38",   cutoff, 328,   { controller (3, 6, 2), controller (3, 38, 72) } },
        { "another parameter: all four",        glide,  328,   fullNrpn (3, glide, 328) },
        { "back to the first: all four",        cutoff, 328,   fullNrpn (3, cutoff, 328) },
        { "highest number and value",           99,     16383, fullNrpn (3, 99, 16383) },
        { "beyond 14 bits is clamped",          99,     20000, {} },
        { "below 0 is clamped",                 99,     -5,    { controller (3, 6, 0), controller (3, 38, 0) } },
    };

    for (const auto& step : steps)
    {
        model().sendParameterNrpn (step.index, step.value, 0, nrpnTestRate);
        EXPECT_EQ (sent(), step.expected) << step.name;
    }
}

TEST_F (NrpnSend, GlobalSettingsGoOutAsFourMaskedControllers)
{
    // Global settings go out as all four controllers on channel 1.
    model().sendNrpn (globalNumber, 300);
    // Number and value are masked to 14 bits, so 0x4000 + 5 goes out as number 5 and 0x4000 + 129
    // as value 129.
    model().sendNrpn (0x4000 + 5, 0x4000 + 129);

    auto expected = fullNrpn (1, globalNumber, 300);
    const auto masked = fullNrpn (1, 5, 129);
    expected.insert (expected.end(), masked.begin(), masked.end());
    EXPECT_EQ (sent(), expected);
}

TEST_F (NrpnSend, NothingIsSentOrRememberedWithoutAnOutput)
{
    // With the ports closed nothing is sent and lastSentNrpnIndex stays -1, so after the output
    // reopens the first edit sends all four.
    model().closePorts();
    model().sendParameterNrpn (cutoff, 64, 0, nrpnTestRate);
    model().sendNrpn (globalNumber, 1);
    EXPECT_EQ (model().lastSentNrpnIndex, -1);

    openOutput (model());
    model().sendParameterNrpn (cutoff, 64, 0, nrpnTestRate);
    EXPECT_EQ (sent(), fullNrpn (1, cutoff, 64));
}

// The millisecond counter wraps round after 49.7 days; a queue time left from
// before must not hold back every later NRPN.
TEST_F (NrpnSend, AQueueTimeFromBeforeTheCounterWrappedIsForgotten)
{
    // A due time 4e9 ms ahead, as one left from before a wrap would look; the edit must still go
    // out at once, and in full.
    model().lastSentNrpnDueTime = MIDI_PORTS_Control::nowMs() + 4.0e9;
    model().sendParameterNrpn (cutoff, 64, 0, nrpnTestRate);
    EXPECT_EQ (sent(), fullNrpn (1, cutoff, 64));
}

// After each of these the instrument may have another number selected (or none
// of ours), so the next edit of the same parameter names its number again.
TEST_F (LinkedDeviceTest, EveryBreakOfTheShortcutsAssumptionSendsTheFullNrpnNext)
{
    // A second output, used only by the last case.
    static constexpr const char* otherOutput = "Dorizar Other Out";
    ReceivedMidi otherWire;
    devices.addOutput (otherOutput, otherWire.receiver());

    struct Case
    {
        const char* name;
        std::function<void (VoxletAudioProcessor&)> breakIt;
        int channelAfter = 1;
        bool otherOutputAfter = false;
    };

    // A zeroed 128-byte record stored into the edit buffer by the first case.
    const juce::MemoryBlock record (128, true);
    // Each case breaks the shortcut in one way; channelAfter and otherOutputAfter say where the
    // next full NRPN is expected. Program 45 is group 1, program 5, and the four host CC cases
    // send the NRPN controllers themselves.
    const Case cases[] {
        { "edit buffer replaced",            [&] (auto& p) { p.deviceModel.storeProgram (false, 0, 0, record); } },
        { "host program chosen",             [] (auto& p) { p.setCurrentProgram (3); } },
        { "program change from the instrument", [] (auto& p) { receiveFromInstrument (p.deviceModel, juce::MidiMessage::programChange (1, 5)); } },
        { "bank select from the instrument", [] (auto& p) { receiveFromInstrument (p.deviceModel, juce::MidiMessage::controllerEvent (1, 32, 2)); } },
        { "program selected and sent",       [] (auto& p) { p.deviceModel.selectProgram (45, true, false); } },
        { "MIDI channel chosen",             [] (auto& p) { p.deviceModel.midiChannelMenuItemChosen (2); }, 2 },
        { "global setting sent",             [] (auto& p) { p.deviceModel.sendNrpn (globalNumber, 1); } },
        { "host CC 99",                      [] (auto& p) { p.setParameter (HostParameterLayout::firstControllerIndex + 99, 1.0f); } },
        { "host CC 98",                      [] (auto& p) { p.setParameter (HostParameterLayout::firstControllerIndex + 98, 1.0f); } },
        { "host CC 6",                       [] (auto& p) { p.setParameter (HostParameterLayout::firstControllerIndex + 6, 1.0f); } },
        { "host CC 38",                      [] (auto& p) { p.setParameter (HostParameterLayout::firstControllerIndex + 38, 1.0f); } },
        { "another output opened",           [] (auto& p) { p.deviceModel.selectOutputPort (availablePosition (false, otherOutput)); }, 1, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TestSettings::clear();          // the channel chosen in one case is saved
        // A fresh processor for each case, so no running state carries over.
        VoxletAudioProcessor p;
        openOutput (p.deviceModel);

        p.deviceModel.sendParameterNrpn (cutoff, 64, 0, nrpnTestRate);
        p.deviceModel.sendParameterNrpn (cutoff, 65, 0, nrpnTestRate);
        // Proves the shortcut is in place: the second edit sent CC 38 alone.
        ASSERT_EQ (lastOf (sentBy (p.deviceModel), 1), (std::vector<Bytes> { controller (1, 38, 65) }));

        c.breakIt (p);
        p.deviceModel.sendParameterNrpn (cutoff, 66, 0, nrpnTestRate);

        auto& target = c.otherOutputAfter ? otherWire : wire;
        // The last four messages on the expected output are the full NRPN for value 66.
        EXPECT_EQ (lastOf (takeSentThrough (*p.deviceModel.midiPorts, target), 4), fullNrpn (c.channelAfter, cutoff, 66));
        wire.clear();
    }
}

// Host automation waits for the latency delay, edits on the editor's controls
// go at once, and globals and host NRPN controllers go at once too. Whatever
// order they are queued in, no CC 6 or 38 may reach the instrument behind
// another number's CC 99/98: each number gets exactly the values sent for it.
// The output is held, and "out" sends everything queued so far: each action
// falls inside or after the delay as its case says, however slowly the machine
// runs.
TEST_F (NrpnSend, DelayedAndImmediateNrpnsNeverMixUpNumbersOnTheWire)
{
    constexpr int latencyMs = 500;
    // The same 500 ms in every latency value; the assert confirms it is the delay in use.
    model().setLatencySettings (0, { latencyMs, latencyMs, latencyMs, latencyMs, latencyMs, latencyMs, latencyMs });
    ASSERT_EQ (model().currentLatencyDelay(), latencyMs);

    enum Kind { host, editor, global, hostController, out };
    struct Action { Kind kind; int number = 0; int value = 0; };
    struct Case
    {
        const char* name;
        std::vector<Action> actions;
        std::map<int, std::vector<int>> expected;
        size_t messages;
    };

    // messages counts every controller on the wire: in the first case four for glide, four for
    // cutoff 30, then CC 38 alone for cutoff 31, which keeps MSB 0, making 9.
    const Case cases[] {
        { "an edit overtakes automation, then edits the same parameter again",
          { { host, glide, 64 }, { editor, cutoff, 30 }, { out }, { editor, cutoff, 31 } },
          { { glide, { 64 } }, { cutoff, { 30, 31 } } }, 9 },
        { "an edit falls between automation and its running CC 38",
          { { host, glide, 64 }, { out }, { host, glide, 65 }, { editor, cutoff, 30 } },
          { { glide, { 64, 65 } }, { cutoff, { 30 } } }, 9 },
        { "a global setting falls between automation and its running CC 38",
          { { host, glide, 50 }, { out }, { host, glide, 51 }, { global, globalNumber, 1 } },
          { { glide, { 50, 51 } }, { globalNumber, { 1 } } }, 9 },
        { "the host's own CC 99 and 98 fall between automation and its CC 38",
          { { host, glide, 50 }, { out }, { host, glide, 51 },
            { hostController, 99, 1 }, { hostController, 98, 5 }, { editor, glide, 52 } },
          { { glide, { 50, 51, 52 } } }, 11 },
    };

    // Holds the output so nothing reaches the wire until deliverHeld.
    devices.holdOutput (outputName, true);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case starts with no running NRPN, both bytes at 0 so every value is a change, and
        // an empty wire after delivering anything still held.
        model().resetRunningNrpn();
        model().programGroup->setEditBufferByte (glide, 0);
        model().programGroup->setEditBufferByte (cutoff, 0);
        devices.deliverHeld (outputName);
        wire.clear();

        for (const auto& a : c.actions)
        {
            switch (a.kind)
            {
                case host:
                    // Host values are normalised over 0 to 120; host controllers below over 0 to
                    // 127.
                    processor.setParameter (hostIndexOf (processor, a.number), (float) a.value / 120.0f);
                    break;
                case editor:
                    model().programGroup->setEditBufferByte (a.number, a.value);
                    model().sendParameterNrpn (a.number, a.value, 0, nrpnTestRate);
                    break;
                case global:
                    model().sendNrpn (a.number, a.value);
                    break;
                case hostController:
                    processor.setParameter (HostParameterLayout::firstControllerIndex + a.number, (float) a.value / 127.0f);
                    break;
                case out:
                    devices.deliverHeld (outputName);
                    break;
            }
        }

        // Sends everything held so far before the wire is read.
        devices.deliverHeld (outputName);
        const auto onTheWire = wire.bytes();
        EXPECT_EQ (onTheWire.size(), c.messages);

        // Replays the wire as the instrument would take it, collecting the values each number
        // received.
        const InstrumentNrpnView instrument (onTheWire);
        EXPECT_EQ (instrument.values, c.expected);

        // Any number that got a CC 6 must be one the case expects.
        for (auto number : instrument.touchedByValueMsb)
            EXPECT_EQ (c.expected.count (number), 1u) << "CC 6 reached number " << number;
    }

    devices.holdOutput (outputName, false);
}

TEST_F (NrpnSend, HostAutomationWaitsForTheLatencyDelay)
{
    constexpr int latencyMs = 60;
    model().setLatencySettings (0, { latencyMs, latencyMs, latencyMs, latencyMs, latencyMs, latencyMs, latencyMs });

    model().programGroup->setEditBufferByte (cutoff, 0);
    const auto start = juce::Time::getMillisecondCounterHiRes();
    // Half of the 0 to 120 range, so the NRPN carries 60.
    processor.setParameter (hostIndexOf (processor, cutoff), 0.5f);

    ASSERT_TRUE (wire.waitForCount (4));
    const auto arrivals = wire.all();
    // The first controller may arrive no sooner than the delay, with 2 ms of slack.
    EXPECT_GT (arrivals.front().timeMs - start, latencyMs - 2.0);
    EXPECT_EQ (wire.bytes(), fullNrpn (1, cutoff, 60));
}
