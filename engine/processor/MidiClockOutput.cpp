/*
 * Turns each block's play-head position into clock and transport messages at sample offsets within
 * the block. renderBlock first decides whether the block continues the previous one. It then goes
 * through stopped handling, or through startPlaying, renderTransport and renderClocks in that
 * order. These share the running, synced, pending-continue and loop-stop flags and the grid
 * position. BlockTiming converts quarters to samples with fixed rounding, so consecutive blocks
 * agree on where each clock falls.
 */
#include "engine/processor/MidiClockOutput.h"

#include <cmath>

namespace
{
    constexpr double largestExactSample = 9007199254740992.0;   // 2^53: beyond it a double skips samples
    constexpr int largestSongPosition = 16383;                  // 14 bits of sixteenths

    double roundHalfUp (double x)
    {
        return std::floor (x + 0.5);
    }

    // Ties go to the even integer, so 918.5 gives 918 and 919.5 gives 920.
    double roundHalfEven (double x)
    {
        const auto lower = std::floor (x);
        const auto fraction = x - lower;

        if (fraction != 0.5)
            return fraction < 0.5 ? lower : lower + 1.0;

        return std::fmod (lower, 2.0) == 0.0 ? lower : lower + 1.0;
    }

    bool isPositiveFinite (double x)
    {
        return std::isfinite (x) && x > 0.0;
    }

    double sixteenthAtOrAfter (double quarters)
    {
        // Example: 1.1 quarters is 4.4 sixteenths, rounded up to 5, which gives 1.25.
        return std::ceil (quarters * 4.0) / 4.0;
    }

    double quartersPerSampleFor (double bpm, double sampleRate)
    {
        if (! (isPositiveFinite (bpm) && isPositiveFinite (sampleRate)))
            return 0.0;

        const auto step = bpm / 60.0 / sampleRate;
        return std::isfinite (step) ? step : 0.0;
    }

    bool hasLoop (const juce::AudioPlayHead::CurrentPositionInfo& position)
    {
        // A loop of zero length, or one with a non-finite end, counts as no loop.
        return position.isLooping
            && position.ppqLoopStart != position.ppqLoopEnd
            && std::isfinite (position.ppqLoopEnd);
    }
}

// How one block's positions map onto samples of the host's timeline. Not valid
// when the tempo, rate or position cannot place a clock.
struct MidiClockOutput::BlockTiming
{
    BlockTiming (double bpm, double sampleRate, double start)
    {
        if (! (isPositiveFinite (bpm) && isPositiveFinite (sampleRate) && std::isfinite (start)))
            return;

        samplesPerQuarter = sampleRate * 60.0 / bpm;
        // Example: 44100 Hz at 120 BPM gives 918.75, rounded to 919 samples per clock. 48000 Hz
        // gives exactly 1000.
        const auto perClock = roundHalfEven (sampleRate * 60.0 / (bpm * 24.0));
        const auto first = roundHalfUp (start * samplesPerQuarter);

        // A spacing under one sample, or a value too large for a double to count samples exactly,
        // leaves the timing invalid.
        if (! (perClock >= 1.0 && perClock < largestExactSample && std::abs (first) < largestExactSample))
            return;

        samplesPerClock = (int64_t) perClock;
        startSample = (int64_t) first;
        valid = true;
    }

    // Samples from the block start to a position, rounded as the start is.
    int64_t offsetTo (double quarters) const
    {
        const auto offset = roundHalfUp (quarters * samplesPerQuarter) - (double) startSample;
        // Clamped so that the cast to int64_t cannot overflow.
        return (int64_t) juce::jlimit (-largestExactSample, largestExactSample, offset);
    }

    bool valid = false;
    double samplesPerQuarter = 0.0;
    int64_t samplesPerClock = 0;
    int64_t startSample = 0;
};

MidiClockOutput::MidiClockOutput()
    : clockMessage (juce::MidiMessage::midiClock()),
      continueMessage (juce::MidiMessage::midiContinue()),
      stopMessage (juce::MidiMessage::midiStop()),
      songPositionMessage (juce::MidiMessage::songPositionPointer (0))
{
}

void MidiClockOutput::renderBlock (const juce::AudioPlayHead::CurrentPositionInfo& position,
                                   juce::MidiBuffer* buffer, int numSamples, double sampleRate)
{
    if (buffer == nullptr || numSamples <= 0)
        return;

    // A non-finite position counts as 0 for jump detection. BlockTiming below gets the raw value,
    // so it is invalid in that case.
    const auto start = std::isfinite (position.ppqPosition) ? position.ppqPosition : 0.0;
    const auto quartersPerSample = quartersPerSampleFor (position.bpm, sampleRate);
    // The window is the number of quarters covered in tolerance seconds: at 120 BPM, 1 ms is 0.002
    // quarters. With no usable tempo the window is 0, so only an exact match counts as continuous.
    const auto window = quartersPerSample > 0.0 ? sampleRate * tolerance * quartersPerSample : 0.0;
    const auto jumped = hasJumped (start, window);

    if (! (position.isPlaying || position.isRecording))
    {
        renderStopped (start, jumped, *buffer);
        return;
    }

    const BlockTiming timing (position.bpm, sampleRate, position.ppqPosition);
    // A new grid starts when the clock was stopped, when the host jumped, or when the spacing
    // changed with tempo or rate.
    const auto resync = ! running || jumped || gridSpacing != timing.samplesPerClock;

    startPlaying (start, jumped, *buffer);
    renderTransport (position, timing, start, numSamples, *buffer);
    renderClocks (timing, resync, numSamples, *buffer);

    running = true;
    synced = true;
    // Predicts where the next block must begin to count as continuous.
    expectedQuarter = start + numSamples * quartersPerSample;
}

void MidiClockOutput::addSongPosition (double quarters, juce::MidiBuffer& buffer)
{
    const auto sixteenths = std::ceil (quarters * 4.0);
    // Example: 1.1 quarters gives sixteenth 5. Negative positions give 0.
    const auto clamped = sixteenths >= largestSongPosition ? largestSongPosition
                                                           : (sixteenths > 0.0 ? (int) sixteenths : 0);

    songPositionMessage = juce::MidiMessage::songPositionPointer (clamped);
    buffer.addEvent (songPositionMessage, 0);
}

void MidiClockOutput::stopAtOnce (juce::MidiBuffer& buffer)
{
    if (! running)
        return;

    // If FC already went out ahead of the loop end, no second one is added.
    if (! stoppedAtLoopEnd)
        buffer.addEvent (stopMessage, 0);

    running = false;
    synced = false;
    continuePending = true;
    stoppedAtLoopEnd = false;
    gridSpacing = 0;
}

bool MidiClockOutput::hasJumped (double start, double window) const
{
    if (! synced)
        return true;

    // A tiny relative slack keeps floating-point rounding on large positions from looking like a
    // jump.
    const auto rounding = 1.0e-12 * juce::jmax (1.0, std::abs (expectedQuarter));
    return ! (std::abs (start - expectedQuarter) <= window + rounding);
}

void MidiClockOutput::renderStopped (double start, bool jumped, juce::MidiBuffer& buffer)
{
    // FC and song position go out when playback has just stopped or the stopped position moved. An
    // unchanged stopped position adds nothing.
    if (running || jumped)
    {
        buffer.addEvent (stopMessage, 0);
        addSongPosition (start, buffer);
    }

    expectedQuarter = start;
    continuePending = true;
    stoppedAtLoopEnd = false;
    running = false;
    synced = true;
    gridSpacing = 0;
}

void MidiClockOutput::startPlaying (double start, bool jumped, juce::MidiBuffer& buffer)
{
    if (! running)
    {
        // Starting from stopped, FB waits for the next sixteenth. Song position is added only when
        // the start differs from where it stopped.
        resumeQuarter = sixteenthAtOrAfter (start);

        if (jumped)
            addSongPosition (resumeQuarter, buffer);

        return;
    }

    if (! jumped)
        return;

    resumeQuarter = sixteenthAtOrAfter (start);

    // A relocation while running stops the instrument first. This is skipped when it is already
    // stopped, either awaiting a continue or at the loop end.
    if (! continuePending && ! stoppedAtLoopEnd)
        buffer.addEvent (stopMessage, 0);

    addSongPosition (start, buffer);
    continuePending = true;
    stoppedAtLoopEnd = false;
}

// FB on the first sample at or after resumeQuarter, and from there FC once the
// loop's end is at most one clock away.
void MidiClockOutput::renderTransport (const juce::AudioPlayHead::CurrentPositionInfo& position,
                                       const BlockTiming& timing, double start, int numSamples,
                                       juce::MidiBuffer& buffer)
{
    // Without valid timing, FB goes at the block start once start has reached resumeQuarter, and
    // otherwise not in this block.
    const int64_t resumeAt = timing.valid ? juce::jmax ((int64_t) 0, timing.offsetTo (resumeQuarter))
                                          : (start >= resumeQuarter ? 0 : numSamples);

    if (resumeAt >= numSamples)
        return;

    if (continuePending)
    {
        buffer.addEvent (continueMessage, (int) resumeAt);
        continuePending = false;
    }

    if (stoppedAtLoopEnd || ! timing.valid || ! hasLoop (position))
        return;

    const auto loopEnd = timing.offsetTo (position.ppqLoopEnd);
    // Example: a loop end 5000 samples in, at 919 per clock, puts FC at sample 4081, or at the FB
    // point if that is later.
    const auto stopAt = juce::jmax (resumeAt, loopEnd - timing.samplesPerClock);

    // No FC is added when the FB point lies more than one clock past the loop end, or when the
    // stop falls beyond this block.
    if (stopAt > loopEnd + timing.samplesPerClock || stopAt >= numSamples)
        return;

    buffer.addEvent (stopMessage, (int) stopAt);
    stoppedAtLoopEnd = true;
}

// F8 on every sample whose index on the host's timeline is a non-negative multiple
// of the clock spacing. While the host carries on at the same spacing, the grid
// runs on from the previous block, so a rounded block start never repeats or skips
// a clock.
void MidiClockOutput::renderClocks (const BlockTiming& timing, bool resync, int numSamples, juce::MidiBuffer& buffer)
{
    if (! timing.valid)
    {
        gridSpacing = 0;
        return;
    }

    const auto spacing = timing.samplesPerClock;
    const auto first = resync ? timing.startSample : nextGridSample;
    // The grid position advances even while F8 is disabled, so re-enabling keeps the same grid.
    nextGridSample = first + numSamples;
    gridSpacing = spacing;

    if (! enabled.load (std::memory_order_relaxed))
        return;

    // Finds the first sample whose timeline index is a grid multiple. A first of -300 gives sample
    // 300 (index 0), and a first of 1000 with spacing 919 gives 838 (index 1838).
    auto sample = first < 0 ? -first : (spacing - first % spacing) % spacing;

    for (; sample < numSamples; sample += spacing)
        buffer.addEvent (clockMessage, (int) sample);
}
