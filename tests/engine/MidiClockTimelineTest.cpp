/*
 * Runs MidiClockOutput over long simulated host timelines. One test plays ten minutes in random
 * block sizes for every tempo, rate and start offset, with RunTally checking each clock against an
 * integer-sample grid. A second test moves the start of a following block by ±0.9 ms and ±1.1 ms
 * to find the edge between continuing and relocating.
 */
#include "tests/engine/MidiClockTestRig.h"

#include <cmath>
#include <random>
#include <tuple>

using namespace clocktest;

namespace
{
    const auto tempi = ::testing::Values (60.0, 97.3, 120.0, 174.0, 300.0);
    const auto sampleRates = ::testing::Values (44100.0, 48000.0, 96000.0, 192000.0);

    // Samples per 1/24 beat, rounded; 120 BPM at 48 kHz gives 48000 * 60 / 2880 = 1000, and 97.3
    // at 44.1 kHz rounds 1133.09 to 1133.
    int64_t samplesPerClock (double bpm, double sampleRate)
    {
        return (int64_t) std::nearbyint (sampleRate * 60.0 / (bpm * 24.0));
    }

    // Turns dots into underscores, since gtest parameter names allow only letters, digits and
    // underscores.
    std::string numberName (double value)
    {
        return juce::String (value).replaceCharacter ('.', '_').toStdString();
    }

    // What ten minutes of playback produced, on the host's timeline.
    struct RunTally
    {
        // nextGridPoint stays -1 until the first clock fixes where the grid begins.
        int64_t clocks = 0;
        int64_t misplacedClocks = 0;
        int64_t firstMisplaced = -1;
        int64_t nextGridPoint = -1;
        int continues = 0;
        int otherMessages = 0;

        void add (const juce::MidiMessageMetadata& metadata, int64_t blockStart, int64_t spacing, bool startsBetweenSamples)
        {
            const auto status = metadata.data[0];

            if (status != 0xf8)
            {
                // Continues are counted apart from everything else; other counts stop and
                // song-position messages.
                ++(status == 0xfb ? continues : otherMessages);
                return;
            }

            // Turns the block-relative offset into an absolute host sample.
            const auto at = blockStart + metadata.samplePosition;
            ++clocks;

            // A start half a sample in may round to either neighbour; the first clock shows which.
            if (nextGridPoint < 0)
                nextGridPoint = (startsBetweenSamples && at == spacing - 1) ? at : 0;

            if (at != nextGridPoint)
            {
                ++misplacedClocks;

                if (firstMisplaced < 0)
                    firstMisplaced = at;

                // An early clock does not move the expected point, so the clock on the grid after
                // it still matches.
                if (at < nextGridPoint)
                    return;
            }

            // A late clock restarts the grid from itself, so a single slip is counted once rather
            // than on every clock after it.
            nextGridPoint = at + spacing;
        }
    };

    // Parameters are BPM, sample rate and start offset in samples.
    class MidiClockLongRun : public ::testing::TestWithParam<std::tuple<double, double, double>> {};

    class MidiClockJumpWindow : public ::testing::TestWithParam<std::tuple<double, double>> {};
}

// The host gives each block the position of its first sample, advanced by
// numSamples * bpm / 60 / rate; every 1/24 beat on the grid gets exactly one clock.
TEST_P (MidiClockLongRun, OneClockOnEveryGridPointAtRandomBlockSizes)
{
    const auto [bpm, sampleRate, startOffsetSamples] = GetParam();
    const auto spacing = samplesPerClock (bpm, sampleRate);
    // Quarter notes per sample; 120 BPM at 48 kHz gives 1/24000.
    const auto quartersPerSample = bpm / 60.0 / sampleRate;
    // At 48 kHz, ten minutes is 28,800,000 samples.
    const auto tenMinutes = (int64_t) (600.0 * sampleRate);

    MidiClockOutput clock;
    juce::MidiBuffer buffer;
    buffer.ensureSize (4096);

    juce::AudioPlayHead::CurrentPositionInfo position;
    position.bpm = bpm;
    position.ppqPosition = startOffsetSamples * quartersPerSample;
    // A stopped block first puts the clock at the start position; its stop and song position are
    // cleared so the tally sees only the playing run.
    clock.renderBlock (position, &buffer, 512, sampleRate);
    buffer.clear();

    position.isPlaying = true;
    // The seed comes from the parameters, so each case is repeatable but draws its own block
    // sizes.
    std::mt19937 random ((unsigned) (bpm * 10.0 + sampleRate + startOffsetSamples * 2.0));
    std::uniform_int_distribution<int> blockSizes (32, 4096);
    RunTally tally;
    int64_t hostSample = 0;

    while (hostSample < tenMinutes)
    {
        const auto numSamples = blockSizes (random);
        clock.renderBlock (position, &buffer, numSamples, sampleRate);

        for (const auto metadata : buffer)
            tally.add (metadata, hostSample, spacing, startOffsetSamples != 0.0);

        buffer.clear();
        // The position moves exactly as far as the samples rendered, so the timeline never jumps.
        position.ppqPosition += numSamples * quartersPerSample;
        hostSample += numSamples;
    }

    EXPECT_EQ (tally.misplacedClocks, 0) << "first misplaced clock at host sample " << tally.firstMisplaced;
    // The last expected point reaching the end shows clocks kept coming right up to the last
    // block.
    EXPECT_GE (tally.nextGridPoint, hostSample) << "clocks stop before the end";
    EXPECT_GT (tally.clocks, 0);
    // Going from stopped to playing gives exactly one continue.
    EXPECT_EQ (tally.continues, 1);
    EXPECT_EQ (tally.otherMessages, 0) << "relocation seen during contiguous playback";
}

// Combines 5 tempi, 4 rates and 2 start offsets into 40 cases.
INSTANTIATE_TEST_SUITE_P (TempiAndRates, MidiClockLongRun,
                          ::testing::Combine (tempi, sampleRates, ::testing::Values (0.0, 0.5)),
                          [] (const auto& test)
                          {
                              return "bpm" + numberName (std::get<0> (test.param))
                                   + "_rate" + numberName (std::get<1> (test.param))
                                   + (std::get<2> (test.param) != 0.0 ? "_startHalfSampleIn" : "");
                          });

// A block that starts within 1 ms of where the previous one ended continues the
// grid; further away is a relocation (stop and song position).
TEST_P (MidiClockJumpWindow, OnlyAStartMoreThanOneMillisecondOffIsARelocation)
{
    const auto [bpm, sampleRate] = GetParam();
    // One millisecond in quarters; at 120 BPM that is 0.002.
    const auto oneMillisecond = bpm / 60.0 * 0.001;
    // Where a gapless timeline would be after the first 777-sample block; at 120 BPM and 48 kHz
    // that is 2 + 777 / 24000.
    const auto endOfFirstBlock = 2.0 + 777.0 * bpm / 60.0 / sampleRate;

    struct Shift
    {
        double quarters;
        bool relocates;
    };

    // Shifts of 0.9 ms either way must count as contiguous, and shifts of 1.1 ms as a relocation.
    for (const auto shift : { Shift { 0.0, false }, Shift { 0.9 * oneMillisecond, false }, Shift { -0.9 * oneMillisecond, false },
                              Shift { 1.1 * oneMillisecond, true }, Shift { -1.1 * oneMillisecond, true } })
    {
        SCOPED_TRACE (shift.quarters / oneMillisecond);
        MidiClockOutput clock;
        renderAll (clock, { stoppedAt (2.0).tempo (bpm).rate (sampleRate),
                            playingAt (2.0, 777).tempo (bpm).rate (sampleRate) });

        const auto next = playingAt (endOfFirstBlock + shift.quarters, 4000).tempo (bpm).rate (sampleRate);
        const auto transport = transportOf (render (clock, next));

        if (shift.relocates)
        {
            // ASSERT rather than EXPECT, so transport[1] is never read from a short list.
            ASSERT_GE (transport.size(), 2u);
            EXPECT_EQ (transport[0], stopAt (0));
            EXPECT_EQ (transport[1].bytes[0], 0xf2);
        }
        else
        {
            // The continue went out in the first playing block, so a contiguous block adds no
            // transport messages.
            EXPECT_TRUE (transport.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P (TempiAndRates, MidiClockJumpWindow, ::testing::Combine (tempi, sampleRates),
                          [] (const auto& test)
                          {
                              return "bpm" + numberName (std::get<0> (test.param))
                                   + "_rate" + numberName (std::get<1> (test.param));
                          });
