/*
 * Table-driven checks of the Stop, Continue and Song Position messages and clock samples that
 * MidiClockOutput renders for short block sequences. Only the last block of each sequence is
 * compared. Further tests show that Start (0xfa) is never sent, and that turning the clock off and
 * on during playback keeps the transport messages and rejoins the clock grid.
 */
#include "tests/engine/MidiClockTestRig.h"

using namespace clocktest;

namespace
{
    struct TransportCase
    {
        const char* name;
        std::vector<Block> blocks;
        std::vector<Event> transport;   // non-clock messages of the last block
        std::vector<int> clocks;        // F8 samples of the last block
    };

    // At 120 BPM and 48 kHz a quarter is 24000 samples and a clock 1000.
    const std::vector<TransportCase> transportCases {
        { "clock every 1000 samples at 120 BPM and 48 kHz",
          { stoppedAt (0.0), playingAt (0.0, 4800) },
          { continueAt (0) }, everyClock (0, 1000, 4800) },

        { "clock every 919 samples at 120 BPM and 44.1 kHz",
          { stoppedAt (0.0).rate (44100.0), playingAt (0.0, 3000).rate (44100.0) },
          { continueAt (0) }, { 0, 919, 1838, 2757 } },

        { "first stopped block sends stop and song position 0",
          { stoppedAt (0.0) },
          { stopAt (0), songPosition (0, 0) }, {} },

        { "second stopped block at the same place sends nothing",
          { stoppedAt (0.0), stoppedAt (0.0) },
          {}, {} },

        { "start at 0 after a stop: continue and clock at sample 0",
          { stoppedAt (0.0), playingAt (0.0, 500) },
          { continueAt (0) }, { 0 } },

        { "recording starts like playing",
          { stoppedAt (0.0), recordingAt (0.0, 500) },
          { continueAt (0) }, { 0 } },

        { "start at 1.1 after a stop at 0: continue at 1.25",
          { stoppedAt (0.0), playingAt (1.1, 8000) },
          { songPosition (5, 0), continueAt (3600) }, everyClock (600, 1000, 8000) },

        { "start at 1.1 at 44.1 kHz: continue on the first sample at or after 1.25",
          { stoppedAt (0.0).rate (44100.0), playingAt (1.1, 4000).rate (44100.0) },
          { songPosition (5, 0), continueAt (3308) }, { 558, 1477, 2396, 3315 } },

        { "playback never preceded by a stop: song position and clocks, no continue",
          { playingAt (0.0, 2000) },
          { songPosition (0, 0) }, { 0, 1000 } },

        { "locate from 8 to 16 while playing",
          { stoppedAt (8.0), playingAt (8.0, 1000), playingAt (16.0, 1000) },
          { stopAt (0), songPosition (64, 0), continueAt (0) }, { 0 } },

        { "locate from 8 to 15.9 while playing: continue at 16",
          { stoppedAt (8.0), playingAt (8.0, 1000), playingAt (15.9, 4000) },
          { stopAt (0), songPosition (64, 0), continueAt (2400) }, { 400, 1400, 2400, 3400 } },

        { "locate before a pending continue went out sends no second stop",
          { stoppedAt (0.0), playingAt (0.1, 1000), playingAt (4.0, 1000) },
          { songPosition (16, 0), continueAt (0) }, { 0 } },

        { "song position above 127 sixteenths uses both data bytes",
          { stoppedAt (75.0) },
          { stopAt (0), songPosition (0x2c, 0x02) }, {} },

        { "loop ending at 16: stop one clock ahead of the end",
          { stoppedAt (15.0), playingAt (15.0, 12000).loopTo (16.0), playingAt (15.5, 12000).loopTo (16.0) },
          { stopAt (11000) }, everyClock (0, 1000, 12000) },

        { "loop end window across two blocks: stop only once",
          { stoppedAt (15.0), playingAt (15.0, 12000).loopTo (16.0), playingAt (15.5, 11500).loopTo (16.0),
            playingAt (15.5 + 11500.0 / 24000.0, 500).loopTo (16.0) },
          {}, {} },

        { "jump back to the loop start after the stop: song position and continue, no second stop",
          { stoppedAt (15.0), playingAt (15.0, 12000).loopTo (16.0), playingAt (15.5, 12000).loopTo (16.0),
            playingAt (0.0, 1000).loopTo (16.0) },
          { songPosition (0, 0), continueAt (0) }, { 0 } },

        { "pre-roll: continue and first clock when the position reaches 0",
          { stoppedAt (-0.05), playingAt (-0.05, 2400) },
          { continueAt (1200) }, { 1200, 2200 } },

        { "tempo change to another clock spacing: clocks on the new tempo's grid",
          { stoppedAt (0.0), playingAt (0.0, 12000), playingAt (0.5, 4000).tempo (90.0) },
          {}, { 1329, 2662, 3995 } },

        { "tempo change keeping the clock spacing: the grid runs on",
          { stoppedAt (0.0), playingAt (0.0, 1500), playingAt (1500.0 / 24000.0, 1000).tempo (120.05) },
          {}, { 500 } },
    };

    // True when a clock is directly followed by a transport message at the same sample; transport
    // must come first, as with a continue before the clock at sample 0.
    bool clockPrecedesTransportAtSameSample (const std::vector<Event>& events)
    {
        for (size_t i = 1; i < events.size(); ++i)
            if (isClock (events[i - 1]) && ! isClock (events[i]) && events[i - 1].sample == events[i].sample)
                return true;

        return false;
    }
}

TEST (MidiClockTransport, RendersTransportAndClocksPerCase)
{
    // Each row gets a new clock, so earlier rows leave no state behind.
    for (const auto& row : transportCases)
    {
        SCOPED_TRACE (row.name);
        MidiClockOutput clock;
        const auto events = renderAll (clock, row.blocks);

        EXPECT_EQ (transportOf (events), row.transport);
        EXPECT_EQ (clockSamplesOf (events), row.clocks);
        EXPECT_FALSE (clockPrecedesTransportAtSameSample (events));
    }
}

TEST (MidiClockTransport, NeverSendsStart)
{
    MidiClockOutput clock;
    // The session covers playback with no prior stop, a stop, a loop, a jump back to the loop
    // start, and a final stop.
    const std::vector<Block> session { playingAt (0.0, 4000), stoppedAt (1.0), playingAt (3.0, 48000).loopTo (4.0),
                                       playingAt (0.0, 48000).loopTo (4.0), stoppedAt (2.0) };

    for (const auto& block : session)
        for (const auto& event : render (clock, block))
            EXPECT_NE (event.bytes.front(), 0xfa);
}

TEST (MidiClockTransport, SwitchingClockOnDuringPlaybackStartsOnTheGridInThatBlock)
{
    MidiClockOutput clock;
    clock.enabled = false;

    // While disabled, the transport still leaves stop with a continue, but no clocks are placed.
    const auto whileOff = renderAll (clock, { stoppedAt (0.0), playingAt (0.0, 12345) });
    EXPECT_EQ (transportOf (whileOff), std::vector<Event> { continueAt (0) });
    EXPECT_TRUE (clockSamplesOf (whileOff).empty());

    clock.enabled = true;
    // The block starts 12345 samples in, so the next grid point, 13000, is at offset 655, and 1655
    // follows within the 2500 samples.
    const auto switchedOn = render (clock, playingAt (12345.0 / 24000.0, 2500));
    EXPECT_EQ (clockSamplesOf (switchedOn), (std::vector<int> { 655, 1655 }));

    clock.enabled = false;
    // Disabling during playback silences the block entirely, transport included.
    EXPECT_TRUE (render (clock, playingAt (14845.0 / 24000.0, 2500)).empty());

    const auto stoppedWhileOff = render (clock, stoppedAt (14845.0 / 24000.0 + 2500.0 / 24000.0));
    // The stop point of 17345 samples is about 2.89 sixteenths at 6000 samples each, and it is
    // reported as 3.
    EXPECT_EQ (stoppedWhileOff, (std::vector<Event> { stopAt (0), songPosition (3, 0) }));
}
