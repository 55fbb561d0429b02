#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A host transport that a test moves block by block. Each field the host may
// leave out is given only while its "has" flag is set.
class TestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};

        PositionInfo info;

        if (hasBpm)
            info.setBpm (bpm);

        if (hasPpq)
            info.setPpqPosition (ppq);

        if (hasLoopPoints)
            info.setLoopPoints (LoopPoints { loopStart, loopEnd });

        if (hasTime)
        {
            info.setTimeInSamples (timeInSamples);
            info.setTimeInSeconds (timeInSeconds);
        }

        info.setIsPlaying (playing);
        info.setIsRecording (recording);
        info.setIsLooping (looping);
        return info;
    }

    // Moves on by one block while playing or recording; a loop that is on
    // jumps back by its length once the position reaches its end.
    void advance (int samples, double rate)
    {
        if (! (playing || recording))
            return;

        ppq += samples * bpm / 60.0 / rate;
        timeInSamples += samples;
        timeInSeconds = (double) timeInSamples / rate;

        if (looping && hasLoopPoints && loopEnd > loopStart && ppq >= loopEnd)
            ppq -= loopEnd - loopStart;
    }

    bool hasPosition = true;
    bool hasBpm = true, hasPpq = true, hasLoopPoints = false, hasTime = false;
    double bpm = 120.0;
    double ppq = 0.0;
    double loopStart = 0.0, loopEnd = 0.0;
    juce::int64 timeInSamples = 0;
    double timeInSeconds = 0.0;
    bool playing = false;
    bool recording = false;
    bool looping = false;
};
