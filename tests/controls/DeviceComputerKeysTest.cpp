/*
 * Tests the device model's computer-key player in two ways: free tests drive a bare MidiCntrState
 * through prepare, and the fixture tests play into a connected InstrumentLink and read back the
 * MIDI the emulator received. handleComputerKey takes typed characters, while the
 * isComputerKeyDown callback reports which upper-case key codes are still down.
 * releaseComputerKeys later ends the notes of keys that are no longer down. Every case calls
 * prepare first, because it switches computer keys on and sets the base note, the velocity and the
 * held-key callback.
 */
#include <gtest/gtest.h>

#include "ControlEmulatorSupport.h"
#include "engine/files/PreferencesLayout.h"
#include "tests/support/MessageLoop.h"

// The device model's computer-key player: notes, octave and velocity steps,
// status texts, and the note-off of every note it started.
namespace
{
using ControlEmulator::Bytes;

// Writes the three preference bytes the player reads and sets the key-down test to look in held.
// The lambda keeps a reference to held, so the set must stay alive while the device can ask about
// keys.
void prepare (MidiCntrState& device, std::set<int>& held, int base, int velocity)
{
    device.setPreferenceByte (PreferencesLayout::computerKeysEnabled, 1);
    device.setPreferenceByte (PreferencesLayout::keyboardBaseNote, base);
    device.setPreferenceByte (PreferencesLayout::keyboardVelocity, velocity);
    // The tests fill held with 'Z' or 'X' while typing 'z' or 'x', so the device asks with
    // upper-case key codes.
    device.isComputerKeyDown = [&held] (int keyCode) { return held.count (keyCode) > 0; };
}

// Both helpers read back the bytes that the octave and velocity steps rewrite.
int base (MidiCntrState& device)       { return device.getPreferenceByte (PreferencesLayout::keyboardBaseNote); }
int velocity (MidiCntrState& device)   { return device.getPreferenceByte (PreferencesLayout::keyboardVelocity); }

struct DeviceComputerKeysTest : ::testing::Test
{
    void SetUp() override
    {
        // Midi channel 1 shows up as status 0x90 in the expected bytes, so the device's channel is
        // 1-based and the status nibble is channel minus one.
        ASSERT_TRUE (link.isConnected());
        link.device().midiChannel = 1;
        prepare (link.device(), held, 48, 100);
    }

    // Returns every message received so far, not only the new ones: after three messages a later
    // check counts four in all.
    std::vector<Bytes> sent()    { return ControlEmulator::sent (link); }

    InstrumentLink link;
    std::set<int> held;
};
}

//==============================================================================
TEST (DeviceComputerKeys, EachKeyPlaysItsSemitoneAtEveryOctave)
{
    // The index into this string is the semitone above the base note, from z for 0 to m for 11.
    const juce::String keys = "zsxdcvgbhnjm";

    MidiCntrState device;
    std::set<int> held;

    // Bases 116 and 120 reach the top: 116 + 11 = 127 still plays, but from 120 only semitones up
    // to 7 fit, so keys v and above return true yet start no note.
    for (const auto baseNote : { 0, 36, 48, 116, 120 })
    {
        prepare (device, held, baseNote, 90);

        for (int semitone = 0; semitone < 12; ++semitone)
        {
            // Clears the 128 note slots so that the count below sees only the note from this key.
            device.computerKeyNotes.fill (0);
            const auto note = baseNote + semitone;
            SCOPED_TRACE (juce::String::charToString (keys[semitone]) + " at " + juce::String (baseNote));

            EXPECT_TRUE (device.handleComputerKey (keys[semitone]));
            const auto expectedHeld = note <= 127;
            ASSERT_EQ (std::count_if (device.computerKeyNotes.begin(), device.computerKeyNotes.end(), [] (auto f) { return f != 0; }),
                       expectedHeld ? 1 : 0);

            if (expectedHeld)
            {
                EXPECT_NE (device.computerKeyNotes[(size_t) note], 0);
                EXPECT_EQ (device.statusText, "Play Chn: 1 Key: " + keyNoteName (note) + " Vel: 90");
            }
        }
    }
}

TEST (DeviceComputerKeys, NoteNamesAndOtherCharacters)
{
    // The octave is note / 12 and the name is taken from note % 12: 127 gives octave 10 and step
    // 7, which is G10.
    EXPECT_EQ (keyNoteName (60), "C5");
    EXPECT_EQ (keyNoteName (48), "C4");
    EXPECT_EQ (keyNoteName (0), "C0");
    EXPECT_EQ (keyNoteName (127), "G10");
    EXPECT_EQ (keyNoteName (61), "C#5");

    MidiCntrState device;
    for (const auto ch : { 'a', 'Z', 'q', '@', ' ' })
        EXPECT_FALSE (device.handleComputerKey (ch)) << ch;
}

TEST (DeviceComputerKeys, OctaveStepsStayInsideTheRange)
{
    struct Case { int from; char key; int to; juce::String text; };
    // The text is base / 12 - 2, so 120 shows "Octave 8" and 0 shows "Octave -2". An up step that
    // would pass 127 leaves the base unchanged (120 stays 120), and a down step stops at 0 (5
    // becomes 0).
    const Case cases[] =
    {
        { 108, 'p', 120, "Octave 8" }, { 120, 'p', 120, "Octave 8" }, { 114, 'p', 126, "Octave 8" },
        { 48, 'o', 36, "Octave 1" }, { 0, 'o', 0, "Octave -2" },
        { 5, 'o', 0, "Octave -2" },          // never below 0
        { 200, 'o', 115, "Octave 7" },       // a saved byte out of range is read as 127
    };

    for (const auto& c : cases)
    {
        MidiCntrState device;
        std::set<int> held;
        prepare (device, held, c.from, 100);
        // Drains earlier state codes so that only the code of this single step is compared.
        device.takeStateCodes();
        EXPECT_TRUE (device.handleComputerKey (c.key));
        EXPECT_EQ (base (device), c.to) << c.from << c.key;
        EXPECT_EQ (device.statusText, c.text);
        EXPECT_EQ (device.takeStateCodes(), std::vector<int> { StateCode::OctaveIndicatorChanged });
    }
}

TEST (DeviceComputerKeys, VelocityStepsNeverReachZero)
{
    struct Case { int from; char key; int to; };
    // Steps are 5. Going down from 5 gives 1 instead of 0, while from 3 the value stays. Going up,
    // 122 + 5 = 127 is refused and 121 reaches 126.
    const Case cases[] = { { 100, 'u', 95 }, { 3, 'u', 3 }, { 5, 'u', 1 }, { 7, 'u', 2 }, { 121, 'i', 126 }, { 122, 'i', 122 } };

    for (const auto& c : cases)
    {
        MidiCntrState device;
        std::set<int> held;
        prepare (device, held, 48, c.from);
        device.takeStateCodes();
        EXPECT_TRUE (device.handleComputerKey (c.key));
        EXPECT_EQ (velocity (device), c.to) << c.from << c.key;
        EXPECT_EQ (device.statusText, "Note Velocity: " + juce::String (c.to));
        EXPECT_EQ (device.takeStateCodes(), std::vector<int> { StateCode::VelocityIndicatorChanged });
    }
}

//==============================================================================
TEST_F (DeviceComputerKeysTest, PlayedKeysArriveAndReleasingEndsOneNoteAtATime)
{
    auto& device = link.device();
    held = { 'Z', 'X' };
    // The argument is the semitone above the base note 48, so 0 and 2 send notes 48 and 50.
    EXPECT_TRUE (device.playComputerKeyNote (0));
    EXPECT_TRUE (device.playComputerKeyNote (2));
    EXPECT_FALSE (device.playComputerKeyNote (0));      // already sounding
    EXPECT_FALSE (device.releaseComputerKeys());        // both still down

    held.clear();
    // Each call ends at most one note. This one ends 48 and sends note-off velocity 0 on the same
    // channel, and the next call ends 50.
    EXPECT_TRUE (device.releaseComputerKeys());
    EXPECT_EQ (device.statusText, "");
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x90, 48, 100 }, { 0x90, 50, 100 }, { 0x80, 48, 0 } }));

    EXPECT_TRUE (device.releaseComputerKeys());
    EXPECT_FALSE (device.releaseComputerKeys());
    EXPECT_EQ (sent().size(), 4u);
    EXPECT_TRUE (ControlEmulator::hangingNotes (link.instrument()).empty());
}

TEST_F (DeviceComputerKeysTest, AKeyReleasedAfterTheOctaveMovedEndsItsOwnNote)
{
    auto& device = link.device();
    held = { 'Z' };
    // Z starts 48, p moves the base to 60, and the second z, with Z still held, starts 60. Both
    // notes must end, and afterwards every slot is zero again.
    device.handleComputerKey ('z');
    device.handleComputerKey ('p');
    device.handleComputerKey ('z');                     // the repeat plays Z in the new octave
    held.clear();
    EXPECT_TRUE (device.releaseComputerKeys());
    EXPECT_TRUE (device.releaseComputerKeys());
    EXPECT_FALSE (device.releaseComputerKeys());

    EXPECT_EQ (sent().size(), 4u);
    EXPECT_TRUE (ControlEmulator::hangingNotes (link.instrument()).empty());
    EXPECT_EQ (std::count (device.computerKeyNotes.begin(), device.computerKeyNotes.end(), 0), 128);
}

TEST_F (DeviceComputerKeysTest, ANoteOnNeverCarriesVelocityZero)
{
    auto& device = link.device();
    // A stored velocity of 0 is sent and shown as 1, while 3 is passed on unchanged.
    device.setPreferenceByte (PreferencesLayout::keyboardVelocity, 0);
    held = { 'Z' };
    device.handleComputerKey ('z');
    EXPECT_EQ (device.statusText, "Play Chn: 1 Key: C4 Vel: 1");

    device.setPreferenceByte (PreferencesLayout::keyboardVelocity, 3);
    device.handleComputerKey ('s');
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x90, 48, 1 }, { 0x90, 49, 3 } }));
}

TEST_F (DeviceComputerKeysTest, NothingIsReleasedWhileComputerKeysAreOff)
{
    auto& device = link.device();
    device.handleComputerKey ('z');
    device.setPreferenceByte (PreferencesLayout::computerKeysEnabled, 0);
    // With computer keys off the release does nothing, so the note from z is still pending when
    // the keys come back on.
    EXPECT_FALSE (device.releaseComputerKeys());
    device.setPreferenceByte (PreferencesLayout::computerKeysEnabled, 1);
    EXPECT_TRUE (device.releaseComputerKeys());
}

// The device model ends the notes of held keys when it shuts down, on the
// channel each started on.
TEST_F (DeviceComputerKeysTest, ShutdownEndsEveryHeldNoteOnItsChannel)
{
    held = { 'Z', 'X' };
    ASSERT_TRUE (link.device().handleComputerKey ('z'));
    // Changing the channel between notes sends the second note on 0x93. Each note-off then has to
    // use the channel its note started on.
    link.device().midiChannel = 4;
    ASSERT_TRUE (link.device().handleComputerKey ('x'));
    ASSERT_EQ (sent(), (std::vector<Bytes> { { 0x90, 48, 100 }, { 0x93, 50, 100 } }));

    link.destroyDeviceModel();

    // Ending the notes at shutdown can reach the instrument later, so the test runs the message
    // loop for up to 2000 ms until no note hangs.
    EXPECT_TRUE (MessageLoop::runUntil ([this] { return ControlEmulator::hangingNotes (link.instrument()).empty(); }, 2000));
    EXPECT_EQ (ControlEmulator::channelMessages (link.instrument()),
               (std::vector<Bytes> { { 0x90, 48, 100 }, { 0x93, 50, 100 }, { 0x80, 48, 0 }, { 0x83, 50, 0 } }));
}

// A key released after the channel changed ends its note on the old channel.
TEST_F (DeviceComputerKeysTest, AReleasedKeyEndsItsNoteOnTheChannelItStartedOn)
{
    held = { 'Z' };
    ASSERT_TRUE (link.device().handleComputerKey ('z'));
    link.device().midiChannel = 9;
    held.clear();
    // The note-off goes out as 0x80 (channel 1) even though midiChannel is now 9.
    ASSERT_TRUE (link.device().releaseComputerKeys());

    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x90, 48, 100 }, { 0x80, 48, 0 } }));
}
