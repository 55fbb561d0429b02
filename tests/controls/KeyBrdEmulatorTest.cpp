/*
 * Connects a KeyBrd panel to the emulator link and checks the MIDI that its key pad, pitch wheel
 * and modulation wheel send on the device's channel. Destroying the panel must end every sounding
 * note and return pitch bend to centre, even after the base note moved.
 */
#include <gtest/gtest.h>

#include "ControlEmulatorSupport.h"
#include "ControlMouse.h"
#include "controls/keyboard/KeyBrd.h"
#include "engine/files/PreferencesLayout.h"

// The keyboard panel playing the emulator.
namespace
{
using ControlEmulator::Bytes;

struct KeyBrdEmulatorTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE (link.isConnected());
        // Channel 7 appears as status nibble 6: 0x96, 0x86, 0xe6 and 0xb6.
        device().midiChannel = 7;
        device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, 48);
        device().setPreferenceByte (PreferencesLayout::keyboardVelocity, 80);
        keyboard = std::make_unique<KeyBrd> (&device());
        // Places the panel at scale 1 so that the pixel points below land on known keys and wheel
        // positions.
        keyboard->setScale (1.0f, 400, 1000, 172);
    }

    MidiCntrState& device()   { return link.device(); }

    std::vector<Bytes> sent()    { return ControlEmulator::sent (link); }

    InstrumentLink link;
    std::unique_ptr<KeyBrd> keyboard;
};
}

TEST_F (KeyBrdEmulatorTest, APlayedKeyArrivesAsNoteOnAndOffOnTheDeviceChannel)
{
    auto& overlay = keyboard->getKeyPad().getOverlay();
    // A press with no moves: note 48 + 5 = 53 starts at velocity 80, then ends with velocity 0 on
    // release.
    ControlMouse::drag (overlay, { 80, 120 }, {});          // F: key 5
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x96, 53, 80 }, { 0x86, 53, 0 } }));
}

TEST_F (KeyBrdEmulatorTest, TheWheelsArriveAsPitchBendAndController1)
{
    ControlMouse::drag (keyboard->getPitchWheel(), { 10, 50 }, { { 10, 40 } });
    ControlMouse::drag (keyboard->getModulationWheel(), { 10, 50 }, { { 10, 30 } });
    // Ten pixels up on the pitch wheel gives 74 * 128, sent as the 7-bit pair 0, 74. The release
    // sends the centre 0, 64. Twenty pixels up on the modulation wheel sends controller 1 at 20.
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0xe6, (74 * 128) & 0x7f, 74 }, { 0xe6, 0, 64 }, { 0xb6, 1, 20 } }));
}

TEST_F (KeyBrdEmulatorTest, DestroyingThePanelLeavesNoHangingNoteAndCentresPitchBend)
{
    auto& overlay = keyboard->getKeyPad().getOverlay();
    overlay.mouseDown (ControlMouse::at (overlay, { 80, 120 }));
    keyboard->getKeyPad().getKey (0).press (120);
    // Moving the base note while keys are down checks that teardown ends the notes actually
    // started, not notes recomputed from the new base.
    device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, 72);     // the octave moved meanwhile
    auto& pitch = keyboard->getPitchWheel();
    pitch.mouseDown (ControlMouse::at (pitch, { 10, 50 }));
    pitch.mouseDrag (ControlMouse::at (pitch, { 10, 20 }));

    keyboard.reset();
    const auto messages = sent();
    EXPECT_TRUE (ControlEmulator::hangingNotes (link.instrument()).empty());
    ASSERT_FALSE (messages.empty());
    // The pitch centre must be the last message, after the note-offs.
    EXPECT_EQ (messages.back(), (Bytes { 0xe6, 0, 64 }));
}
