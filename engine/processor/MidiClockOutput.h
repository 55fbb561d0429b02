#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Turns the host's play-head position into MIDI clock (F8), song position (F2),
// continue (FB) and stop (FC) for each audio block.
class MidiClockOutput
{
public:
    MidiClockOutput();

    void renderBlock (const juce::AudioPlayHead::CurrentPositionInfo& position,
                      juce::MidiBuffer* buffer, int numSamples, double sampleRate);
    void addSongPosition (double quarters, juce::MidiBuffer& buffer);

    std::atomic<bool> enabled { true };

private:
    bool running = false;
    double lastQuarter = -999.0;
    const double tolerance = 0.001;
    double resumeQuarter = 0.0;
    bool continuePending = false;
    bool stoppedAtLoopEnd = false;

    juce::MidiMessage clockMessage, continueMessage, stopMessage, songPositionMessage;
};
