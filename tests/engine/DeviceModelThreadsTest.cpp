#include <gtest/gtest.h>
#include "tests/support/InstrumentLink.h"

#include <thread>

// The MIDI input thread and the audio thread in the device model at once: notes
// from the instrument are kept for the host while the audio thread takes them,
// and both threads select programs. Run under ThreadSanitizer in CI as well.
namespace
{
using Bytes = std::vector<juce::uint8>;

// Every program differs from every other: byte 0 is its group, the rest its number.
ByteArray distinctProgram (int group, int program)
{
    ByteArray record (128, (juce::uint8) program);
    record[0] = (juce::uint8) group;
    return record;
}

struct NoteOn
{
    int note, velocity;
    bool operator== (const NoteOn& o) const   { return note == o.note && velocity == o.velocity; }
};

NoteOn noteOnNumber (int i)
{
    return { i % 128, 1 + i % 127 };
}
}

TEST (DeviceModelThreads, InputAndAudioThreadsMeetInTheDeviceModel)
{
    InstrumentLink link (InstrumentLink::Owner::processor);
    ASSERT_TRUE (link.isConnected());
    auto& processor = *link.getProcessor();
    auto& device = link.device();
    device.latencyMode = 100;

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
        for (int p = 0; p < ProgramRecord::programsPerGroup; ++p)
            device.getGroup (g)->setProgram (p, distinctProgram (g, p));

    constexpr int blockSize = 256;
    processor.setPlayConfigDetails (2, 2, 48000.0, blockSize);
    processor.prepareToPlay (48000.0, blockSize);

    constexpr int notesToSend = 3000;
    const auto input = link.instrument().getDeviceName();
    std::atomic<bool> inputDone { false };
    std::atomic<int> undelivered { 0 };

    // The instrument's MIDI input thread: notes, with a bank select and a
    // program change after every 25th.
    std::thread midiInput ([&]
    {
        for (int i = 0; i < notesToSend; ++i)
        {
            const auto n = noteOnNumber (i);

            if (! link.virtualDevices().pushMessage (input, juce::MidiMessage::noteOn (1, n.note, (juce::uint8) n.velocity)))
                ++undelivered;

            if (i % 25 == 0)
            {
                link.virtualDevices().pushMessage (input, juce::MidiMessage::controllerEvent (1, 32, (i / 25) % 10));
                link.virtualDevices().pushMessage (input, juce::MidiMessage::programChange (1, (i / 25) % 40));
            }

            if (i % 64 == 0)
                std::this_thread::yield();
        }

        inputDone = true;
    });

    // The audio thread: the host selects programs too, and every block takes
    // the notes that came in.
    std::vector<NoteOn> taken;
    juce::AudioBuffer<float> audio (2, blockSize);

    for (int block = 0; ; ++block)
    {
        const bool lastBlock = inputDone.load();
        juce::MidiBuffer midi;

        if (block % 3 == 0)
        {
            midi.addEvent (juce::MidiMessage::controllerEvent (1, 32, block % 10), 0);
            midi.addEvent (juce::MidiMessage::programChange (1, (block * 7) % 40), 1);
        }

        audio.clear();
        processor.processBlock (audio, midi);

        for (const auto metadata : midi)
        {
            const auto m = metadata.getMessage();

            if (m.isNoteOn())
                taken.push_back ({ m.getNoteNumber(), m.getVelocity() });
        }

        if (lastBlock)
            break;
    }

    midiInput.join();

    ASSERT_EQ (undelivered.load(), 0);
    std::vector<NoteOn> sent;

    for (int i = 0; i < notesToSend; ++i)
        sent.push_back (noteOnNumber (i));

    EXPECT_EQ (taken.size(), sent.size());
    EXPECT_TRUE (taken == sent) << "every note reaches the host once, in the order played";

    // Whichever selection came last, the edit buffer is one whole program.
    const auto editBuffer = device.programGroup->getEditBuffer();
    ASSERT_EQ (editBuffer.size(), 128u);
    EXPECT_LT (editBuffer[0], ProgramRecord::numGroups);
    EXPECT_LT (editBuffer[1], ProgramRecord::programsPerGroup);
    EXPECT_EQ (editBuffer, distinctProgram (editBuffer[0], editBuffer[1]));

    // Once both threads are quiet, a selection from either side takes effect whole.
    link.virtualDevices().pushMessage (input, juce::MidiMessage::controllerEvent (1, 32, 4));
    link.virtualDevices().pushMessage (input, juce::MidiMessage::programChange (1, 17));
    EXPECT_EQ (device.currentGroup.load() * 40 + device.currentProgram.load(), 4 * 40 + 17);
    EXPECT_EQ (device.programGroup->getEditBuffer(), distinctProgram (4, 17));

    juce::MidiBuffer host;
    host.addEvent (juce::MidiMessage::controllerEvent (1, 32, 6), 0);
    host.addEvent (juce::MidiMessage::programChange (1, 2), 1);
    audio.clear();
    processor.processBlock (audio, host);
    EXPECT_EQ (device.currentGroup.load() * 40 + device.currentProgram.load(), 6 * 40 + 2);
    EXPECT_EQ (device.programGroup->getEditBuffer(), distinctProgram (6, 2));
}
