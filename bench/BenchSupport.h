#pragma once

#include "engine/processor/VoxletAudioProcessor.h"
#include <cstdlib>

// Set-up shared by the benchmarks: one 512-sample block at 48 kHz, the
// framework initialised, and the settings files in a throwaway HOME.
namespace BenchSupport
{
constexpr int blockSize = 512;
constexpr double rate = 48000.0;

class TemporaryHome
{
public:
    TemporaryHome()
    {
        if (const char* home = std::getenv ("HOME"))
            previous = home;

        folder.createDirectory();
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    }

    ~TemporaryHome()
    {
        setenv ("HOME", previous.toRawUTF8(), 1);
        folder.deleteRecursively();
    }

private:
    juce::String previous;
    juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getNonexistentChildFile ("quendrel-bench-home", {}, false);
};

struct Framework
{
    juce::ScopedJuceInitialiser_GUI init;
    TemporaryHome home;
};

inline void prepare (VoxletAudioProcessor& processor)
{
    processor.setPlayConfigDetails (2, 2, rate, blockSize);
    processor.prepareToPlay (rate, blockSize);
}

// A prepared processor with a silent stereo block and an empty MIDI buffer.
struct PreparedProcessor
{
    PreparedProcessor()
    {
        prepare (processor);
        buffer.clear();
    }

    Framework framework;
    VoxletAudioProcessor processor;
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
};

// 1-based position of a device in the list of available outputs, 0 when absent.
inline int outputPosition (const juce::String& name)
{
    const auto devices = MidiDevices::availableOutputs();

    for (int i = 0; i < devices.size(); ++i)
        if (devices.getReference (i).name == name)
            return i + 1;

    return 0;
}
}
