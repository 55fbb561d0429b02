#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A host transport that a test moves block by block.
class TestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        return info;
    }

    // Moves on by one block while playing.
    void advance (int samples, double rate)
    {
        if (playing)
            ppq += samples * bpm / 60.0 / rate;
    }

    double bpm = 120.0;
    double ppq = 0.0;
    bool playing = false;
};
