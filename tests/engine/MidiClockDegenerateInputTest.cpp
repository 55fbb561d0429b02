/*
 * Drives MidiClockOutput with broken tempo, sample-rate and position values. For each case a
 * stopped block must give stop and the expected song position, and a playing block must give a
 * continue, with clocks only where the table allows them. Ordinary playback must then work again
 * on the same object. A second test shows that calls with no buffer or no samples render nothing
 * and leave the transport state as it was.
 */
#include "tests/engine/MidiClockTestRig.h"

#include <limits>

using namespace clocktest;

namespace
{
    constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    // songPositionWhenStopped is the expected F2 message for a stopped block at ppq, and clocks
    // says whether the playing block may emit any F8.
    struct DegenerateCase
    {
        const char* name;
        double bpm;
        double sampleRate;
        double ppq;
        Event songPositionWhenStopped;
        bool clocks;
    };

    // At 4 quarters the song position is 16 sixteenths, giving (16, 0). NaN, infinite and negative
    // positions report 0. 4095.75 quarters is 16383 sixteenths, the 14-bit maximum (0x7f, 0x7f),
    // and anything past it reports that maximum too. At 1e6 BPM and 48 kHz a clock would be 0.12
    // samples apart, so no clocks are expected.
    const std::vector<DegenerateCase> degenerateCases {
        { "tempo 0",                                 0.0,      48000.0,   4.0,       songPosition (16, 0),       false },
        { "negative tempo",                          -120.0,   48000.0,   4.0,       songPosition (16, 0),       false },
        { "NaN tempo",                               notANumber, 48000.0, 4.0,       songPosition (16, 0),       false },
        { "infinite tempo",                          infinity, 48000.0,   4.0,       songPosition (16, 0),       false },
        { "vanishing tempo",                         1.0e-300, 48000.0,   4.0,       songPosition (16, 0),       false },
        { "tempo too fast for one sample per clock", 1.0e6,    48000.0,   4.0,       songPosition (16, 0),       false },
        { "sample rate 0",                           120.0,    0.0,       4.0,       songPosition (16, 0),       false },
        { "negative sample rate",                    120.0,    -48000.0,  4.0,       songPosition (16, 0),       false },
        { "NaN sample rate",                         120.0,    notANumber, 4.0,      songPosition (16, 0),       false },
        { "NaN position",                            120.0,    48000.0,   notANumber, songPosition (0, 0),       false },
        { "infinite position",                       120.0,    48000.0,   infinity,  songPosition (0, 0),        false },
        { "negative position",                       120.0,    48000.0,   -2.0,      songPosition (0, 0),        false },
        { "last song position",                      120.0,    48000.0,   4095.75,   songPosition (0x7f, 0x7f),  true },
        { "one past the last song position",         120.0,    48000.0,   4096.0,    songPosition (0x7f, 0x7f),  true },
        { "huge position",                           120.0,    48000.0,   1.0e9,     songPosition (0x7f, 0x7f),  true },
        { "position beyond sample precision",        120.0,    48000.0,   1.0e300,   songPosition (0x7f, 0x7f),  false },
    };
}

// Stopped, then playing at the odd input, then ordinary playback again.
TEST (MidiClockDegenerateInput, OddTempoRateOrPositionGivesNoClockAndRecovers)
{
    // Each row runs four phases on a new clock: stopped at the odd input, playing at it, stopped
    // at 0, and playing normally.
    for (const auto& row : degenerateCases)
    {
        SCOPED_TRACE (row.name);
        MidiClockOutput clock;
        const auto odd = playingAt (row.ppq, 4800).tempo (row.bpm).rate (row.sampleRate);

        EXPECT_EQ (render (clock, stoppedAt (row.ppq).tempo (row.bpm).rate (row.sampleRate)),
                   (std::vector<Event> { stopAt (0), row.songPositionWhenStopped }));

        const auto playing = render (clock, odd);
        // The transport still leaves the stopped state with a continue, even when no clock can be
        // placed.
        EXPECT_EQ (transportOf (playing), std::vector<Event> { continueAt (0) });
        EXPECT_EQ (! clockSamplesOf (playing).empty(), row.clocks);

        // The stop at 0 and song position 0 show the clock relocated out of whatever state the odd
        // block left.
        EXPECT_EQ (render (clock, stoppedAt (0.0)), (std::vector<Event> { stopAt (0), songPosition (0, 0) }));
        const auto recovered = render (clock, playingAt (0.0, 2000));
        EXPECT_EQ (transportOf (recovered), std::vector<Event> { continueAt (0) });
        // At 120 BPM and 48 kHz clocks are 1000 samples apart, so a 2000-sample block holds those
        // at 0 and 1000.
        EXPECT_EQ (clockSamplesOf (recovered), (std::vector<int> { 0, 1000 }));
    }
}

TEST (MidiClockDegenerateInput, NoBufferOrNoSamplesRendersNothingAndKeepsState)
{
    MidiClockOutput clock;
    juce::MidiBuffer buffer;

    // A null buffer, then zero samples, then a negative count, including one block that claims to
    // be playing.
    clock.renderBlock (positionOf (stoppedAt (0.0)), nullptr, 512, 48000.0);
    clock.renderBlock (positionOf (stoppedAt (0.0)), &buffer, 0, 48000.0);
    clock.renderBlock (positionOf (playingAt (0.0, 512)), &buffer, -5, 48000.0);
    EXPECT_TRUE (buffer.isEmpty());

    // A new clock's first stopped block sends stop and song position, and a repeat sends nothing.
    // Seeing them here shows the three calls above changed no state.
    EXPECT_EQ (render (clock, stoppedAt (0.0)), (std::vector<Event> { stopAt (0), songPosition (0, 0) }));
}
