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
        processor = std::make_unique<VoxletAudioProcessor>();
        processor->deviceModel.selectOutputPort (availablePosition (false, "Clock Out"));
        processor->setPlayHead (&playHead);
        processor->setPlayConfigDetails (2, 2, rate, blockSize);
        processor->prepareToPlay (rate, blockSize);
    }

    ~ProcessorClock() override
    {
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

    std::vector<Bytes> settle()
    {
        juce::Thread::sleep (300);
        return received.bytes();
    }

    static long countOf (const std::vector<Bytes>& messages, juce::uint8 status)
    {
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
    process (94);                // 48,128 samples: F8 at 0, 1000, ..., 48000

    const auto messages = settle();
    ASSERT_GE (messages.size(), 3u);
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
    EXPECT_EQ (countOf (messages, 0xF8), 48) << "clocks start at once, on the beat grid";
}

TEST_F (ProcessorClock, LatencyDelaysTheClock)
{
    processor->deviceModel.clockOutputEnabled = true;
    processor->deviceModel.setLatencySettings (0, { 0, 150, 0, 0, 0, 0, 0 });
    processor->prepareToPlay (rate, blockSize);

    const auto sent = juce::Time::getMillisecondCounterHiRes();
    process (1);
    ASSERT_TRUE (received.waitForCount (2, 2000));
    EXPECT_GE (received.all().front().timeMs - sent, 140.0);
}

TEST_F (ProcessorClock, NothingIsRenderedWithoutAnOutput)
{
    processor->deviceModel.selectOutputPort (0);
    ASSERT_FALSE (processor->deviceModel.midiPorts->isOutputOpen());
    processor->deviceModel.clockOutputEnabled = true;
    playHead.playing = true;
    process (20);
    EXPECT_TRUE (settle().empty());
}
