#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>

// Turns the host's play-head position into MIDI clock (F8, 24 per quarter note),
// song position (F2), continue (FB) and stop (FC) for one audio block at a time.
//
// renderBlock is given the position of the block's own first sample. Blocks that
// follow each other on the host's timeline keep one unbroken clock grid; a block
// that starts elsewhere is a relocation. Audio thread only; it renders into the
// buffer and never sends or locks.
class MidiClockOutput
{
public:
    MidiClockOutput();

    void renderBlock (const juce::AudioPlayHead::CurrentPositionInfo& position,
                      juce::MidiBuffer* buffer, int numSamples, double sampleRate);

    // Ends a running clock at once with FC; the next block that plays starts
    // afresh with a song position and continue. Nothing while stopped.
    void stopAtOnce (juce::MidiBuffer& buffer);

    // Adds F2 for the sixteenth at or after the given position, clamped to 0..16383.
    void addSongPosition (double quarters, juce::MidiBuffer& buffer);

    // F8 is rendered only while this is set; transport messages always are.
    std::atomic<bool> enabled { true };

private:
    struct BlockTiming;

    bool hasJumped (double start, double quartersPerSample) const;
    void renderStopped (double start, bool jumped, juce::MidiBuffer& buffer);
    void startPlaying (double start, bool jumped, juce::MidiBuffer& buffer);
    void renderTransport (const juce::AudioPlayHead::CurrentPositionInfo& position, const BlockTiming& timing,
                          double start, int numSamples, juce::MidiBuffer& buffer);
    void renderClocks (const BlockTiming& timing, bool resync, int numSamples, juce::MidiBuffer& buffer);

    static constexpr double tolerance = 0.001;   // seconds; a start further than this from where it was due is a jump

    bool running = false;                        // the previous block was playing
    bool synced = false;                         // a block has been rendered, so expectedQuarter holds
    double expectedQuarter = 0.0;                // where the next block starts if the host just carries on
    double resumeQuarter = 0.0;                  // sixteenth at or after which a pending FB goes out
    bool continuePending = false;                // FB is due at resumeQuarter
    bool stoppedAtLoopEnd = false;               // FC already went out ahead of the loop's end

    int64_t nextGridSample = 0;                  // next block's start on the clock grid
    int64_t gridSpacing = 0;                     // samples per clock of that grid; 0 while there is none

    juce::MidiMessage clockMessage, continueMessage, stopMessage, songPositionMessage;
};
