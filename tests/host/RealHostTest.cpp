/*
 * Tests the built module through the framework's VST3 hosting. It covers the module's description,
 * its MIDI ports and 40 factory program names, stereo audio passing through bit for bit, the saved
 * bank block surviving a restore into a new instance, the order and ids of the host parameters,
 * and host automation reaching the current program. The bank tests find the block through
 * HostState and read it as a 24-byte header followed by 128-byte program records.
 */
#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include "HostState.h"
#include "HostedPlugin.h"
#include "engine/programs/ProgramNameCoding.h"
#include "support/NoiseBlock.h"

// Loads the built Quendrel.vst3 through the framework's VST3 hosting, as a DAW does.
namespace
{
// The names of factory group 1, in slot order.
const char* const factoryNames[40] = {
    "It's a Dorizar 5", "After Ringer", "Forever Keys", "Funk Bass II",
    "Formant Seraphim", "Velvet Horizon", "Copper Horns", "Glass Chimes",
    "Round Bass", "Silk Strings", "Sync Sweeper", "Tine Piano",
    "Pipe Dream", "Solo Sawtooth", "Hollow Choir", "Plucked Wire",
    "Thunder Drum", "Orbit Station", "Fat Unison Lead", "Brass Section",
    "Slow Motion Pad", "Stab Chord", "Wah Clav", "Sub Bass",
    "Acid Line", "Baroque Pluck", "Warm Strings", "Synth Organ",
    "Pulse Lead", "Crystal Bell", "Wind Noise", "Rubber Bass",
    "Dream Sweep", "Bright Brass", "Tom Toms", "Night Voices",
    "Electric Grand", "Sync Scream", "Space Harp", "Analog Ensemble",
};

}

TEST (RealHost, DescribesThePlugin)
{
    // No prepare call: describing the plug-in needs only the scanned description.
    HostedPlugin host;
    ASSERT_EQ (host.descriptions.size(), 1);

    const auto& d = *host.descriptions[0];
    EXPECT_EQ (d.name, "Quendrel");
    EXPECT_EQ (d.manufacturerName, "Brackwater");
    EXPECT_EQ (d.version, "1.4.1");
    EXPECT_EQ (d.category, "Instrument|Synth");
    EXPECT_TRUE (d.isInstrument);
}

TEST (RealHost, ExposesMidiAndTheFactoryPrograms)
{
    HostedPlugin host;
    ASSERT_NE (host.instance, nullptr);
    auto& plugin = *host.instance;

    EXPECT_TRUE (plugin.acceptsMidi());
    EXPECT_TRUE (plugin.producesMidi());
    // Exactly 40, matching factoryNames, so the loop below never reads past the table.
    ASSERT_EQ (plugin.getNumPrograms(), 40);

    for (int i = 0; i < 40; ++i)
        EXPECT_EQ (plugin.getProgramName (i), juce::String (factoryNames[i])) << "program " << i;
}

TEST (RealHost, PassesStereoAudioThroughUntouched)
{
    HostedPlugin host;
    ASSERT_NE (host.instance, nullptr);
    auto& plugin = *host.instance;

    EXPECT_EQ (plugin.getBusCount (true), 1);
    EXPECT_EQ (plugin.getBusCount (false), 1);
    ASSERT_TRUE (plugin.enableAllBuses());
    ASSERT_EQ (plugin.getTotalNumInputChannels(), 2);
    ASSERT_EQ (plugin.getTotalNumOutputChannels(), 2);

    plugin.prepareToPlay (48000.0, 512);

    juce::Random random (42);

    // Eight blocks of seeded noise, each with a note-on at sample 10: every sample must come back
    // unchanged and the MIDI buffer empty.
    for (int block = 0; block < 8; ++block)
    {
        juce::AudioBuffer<float> buffer (2, 512), expected (2, 512);

        fillWithNoise (expected, random);

        buffer.makeCopyOf (expected);
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 10);
        plugin.processBlock (buffer, midi);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (buffer.getSample (ch, i), expected.getSample (ch, i)) << "channel " << ch << " sample " << i;

        EXPECT_TRUE (midi.isEmpty()) << "host MIDI is never passed back to the host";
    }

    plugin.releaseResources();
}

TEST (RealHost, SavesAndRestoresTheWholeProgramGroup)
{
    juce::MemoryBlock saved;
    {
        // The first instance lives only in this scope, so its state is taken before the second
        // instance is created.
        HostedPlugin host;
        ASSERT_NE (host.instance, nullptr);
        host.instance->getStateInformation (saved);
    }

    auto component = HostState::componentState (saved);
    const auto start = HostState::findBankBlock (component);
    ASSERT_GE (start, 0);
    // The header and 40 records take 24 + 40 × 128 = 5144 bytes; 5273 also covers 128 bytes and
    // one more byte after the records.
    ASSERT_GE ((int) component.getSize(), start + 5273);

    // Rename program 3 inside the saved block and restore it into a new instance.
    const auto newName = ProgramNameCoding::encodeName ("Restored Name");
    // Program 3's record starts at 24 + 3 × 128 = 408 bytes into the block, and its 16 name bytes
    // at 65 within it, so the name lands at offset 473.
    std::memcpy (static_cast<char*> (component.getData()) + start + 24 + 3 * 128 + 65, newName.data(), 16);
    const auto modified = HostState::withComponentState (saved, component);

    HostedPlugin second;
    ASSERT_NE (second.instance, nullptr);
    second.instance->setStateInformation (modified.getData(), (int) modified.getSize());

    juce::MemoryBlock resaved;
    second.instance->getStateInformation (resaved);
    auto secondComponent = HostState::componentState (resaved);
    const auto secondStart = HostState::findBankBlock (secondComponent);
    ASSERT_GE (secondStart, 0);

    // 5144 bytes: the header and all 40 records must match the patched block byte for byte, new
    // name included.
    EXPECT_EQ (0, std::memcmp (static_cast<const char*> (secondComponent.getData()) + secondStart,
                               static_cast<const char*> (component.getData()) + start, 24 + 40 * 128))
        << "all 40 programs come back as saved";
}

TEST (RealHost, ExposesTheHostParametersInOrder)
{
    HostedPlugin host;
    ASSERT_NE (host.instance, nullptr);
    const auto& parameters = host.instance->getParameters();
    // Host indices 0 to 316 are named and checked below.
    ASSERT_GE (parameters.size(), 317);

    const std::pair<int, const char*> names[] { { 0, "PROGRAM" }, { 1, "VOLUME" }, { 2, "OSC A FREQ" }, { 19, "FILTER CUTOFF" },
                                                { 20, "FILTER RESONANCE " }, { 58, "UNISON ASSIGN" }, { 59, "CC# 0" },
                                                { 186, "CC# 127" }, { 187, "AT# 0" }, { 314, "AT# 127" },
                                                { 315, "PITCHBEND" }, { 316, "CHANNELPRESS" } };

    for (auto [index, name] : names)
        EXPECT_EQ (parameters[index]->getName (100), name) << index;

    // Each parameter is cast to the framework's hosted type to read its VST3 id, which must be the
    // index as decimal text, e.g. "19" for FILTER CUTOFF.
    for (int index = 0; index < 317; ++index)
        EXPECT_EQ (dynamic_cast<juce::HostedAudioProcessorParameter*> (parameters[index])->getParameterID(), juce::String (index))
            << "VST3 parameter ids are the host indices";
}

TEST (RealHost, HostAutomationReachesTheCurrentProgram)
{
    HostedPlugin host;
    ASSERT_NE (host.instance, nullptr);
    auto& plugin = *host.instance;
    ASSERT_TRUE (plugin.enableAllBuses());
    plugin.prepareToPlay (48000.0, 512);

    // FILTER CUTOFF (record byte 17, range 0-120) to 60.
    auto* cutoff = plugin.getParameters()[19];
    cutoff->setValueNotifyingHost (0.5f);

    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    juce::MidiBuffer midi;
    plugin.processBlock (buffer, midi);
    plugin.releaseResources();

    EXPECT_EQ (cutoff->getCurrentValueAsText(), "60") << "the text is read from the plug-in's current program";
}
