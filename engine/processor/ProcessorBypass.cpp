#include "engine/processor/VoxletAudioProcessor.h"

// While the host bypasses the plug-in nothing reaches the host's MIDI output and
// host MIDI reaches neither the instrument nor the device model. Audio passes
// through as in processBlock.
void VoxletAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    const auto numSamples = buffer.getNumSamples();

    if (! bypassed)
    {
        bypassed = true;
        enterBypass();
    }

    midiMessages.clear();
    deviceModel.discardDeviceNotes();

    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, numSamples);
}

// The instrument is left as a stopped transport with no note the thru holds:
// FC when the clock was running, note-offs for the forwarded notes still held.
void VoxletAudioProcessor::enterBypass()
{
    const auto rate = (int) getSampleRate();
    auto* ports = deviceModel.midiPorts.get();

    {
        const juce::ScopedLock sl (clockLock);

        if (ports != nullptr && ports->isOutputOpen())
        {
            clockOutput.stopAtOnce (clockBuffer);

            if (! clockBuffer.isEmpty() && deviceModel.clockOutputEnabled.load())
                ports->sendBlockDelayed (clockBuffer, deviceModel.currentLatencyDelay(), (double) rate);

            clockBuffer.clear();
        }
    }

    deviceModel.releaseForwardedNotes (rate);
}
