/*
 * Runs a PianoPad against an InstrumentLink and checks the MIDI bytes that reach the emulated
 * instrument. A click goes to the pad's KeyOverlay, which hit-tests for a key and takes the
 * velocity from the preference or from the press height; each release sends a note-off. Pressing a
 * key object directly skips the hit-test. SetUp puts the device on channel 2, so note-ons start
 * 0x91 and note-offs 0x81 with velocity 0, and key 0 plays base note 48.
 */
#include <gtest/gtest.h>

#include "ControlEmulatorSupport.h"
#include "ControlMouse.h"
#include "controls/keyboard/OctaveKeyClass.h"
#include "controls/keyboard/PianoPad.h"
#include "engine/files/PreferencesLayout.h"

// Keys under the pointer, the notes they play and the note-off of each.
namespace
{
using ControlEmulator::Bytes;

struct PianoPadTest : ::testing::Test
{
    void SetUp() override
    {
        // Every test needs the emulated instrument connected before it sends anything.
        ASSERT_TRUE (link.isConnected());
        device().midiChannel = 2;
        device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, 48);
        device().setPreferenceByte (PreferencesLayout::keyboardVelocity, 100);
    }

    MidiCntrState& device()        { return link.device(); }
    KeyOverlay& overlay()          { return pad.getOverlay(); }

    // A whole click, press then release at one point, so each hit key yields a note-on followed by
    // its note-off.
    void pressAt (int x, int y)
    {
        overlay().mouseDown (ControlMouse::at (overlay(), { x, y }));
        overlay().mouseUp (ControlMouse::at (overlay(), { x, y }, {}));
    }

    std::vector<Bytes> sent()    { return ControlEmulator::sent (link); }

    InstrumentLink link;
    PianoPad pad { &link.device() };
};
}

TEST_F (PianoPadTest, LayoutAtScaleOne)
{
    pad.layout (1.0f);
    // The pad is 151 tall while the overlay and the white keys are 152. Key 1, the first black
    // key, is 16 wide at x 15; key 13 is an octave, 175 pixels, further on at 190; key 64 is the
    // last white key, at 925.
    EXPECT_EQ (pad.getBounds(), juce::Rectangle<int> (232, 20, 950, 151));
    EXPECT_EQ (pad.getKey (0).getLayout(), juce::Rectangle<int> (0, 0, 25, 152));
    EXPECT_EQ (pad.getKey (1).getLayout(), juce::Rectangle<int> (15, 0, 16, 100));
    EXPECT_EQ (pad.getKey (13).getLayout(), juce::Rectangle<int> (190, 0, 16, 100));
    EXPECT_EQ (pad.getKey (64).getLayout(), juce::Rectangle<int> (925, 0, 25, 152));
    // Key 2's hit edge is 33, past key 1's drawn right edge, so x 32 near the top still hits key
    // 1.
    EXPECT_EQ (pad.getKey (2).hitEdge, 33);
    EXPECT_EQ (overlay().getBounds(), juce::Rectangle<int> (0, 0, 950, 152));
}

TEST_F (PianoPadTest, HitTestingAtTheEdgePixels)
{
    struct Case { float scale; int x, y, key; };
    // Above y 100 (50 at scale 0.5) a black key takes its own area up to its hit edge; lower down
    // only white keys are hit. x -1 finds key 0 near the top but nothing lower down, and any x
    // past the right end finds key 64.
    const Case cases[] =
    {
        { 1.0f, 14, 10, 0 }, { 1.0f, 15, 10, 1 }, { 1.0f, 32, 10, 1 }, { 1.0f, 33, 10, 2 },
        { 1.0f, 61, 10, 3 }, { 1.0f, 62, 10, 4 }, { 1.0f, 74, 10, 4 }, { 1.0f, 75, 10, 5 },
        { 1.0f, 25, 99, 1 }, { 1.0f, 24, 100, 0 }, { 1.0f, 25, 100, 2 }, { 1.0f, 32, 151, 2 },
        { 1.0f, -1, 10, 0 }, { 1.0f, -1, 120, -1 }, { 1.0f, 949, 120, 64 }, { 1.0f, 2000, 10, 64 },
        { 0.5f, 6, 10, 0 }, { 0.5f, 7, 10, 1 }, { 0.5f, 15, 10, 1 }, { 0.5f, 16, 10, 2 },
        { 0.5f, 11, 49, 1 }, { 0.5f, 11, 50, 0 }, { 0.5f, 12, 50, 2 },
    };

    for (const auto& c : cases)
    {
        pad.layout (c.scale);
        EXPECT_EQ (overlay().keyAt (c.x, c.y), c.key) << c.x << "," << c.y << " at scale " << c.scale;
    }
}

TEST_F (PianoPadTest, EveryKeyPlaysThePreferenceVelocityAbove5)
{
    pad.layout (1.0f);
    // Both the bottom of key 0 and the top of black key 1 play at the preference velocity of 100.
    pressAt (5, 140);
    pressAt (20, 3);
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x91, 48, 100 }, { 0x81, 48, 0 }, { 0x91, 49, 100 }, { 0x81, 49, 0 } }));
}

TEST_F (PianoPadTest, VelocityFromYWhenThePreferenceIsAtMost5)
{
    device().setPreferenceByte (PreferencesLayout::keyboardVelocity, 0);
    pad.layout (1.0f);
    // Traced with velocityFromY: y 60 → 10 and y 152 → 127. y 153 gives -1, so that press sends
    // nothing, which is why five presses yield four pairs. Black key 1 at y 50 → 63, and y 2 → 5.
    pressAt (5, 60);
    pressAt (5, 152);
    pressAt (5, 153);
    pressAt (20, 50);
    pressAt (5, 2);
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x91, 48, 10 }, { 0x81, 48, 0 }, { 0x91, 48, 127 }, { 0x81, 48, 0 },
                                             { 0x91, 49, 63 }, { 0x81, 49, 0 }, { 0x91, 48, 5 }, { 0x81, 48, 0 } }));
}

// The thresholds scale with the keyboard: the same place on a key plays the
// same velocity at every scale.
TEST_F (PianoPadTest, VelocityFromYFollowsTheKeyboardsScale)
{
    struct Case { float scale; int x, y, velocity; };
    // Height is measured back at scale 1, so at scale 0.5 a y of 30 acts as 60 and gives 10.
    const Case cases[] =
    {
        { 0.5f,  2, 30,  10 },    // as y 60 at scale 1
        { 0.5f,  2, 75,  124 },   // the bottom row of a white key
        { 0.5f, 10, 25,  63 },    // black key, as y 50
        { 0.7f,  2, 105, 124 },
        { 0.7f,  2, 42,  10 },
        { 0.38f, 2, 56,  120 },
        { 0.38f, 2, 30,  33 },
    };

    device().setPreferenceByte (PreferencesLayout::keyboardVelocity, 0);

    for (const auto& c : cases)
    {
        pad.layout (c.scale);
        // Reading out earlier output and clearing the instrument's record keeps messages.front()
        // on this case's note-on.
        sent();
        link.instrument().clearReceived();
        pressAt (c.x, c.y);
        const auto messages = sent();
        ASSERT_FALSE (messages.empty()) << c.scale << " y " << c.y;
        EXPECT_EQ ((int) messages.front()[2], c.velocity) << c.scale << " y " << c.y;
    }
}

TEST_F (PianoPadTest, KeysAboveNote127PlayNothing)
{
    device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, 72);
    // With base 72, key 55 is note 127; key 56 would be 128, so it stays unpressed and sends
    // nothing.
    pad.getKey (55).press (120);
    pad.getKey (56).press (120);
    pad.getKey (64).press (120);
    EXPECT_TRUE (pad.getKey (55).isPressed());
    EXPECT_FALSE (pad.getKey (56).isPressed());
    pad.releaseAllKeys();
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x91, 127, 100 }, { 0x81, 127, 0 } }));
}

// The computer keys may take the base above 72 (Shift+P up to 120); the keys on
// screen stay on the highest window the octave chooser shows, from note 72.
TEST_F (PianoPadTest, KeysOnScreenPlayTheWindowTheOctaveChooserShows)
{
    OctaveKeyClass chooser (&device());

    for (int base : { 84, 120 })
    {
        device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, base);
        // The preference holds 84 or 120, but the chooser shows 72, and the screen keys play from
        // that: key 0 → 72, key 8 → 80, key 55 → 127.
        chooser.setBaseNote (base);
        EXPECT_EQ (chooser.getBaseNote(), 72);

        for (int key : { 0, 8, 55, 56 })
            pad.getKey (key).press (120);

        pad.releaseAllKeys();
        // Note-ons come in press order and releaseAllKeys sends the note-offs in the same order;
        // key 56 stays silent.
        EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x91, 72, 100 }, { 0x91, 80, 100 }, { 0x91, 127, 100 },
                                                 { 0x81, 72, 0 }, { 0x81, 80, 0 }, { 0x81, 127, 0 } })) << base;
        // Cleared so the second base value is compared on its own messages.
        link.instrument().clearReceived();
    }
}

TEST_F (PianoPadTest, DraggingAcrossThreeKeysPlaysEachReleasingThePreviousFirst)
{
    pad.layout (1.0f);
    // At y 120 only white keys are hit, so the drag crosses keys 0, 2 and 4 (notes 48, 50, 52).
    // Each note-off precedes the next note-on, and moves within a key, such as 5 → 6, send
    // nothing.
    ControlMouse::drag (overlay(), { 5, 120 }, { { 6, 120 }, { 30, 120 }, { 31, 120 }, { 55, 120 }, { 56, 120 } });
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x91, 48, 100 }, { 0x81, 48, 0 }, { 0x91, 50, 100 }, { 0x81, 50, 0 },
                                             { 0x91, 52, 100 }, { 0x81, 52, 0 } }));
}

TEST_F (PianoPadTest, AKeyReleasedAfterAnOctaveOrChannelChangeEndsItsOwnNote)
{
    pad.getKey (0).press (120);
    device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, 60);
    device().midiChannel = 5;
    pad.getKey (0).release();
    // The release sends 0x81 48: the note and channel in force at the press, not base 60 on
    // channel 5.
    EXPECT_EQ (sent(), (std::vector<Bytes> { { 0x91, 48, 100 }, { 0x81, 48, 0 } }));
}
