#include <gtest/gtest.h>

#include "HostedPlugin.h"

// The host's bypass switch through the loaded module: no host MIDI comes back
// out of the plug-in, and audio still passes through.
TEST (RealHostBypass, BypassedBlocksGiveTheHostNoMidi)
{
    HostedPlugin host;
    ASSERT_TRUE (host.prepare());
    auto& plugin = *host.instance;

    auto* bypass = plugin.getBypassParameter();
    ASSERT_NE (bypass, nullptr);

    for (float bypassed : { 1.0f, 0.0f, 1.0f })
    {
        bypass->setValueNotifyingHost (bypassed);

        for (int block = 0; block < 3; ++block)
        {
            juce::AudioBuffer<float> buffer (2, 512);
            buffer.clear();
            buffer.setSample (0, 100, 0.5f);

            juce::MidiBuffer midi;
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 90), 10);
            midi.addEvent (juce::MidiMessage::noteOff (1, 60), 20);
            plugin.processBlock (buffer, midi);

            EXPECT_TRUE (midi.isEmpty()) << "bypass " << bypassed << ", block " << block;
            EXPECT_EQ (buffer.getSample (0, 100), 0.5f);
        }
    }

    plugin.releaseResources();
}
