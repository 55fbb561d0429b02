/*
 * Drives the processor through normal and bypassed blocks against a linked instrument and checks
 * what each side receives. The fixture prepares at 48 kHz with 512-sample blocks, puts all host
 * MIDI of a block at sample 0, and moves the play head on after every block. sentAfterBlocks waits
 * for queued messages before reading what reached the instrument, so each check first plays blocks
 * and then drains.
 */
#include "ChannelMessagesTestSupport.h"
#include "support/TestPlayHead.h"

// The host's bypass: nothing reaches the host's MIDI output or the instrument,
// and entering it leaves the instrument stopped with no note hanging.
namespace
{
using juce::MidiMessage;

constexpr double bypassRate = 48000.0;
constexpr int bypassBlockSize = 512;

const Bytes stop { 0xfc };
const Bytes continueMessage { 0xfb };

// A note-off as the instrument receives it: status 0x80 plus the zero-based channel, then the
// note, then velocity 0.
Bytes noteOff (int channel, int note)   { return { (juce::uint8) (0x80 + channel - 1), (juce::uint8) note, 0 }; }

bool isClock (const Bytes& m)           { return m == Bytes { 0xf8 }; }

// Drops timing clocks (0xf8), which may be interleaved with transport messages, so a test can
// compare only the rest.
std::vector<Bytes> withoutClocks (std::vector<Bytes> messages)
{
    messages.erase (std::remove_if (messages.begin(), messages.end(), isClock), messages.end());
    return messages;
}

struct Bypass : LinkedProcessorTest
{
    Bypass()
    {
        processor.setPlayConfigDetails (2, 2, bypassRate, bypassBlockSize);
        processor.prepareToPlay (bypassRate, bypassBlockSize);
        processor.setPlayHead (&playHead);
    }

    ~Bypass() override
    {
        // processor belongs to the base class and outlives playHead, which is destroyed first;
        // detaching here keeps the processor from holding a pointer to it.
        processor.setPlayHead (nullptr);
    }

    juce::MidiBuffer block (const std::vector<MidiMessage>& hostMidi, bool bypassed)
    {
        juce::MidiBuffer midi;

        for (const auto& m : hostMidi)
            midi.addEvent (m, 0);

        audio.clear();

        if (bypassed)
            processor.processBlockBypassed (audio, midi);
        else
            processor.processBlock (audio, midi);

        // The position moves on by one block after every call, bypassed or not, as a host's
        // transport would.
        playHead.advance (bypassBlockSize, bypassRate);
        return midi;
    }

    // What reached the instrument, once every message due within a block has gone.
    std::vector<Bytes> sentAfterBlocks()
    {
        // Gives the messages due within the last block time to reach the instrument before they
        // are read.
        juce::Thread::sleep (30);
        return sent();
    }

    TestPlayHead playHead;
    juce::AudioBuffer<float> audio { 2, bypassBlockSize };
};
}

TEST_F (Bypass, EnteringLeavesTheInstrumentStoppedWithoutHangingNotes)
{
    struct Case
    {
        const char* name;
        bool playing, clockOn, thru;
        std::vector<MidiMessage> before;
        std::vector<Bytes> onEntering;
    };

    // On entering, stop is expected only while playing with clock output on, plus a note-off for
    // each note that was forwarded and is still held. A released note gets none, and neither does
    // a note never forwarded because thru is off.
    const Case cases[] {
        { "playing, a held note", true, true, true,
          { MidiMessage::noteOn (1, 60, (juce::uint8) 100) }, { stop, noteOff (1, 60) } },
        { "playing, the note released", true, true, true,
          { MidiMessage::noteOn (1, 60, (juce::uint8) 100), MidiMessage::noteOff (1, 60) }, { stop } },
        { "released by a note-on of velocity 0", false, true, true,
          { MidiMessage::noteOn (1, 60, (juce::uint8) 100), MidiMessage::noteOn (1, 60, (juce::uint8) 0) }, {} },
        { "stopped, notes on two channels", false, true, true,
          { MidiMessage::noteOn (1, 60, (juce::uint8) 90), MidiMessage::noteOn (3, 60, (juce::uint8) 90),
            MidiMessage::noteOn (1, 62, (juce::uint8) 90) },
          { noteOff (1, 60), noteOff (3, 60), noteOff (1, 62) } },
        { "playing with clock output off", true, false, true, {}, {} },
        { "thru off: nothing was forwarded", true, true, false,
          { MidiMessage::noteOn (1, 60, (juce::uint8) 100) }, { stop } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        model().clockOutputEnabled = c.clockOn;
        model().hostToDeviceThru = c.thru;
        playHead.playing = c.playing;

        // Two normal blocks set the state up, and draining then clears what they sent, so only
        // what entering bypass sends is compared.
        block (c.before, false);
        block ({}, false);
        sentAfterBlocks();

        const std::vector<MidiMessage> hostMidi { MidiMessage::noteOn (1, 64, (juce::uint8) 80),
                                                  MidiMessage::controllerEvent (1, 7, 90),
                                                  MidiMessage::noteOff (1, 60) };
        // Host notes, a controller and a note-off arrive during both bypassed blocks; none may
        // reach the host output, and, per the check below, none may reach the instrument.
        EXPECT_TRUE (block (hostMidi, true).isEmpty());
        EXPECT_TRUE (block (hostMidi, true).isEmpty());
        EXPECT_EQ (sentAfterBlocks(), c.onEntering);

        // Back from bypass, stopped, for the next case.
        playHead.playing = false;
        // Stopping and one normal block end the bypass, and draining gives the next case a clean
        // start.
        block ({}, false);
        sentAfterBlocks();
    }
}

TEST_F (Bypass, NothingReachesTheHostOutput)
{
    receiveFromInstrument (model(), MidiMessage::noteOn (1, 48, (juce::uint8) 70));
    EXPECT_TRUE (block ({ MidiMessage::noteOn (1, 60, (juce::uint8) 100) }, true).isEmpty());

    receiveFromInstrument (model(), MidiMessage::noteOff (1, 48));
    EXPECT_TRUE (block ({}, true).isEmpty());
    // Instrument notes received while bypassed are dropped, not held for the first normal block.
    EXPECT_TRUE (block ({}, false).isEmpty()) << "notes of the bypassed time are not delivered late";
    EXPECT_EQ (model().currentProgram.load(), 0);

    block ({ MidiMessage::programChange (1, 5) }, true);
    EXPECT_EQ (model().currentProgram.load(), 0) << "host MIDI is not acted on either";
}

TEST_F (Bypass, PlayingOnAfterBypassResumesWithSongPositionAndContinue)
{
    model().clockOutputEnabled = true;
    playHead.playing = true;
    block ({}, false);
    block ({}, false);
    sentAfterBlocks();

    block ({}, true);
    EXPECT_EQ (sentAfterBlocks(), (std::vector<Bytes> { stop }));

    // 8 quarter notes are 32 sixteenths, so the song position pointer is 0xf2 with low seven bits
    // 32 and high seven bits 0, followed by continue.
    playHead.ppq = 8.0;
    block ({}, false);
    const auto resumed = withoutClocks (sentAfterBlocks());
    EXPECT_EQ (resumed, (std::vector<Bytes> { { 0xf2, 32, 0 }, continueMessage }));
}
