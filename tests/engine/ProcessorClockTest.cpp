/*
 * Checks the MIDI clock and transport that the processor sends to a virtual output named "Clock
 * Out". The fixture registers that output before creating the processor, selects it, and holds its
 * messages. settle then delivers and collects them in order after blocks are processed. Blocks are
 * 512 samples at 48 kHz, and at the play head's 120 BPM a beat is 24000 samples, so with 24 clocks
 * per beat one falls every 1000 samples.
 */
#include <gtest/gtest.h>
#include "engine/processor/VoxletAudioProcessor.h"
#include "MidiPortsTestSupport.h"
#include "support/SettingsFolder.h"
#include "support/TestPlayHead.h"

namespace
{
struct ProcessorClock : ::testing::Test
{
    static constexpr int blockSize = 512;
    static constexpr double rate = 48000.0;

    ProcessorClock()
    {
        TestSettings::clear();
        devices.addOutput ("Clock Out", received.receiver());
        // Held messages stay queued until deliverHeld, which keeps real timing out of tests that
        // only check order and counts.
        devices.holdOutput ("Clock Out", true);
        processor = std::make_unique<VoxletAudioProcessor>();
        processor->deviceModel.selectOutputPort (availablePosition (false, "Clock Out"));
        processor->setPlayHead (&playHead);
        processor->setPlayConfigDetails (2, 2, rate, blockSize);
        processor->prepareToPlay (rate, blockSize);
    }

    ~ProcessorClock() override
    {
        // Destroyed in the body, before any member, while the play head and devices it uses still
        // exist.
        processor.reset();
    }

    void process (int blocks)
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;

        for (int i = 0; i < blocks; ++i)
        {
            buffer.clear();
            processor->processBlock (buffer, midi);
            playHead.advance (blockSize, rate);
        }
    }

    // Everything the processor queued so far, in the order the output sends it.
    std::vector<Bytes> settle()
    {
        devices.deliverHeld ("Clock Out");
        auto bytes = received.bytes();
        received.clear();
        return bytes;
    }

    static long countOf (const std::vector<Bytes>& messages, juce::uint8 status)
    {
        // Matches on the status byte alone, so data bytes of other messages never count.
        return std::count_if (messages.begin(), messages.end(), [status] (const Bytes& b) { return b.front() == status; });
    }

    VirtualMidiDevices devices;
    ReceivedMidi received;
    TestPlayHead playHead;
    std::unique_ptr<VoxletAudioProcessor> processor;
};
}

TEST_F (ProcessorClock, PlaybackSendsTransportThenOneClockPerTwentyFourthBeat)
{
    ASSERT_TRUE (processor->deviceModel.midiPorts->isOutputOpen());
    processor->deviceModel.clockOutputEnabled = true;

    process (1);                 // stopped at 0
    playHead.playing = true;
    // 94 × 512 = 48128 samples, which hold clocks at 0, 1000, ..., 48000: 49 of them.
    process (94);                // 48,128 samples: F8 at 0, 1000, ..., 48000

    const auto messages = settle();
    ASSERT_GE (messages.size(), 3u);
    // Starting to play sends stop, song position 0 and continue, and never start (0xFA).
    EXPECT_EQ (messages[0], (Bytes { 0xFC }));
    EXPECT_EQ (messages[1], (Bytes { 0xF2, 0x00, 0x00 }));
    EXPECT_EQ (messages[2], (Bytes { 0xFB }));
    EXPECT_EQ (countOf (messages, 0xF8), 49);
    EXPECT_EQ (countOf (messages, 0xFA), 0);
}

TEST_F (ProcessorClock, ClockSwitchedOffSendsOnlyTransportAndSwitchingOnWorksWhilePlaying)
{
    processor->deviceModel.clockOutputEnabled = false;
    process (1);
    playHead.playing = true;
    process (10);
    EXPECT_TRUE (settle().empty()) << "nothing is sent while clock output is off";

    processor->deviceModel.clockOutputEnabled = true;
    process (94);
    const auto messages = settle();
    // After 11 blocks the position is 5120, and the next 94 blocks reach 53248, which holds clocks
    // at 6000 to 53000: 48 in all.
    EXPECT_EQ (countOf (messages, 0xF8), 48) << "clocks start at once, on the beat grid";
}

TEST_F (ProcessorClock, LatencyDelaysTheClock)
{
    // Messages are released at once, so arrival times measure the processor's own delay.
    devices.holdOutput ("Clock Out", false);     // the delay on the output's own clock
    processor->deviceModel.clockOutputEnabled = true;
    processor->deviceModel.setLatencySettings (0, { 0, 150, 0, 0, 0, 0, 0 });
    // The latency settings are given before prepareToPlay is called again.
    processor->prepareToPlay (rate, blockSize);

    const auto sent = juce::Time::getMillisecondCounterHiRes();
    process (1);
    ASSERT_TRUE (received.waitForCount (2, 2000));
    // The first message must arrive no sooner than 140 ms after the block is processed, which
    // allows 10 ms under the 150 set above.
    EXPECT_GE (received.all().front().timeMs - sent, 140.0);
}

TEST_F (ProcessorClock, NothingIsRenderedWithoutAnOutput)
{
    // Selecting position 0 leaves the output closed.
    processor->deviceModel.selectOutputPort (0);
    ASSERT_FALSE (processor->deviceModel.midiPorts->isOutputOpen());
    processor->deviceModel.clockOutputEnabled = true;
    playHead.playing = true;
    process (20);
    EXPECT_TRUE (settle().empty());
}

TEST_F (ProcessorClock, RecordingAloneRunsTheClock)
{
    processor->deviceModel.clockOutputEnabled = true;
    process (1);                 // stopped at 0
    playHead.recording = true;
    process (2);                 // 1024 samples: F8 at 0 and 1000

    EXPECT_EQ (settle(), (std::vector<Bytes> { { 0xFC }, { 0xF2, 0x00, 0x00 }, { 0xFB }, { 0xF8 }, { 0xF8 } }));
}

// A loop of a sixteenth (6000 samples): FC goes out one clock before its end.
TEST_F (ProcessorClock, TheLoopsEndStopsTheClockOneClockAhead)
{
    processor->deviceModel.clockOutputEnabled = true;
    playHead.playing = playHead.looping = playHead.hasLoopPoints = true;
    playHead.loopStart = 0.0;
    // A loop end of 0.25 quarter is 6000 samples, and one clock earlier is sample 5000, which lies
    // in block 9 (starting at 4608) at offset 392. Eleven blocks reach only 5632, so exactly one
    // stop is expected.
    playHead.loopEnd = 0.25;

    std::vector<std::pair<int, int>> stops;      // block, position

    for (int block = 0; block < 11; ++block)
    {
        process (1);

        for (const auto& held : devices.deliverHeld ("Clock Out"))
            for (auto position : held.positionsOf (0xFC))
                stops.emplace_back (block, position);
    }

    EXPECT_EQ (stops, (std::vector<std::pair<int, int>> { { 9, 392 } }));     // sample 5000
}
