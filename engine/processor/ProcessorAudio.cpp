/*
 * Prepares the device model for the host's rate and block size. In each block it renders MIDI
 * clock from the play head into clockBuffer, sends that delayed by the model's latency, and
 * exchanges host MIDI with the device model. Audio inputs pass through, and extra outputs are
 * silenced.
 */
#include "engine/processor/VoxletAudioProcessor.h"

void VoxletAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    deviceModel.setHostSampleRate ((int) sampleRate);
    deviceModel.blockSize = maximumExpectedSamplesPerBlock;

    if (getLatencySamples() != 0)
        setLatencySamples (0);

    // Resets held notes and picks up the clock switch, as a fresh start does.
    releaseResources();
}

void VoxletAudioProcessor::releaseResources()
{
    clockOutput.enabled = deviceModel.clockOutputEnabled.load();
    deviceModel.resetHeldNotesAndDeviceBuffer();
}

void VoxletAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const auto numSamples = buffer.getNumSamples();
    const auto rate = (int) getSampleRate();

    // Follows a rate change the host made without calling prepareToPlay.
    if ((int) deviceModel.sampleRate.load() != rate)
        deviceModel.setHostSampleRate (rate);

    deviceModel.blockSize = numSamples;
    // Cleared so that the next bypassed block runs enterBypass again.
    bypassed = false;

    readPlayHead();

    {
        // enterBypass takes the same clockLock, so the clock state and clockBuffer are never used
        // by both at once.
        const juce::ScopedLock sl (clockLock);

        if (deviceModel.midiPorts != nullptr && deviceModel.midiPorts->isOutputOpen())
        {
            // The clock switch takes effect at once, also while the host plays.
            clockOutput.enabled = deviceModel.clockOutputEnabled.load();
            clockOutput.renderBlock (lastPosition, &clockBuffer, numSamples, (double) rate);

            // With the switch off, nothing rendered is sent, transport messages included, though
            // the renderer's state still advances.
            if (! clockBuffer.isEmpty() && deviceModel.clockOutputEnabled.load())
                deviceModel.midiPorts->sendBlockDelayed (clockBuffer, deviceModel.currentLatencyDelay(), (double) rate);

            clockBuffer.clear();
        }
    }

    deviceModel.exchangeHostMidi (midiMessages, numSamples, rate);

    // Output channels with no matching input may hold leftover data, so they are zeroed.
    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, numSamples);
}

// The position of this block's first sample; a host without a play head, or one
// that gives no tempo, yields the default record (120 BPM, stopped at 0).
void VoxletAudioProcessor::readPlayHead()
{
    // Reset first so that fields the host does not report keep their defaults.
    lastPosition = {};

    auto* host = getPlayHead();

    if (host == nullptr)
        return;

    const auto position = host->getPosition();

    if (! position.hasValue())
        return;

    if (auto bpm = position->getBpm(); bpm.hasValue() && *bpm > 0.0)
        lastPosition.bpm = *bpm;

    if (auto ppq = position->getPpqPosition())
        lastPosition.ppqPosition = *ppq;

    if (auto loop = position->getLoopPoints())
    {
        lastPosition.ppqLoopStart = loop->ppqStart;
        lastPosition.ppqLoopEnd = loop->ppqEnd;
    }

    if (auto samples = position->getTimeInSamples())
        lastPosition.timeInSamples = *samples;

    if (auto seconds = position->getTimeInSeconds())
        lastPosition.timeInSeconds = *seconds;

    lastPosition.isPlaying = position->getIsPlaying();
    lastPosition.isRecording = position->getIsRecording();
    lastPosition.isLooping = position->getIsLooping();
}
