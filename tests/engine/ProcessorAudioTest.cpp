/*
 * Checks how the processor takes the host's audio settings. prepareToPlay should keep the whole
 * part of the sample rate, its rate code and the block size, and empty the held notes.
 * processBlock should pass input channels, silence surplus outputs and consume the host's MIDI.
 */
#include <gtest/gtest.h>
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/SettingsFolder.h"

namespace
{
struct ProcessorAudio : ::testing::Test
{
    // Each test starts from cleared test settings.
    ProcessorAudio()  { TestSettings::clear(); }
};
}

TEST_F (ProcessorAudio, PrepareToPlayTakesTheWholeSampleRate)
{
    VoxletAudioProcessor p;
    p.prepareToPlay (44100.5, 256);
    EXPECT_EQ (p.deviceModel.sampleRate.load(), 44100.0);
    // 44100.5 is stored as 44100 and gets rate code 0; 96000 below gets code 3.
    EXPECT_EQ (p.deviceModel.sampleRateCode.load(), 0);
    EXPECT_EQ (p.deviceModel.blockSize.load(), 256);

    p.prepareToPlay (96000.0, 64);
    EXPECT_EQ (p.deviceModel.sampleRateCode.load(), 3);
}

TEST_F (ProcessorAudio, PrepareToPlayClearsTheHeldNotes)
{
    VoxletAudioProcessor p;
    // Only 127 entries are given, so the check also covers the size: afterwards there are 128
    // zeros, one per MIDI note.
    p.deviceModel.heldNotes.assign (127, 1);
    p.prepareToPlay (48000.0, 512);
    EXPECT_EQ (p.deviceModel.heldNotes, std::vector<juce::uint8> (128, 0));
}

TEST_F (ProcessorAudio, InputChannelsPassAndSurplusOutputChannelsAreCleared)
{
    VoxletAudioProcessor p;
    // One mono input and a stereo output, so channel 0 carries input and channel 1 is output only.
    ASSERT_TRUE (p.setBusesLayout ({ { juce::AudioChannelSet::mono() }, { juce::AudioChannelSet::stereo() } }));
    p.setPlayConfigDetails (1, 2, 48000.0, 128);
    p.prepareToPlay (48000.0, 128);

    juce::AudioBuffer<float> buffer (2, 128);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 128; ++i)
            buffer.setSample (ch, i, 0.25f + (float) ch);

    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);

    for (int i = 0; i < 128; ++i)
    {
        ASSERT_EQ (buffer.getSample (0, i), 0.25f);
        // Channel 1 was filled with 1.25 and must come out silent.
        ASSERT_EQ (buffer.getSample (1, i), 0.0f);
    }
}

TEST_F (ProcessorAudio, ProcessBlockFollowsTheHostSampleRate)
{
    VoxletAudioProcessor p;
    // There is no prepareToPlay here, so the rate code 3 and block size 32 checked below must come
    // from processBlock itself.
    p.setPlayConfigDetails (2, 2, 96000.0, 32);
    juce::AudioBuffer<float> buffer (2, 32);
    buffer.clear();
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 90), 3);
    p.processBlock (buffer, midi);

    EXPECT_EQ (p.deviceModel.sampleRateCode.load(), 3);
    EXPECT_EQ (p.deviceModel.blockSize.load(), 32);
    EXPECT_TRUE (midi.isEmpty()) << "host MIDI never goes back to the host";
}
