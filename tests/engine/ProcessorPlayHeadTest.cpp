/*
 * Checks the position that the processor copies from the host's play head into lastPosition at
 * each block. Each case gives a setup applied to a fresh TestPlayHead and the expected fields.
 * These are compared through Mapped, which gathers the CurrentPositionInfo fields under test. A
 * missing or non-positive tempo reads as 120 BPM, a missing quarter position reads as 0, and no
 * position or no play head gives a stopped position at 0.
 */
#include <gtest/gtest.h>
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/SettingsFolder.h"
#include "support/TestPlayHead.h"

// What the processor takes from the host's play head at the start of each block:
// the position the clock is made from.
namespace
{
// Keeps the fields under test in one struct so that a case can compare and print them together.
struct Mapped
{
    double bpm, ppq, loopStart, loopEnd;
    juce::int64 timeInSamples;
    double timeInSeconds;
    bool playing, recording, looping;
};

struct PlayHeadCase
{
    const char* name;
    std::function<void (TestPlayHead&)> set;     // on a fresh play head: 120 BPM, stopped at 0
    Mapped expected;
    // False runs the case with no play head attached.
    bool withPlayHead = true;
};

Mapped mappedOf (const juce::AudioPlayHead::CurrentPositionInfo& p)
{
    return { p.bpm, p.ppqPosition, p.ppqLoopStart, p.ppqLoopEnd, p.timeInSamples, p.timeInSeconds,
             p.isPlaying, p.isRecording, p.isLooping };
}

bool operator== (const Mapped& a, const Mapped& b)
{
    // Exact comparison of doubles; every expected value used here is exactly representable.
    return a.bpm == b.bpm && a.ppq == b.ppq && a.loopStart == b.loopStart && a.loopEnd == b.loopEnd
        && a.timeInSamples == b.timeInSamples && a.timeInSeconds == b.timeInSeconds
        && a.playing == b.playing && a.recording == b.recording && a.looping == b.looping;
}

// Lets googletest print both sides of a failed comparison readably.
std::ostream& operator<< (std::ostream& os, const Mapped& m)
{
    return os << "bpm " << m.bpm << ", ppq " << m.ppq << ", loop " << m.loopStart << "-" << m.loopEnd
              << ", samples " << m.timeInSamples << ", seconds " << m.timeInSeconds
              << (m.playing ? ", playing" : "") << (m.recording ? ", recording" : "") << (m.looping ? ", looping" : "");
}

// What the processor is expected to report when it has nothing to take: 120 BPM, stopped at 0,
// with no loop.
const Mapped stoppedAtZero { 120.0, 0.0, 0.0, 0.0, 0, 0.0, false, false, false };
}

TEST (ProcessorPlayHead, EachBlockTakesTheHostsPosition)
{
    TestSettings::clear();
    VoxletAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, 48000.0, 64);
    processor.prepareToPlay (48000.0, 64);

    // Loop points are reported even with looping off, and looping without points reports points of
    // 0. With no position at all, the playing flag and 90 BPM set on the play head are not taken
    // either.
    const PlayHeadCase cases[] {
        { "stopped at 0",               [] (auto&) {},                                                    stoppedAtZero },
        { "playing at 97.5 BPM",        [] (auto& h) { h.playing = true; h.bpm = 97.5; h.ppq = 3.25; },
                                        { 97.5, 3.25, 0.0, 0.0, 0, 0.0, true, false, false } },
        { "recording alone",            [] (auto& h) { h.recording = true; h.ppq = 1.0; },
                                        { 120.0, 1.0, 0.0, 0.0, 0, 0.0, false, true, false } },
        { "playing a loop",             [] (auto& h) { h.playing = h.looping = h.hasLoopPoints = true; h.loopStart = 4.0; h.loopEnd = 8.5; h.ppq = 5.0; },
                                        { 120.0, 5.0, 4.0, 8.5, 0, 0.0, true, false, true } },
        { "loop points, loop off",      [] (auto& h) { h.hasLoopPoints = true; h.loopStart = 2.0; h.loopEnd = 6.0; },
                                        { 120.0, 0.0, 2.0, 6.0, 0, 0.0, false, false, false } },
        { "looping without points",     [] (auto& h) { h.looping = true; },
                                        { 120.0, 0.0, 0.0, 0.0, 0, 0.0, false, false, true } },
        { "time in samples and seconds", [] (auto& h) { h.hasTime = true; h.timeInSamples = 96000; h.timeInSeconds = 2.0; },
                                        { 120.0, 0.0, 0.0, 0.0, 96000, 2.0, false, false, false } },
        { "tempo 0",                    [] (auto& h) { h.bpm = 0.0; h.playing = true; },
                                        { 120.0, 0.0, 0.0, 0.0, 0, 0.0, true, false, false } },
        { "tempo below 0",              [] (auto& h) { h.bpm = -90.0; h.ppq = 2.0; },
                                        { 120.0, 2.0, 0.0, 0.0, 0, 0.0, false, false, false } },
        { "no tempo",                   [] (auto& h) { h.hasBpm = false; h.ppq = 7.0; },
                                        { 120.0, 7.0, 0.0, 0.0, 0, 0.0, false, false, false } },
        { "no position in quarters",    [] (auto& h) { h.hasPpq = false; h.bpm = 140.0; h.playing = true; },
                                        { 140.0, 0.0, 0.0, 0.0, 0, 0.0, true, false, false } },
        { "no position at all",         [] (auto& h) { h.hasPosition = false; h.playing = true; h.bpm = 90.0; },
                                        stoppedAtZero },
        { "no play head",               [] (auto&) {},                                                    stoppedAtZero, false },
    };

    // One processor for all cases, in order: each block forgets what the last one read.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A new play head for each case, living only for this iteration.
        TestPlayHead playHead;
        c.set (playHead);
        processor.setPlayHead (c.withPlayHead ? &playHead : nullptr);

        juce::AudioBuffer<float> audio (2, 64);
        audio.clear();
        juce::MidiBuffer midi;
        processor.processBlock (audio, midi);
        // Detached before the play head goes out of scope at the end of the iteration.
        processor.setPlayHead (nullptr);

        EXPECT_EQ (mappedOf (processor.lastPosition), c.expected);

        // Something else between the cases, so no case passes on what the one before left.
        processor.lastPosition.bpm = 33.0;
        processor.lastPosition.ppqPosition = 99.0;
        processor.lastPosition.isLooping = processor.lastPosition.isRecording = processor.lastPosition.isPlaying = true;
    }
}
