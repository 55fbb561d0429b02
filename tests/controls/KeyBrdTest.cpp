/*
 * Tests the KeyBrd panel on a bare MidiCntrState, with no emulator link, so the status shows
 * "OFF-LINE". It checks the panel and its parts at each scale, the grip and key strip that drag
 * the panel up and down between limits, the velocity bar writing its preference, and the velocity
 * caption fitting left of the pitch wheel. Panel moves are reported through the ChangeBroadcaster
 * only after the mouse is released, and reach the listener through the message loop.
 */
#include <gtest/gtest.h>

#include "ControlEmulatorSupport.h"
#include "ControlMouse.h"
#include "controls/keyboard/KeyBrd.h"
#include "engine/files/PreferencesLayout.h"
#include "support/MessageLoop.h"

// The keyboard panel: placement at each scale, the grip, and the end of every
// note when the panel goes away.
namespace
{
using ControlEmulator::Bytes;

// Counts change broadcasts from the panel. The tests wait on the message loop before reading the
// count.
struct KeyboardChanges : juce::ChangeListener
{
    void changeListenerCallback (juce::ChangeBroadcaster*) override   { ++count; }
    int count = 0;
};

struct KeyBrdTest : ::testing::Test
{
    KeyBrdTest()
    {
        device.setPreferenceByte (PreferencesLayout::keyboardBaseNote, 36);
        device.setPreferenceByte (PreferencesLayout::keyboardVelocity, 90);
        keyboard = std::make_unique<KeyBrd> (&device);
        keyboard->addChangeListener (&changes);
    }

    // The destructor body runs before any member is destroyed, so the listener leaves while the
    // panel and changes still exist. Without it, changes would be destroyed before the panel that
    // still lists it.
    ~KeyBrdTest() override
    {
        keyboard->removeChangeListener (&changes);
    }

    MidiCntrState device;
    std::unique_ptr<KeyBrd> keyboard;
    KeyboardChanges changes;
};
}

TEST_F (KeyBrdTest, ConstructionTakesThePreferences)
{
    EXPECT_EQ (keyboard->getVelocityBar().getValue(), 90);
    EXPECT_EQ (keyboard->getOctaveChooser().getBaseNote(), 36);
    EXPECT_EQ (keyboard->getPitchWheel().getValue(), 64);
    EXPECT_EQ (keyboard->getModulationWheel().getValue(), 0);
    EXPECT_EQ (keyboard->getStatusText(), "OFF-LINE");
    EXPECT_EQ (keyboard->getKeyStrip().getContextId(), 0);
    // The key strip keeps these bounds at scale 0.5 too, so its size does not follow the scale.
    EXPECT_EQ (keyboard->getKeyStrip().getBounds(), juce::Rectangle<int> (400, 4, 200, 12));
}

TEST_F (KeyBrdTest, PlacingAtEachScale)
{
    keyboard->setScale (1.0f, 500, 1000, 172);
    EXPECT_EQ (keyboard->getBounds(), juce::Rectangle<int> (0, 500, 1000, 172));
    EXPECT_EQ (keyboard->getVelocityBar().getBounds(), juce::Rectangle<int> (35, 38, 120, 70));
    EXPECT_EQ (keyboard->getKeyPad().getBounds(), juce::Rectangle<int> (232, 20, 950, 151));
    EXPECT_EQ (keyboard->getPitchWheel().getBounds(), juce::Rectangle<int> (110, 45, 31, 112));
    EXPECT_EQ (keyboard->getModulationWheel().getBounds(), juce::Rectangle<int> (170, 45, 31, 112));
    EXPECT_EQ (keyboard->getOctaveChooser().getBounds(), juce::Rectangle<int> (38, 25, 188, 11));

    // The arguments are scale, top y, and the width and height at scale 1: 0.5 of 1000 x 172 gives
    // 500 x 86.
    keyboard->setScale (0.5f, 300, 1000, 172);
    EXPECT_EQ (keyboard->getBounds(), juce::Rectangle<int> (0, 300, 500, 86));
    EXPECT_EQ (keyboard->getKeyPad().getBounds(), juce::Rectangle<int> (116, 10, 456, 75));
    EXPECT_EQ (keyboard->getPitchWheel().getBounds(), juce::Rectangle<int> (55, 22, 15, 56));
    EXPECT_DOUBLE_EQ (keyboard->getOctaveChooser().getScale(), 0.35);
    EXPECT_EQ (keyboard->getKeyStrip().getBounds(), juce::Rectangle<int> (400, 4, 200, 12));

    // A scale of 1.5 widens the panel to 1500 but leaves the height at 86 and the scale at 0.5.
    keyboard->setScale (1.5f, 300, 1000, 172);          // wider, the scale stays
    EXPECT_EQ (keyboard->getBounds(), juce::Rectangle<int> (0, 300, 1500, 86));
    EXPECT_FLOAT_EQ (keyboard->getScale(), 0.5f);
}

TEST_F (KeyBrdTest, TheGripMovesThePanelBetweenItsLimits)
{
    keyboard->setScale (1.0f, 300, 1000, 172);           // saved editor height: 644 by default

    struct Case { int pressY, dragY, expectedY; };
    // Each drag moves the panel by the pointer's offset (40 px gives 340) and clamps it to 24 at
    // the top and 662 at the bottom. A press at y 19 still takes the grip, while y 20 does not
    // (see the next test).
    const Case cases[] = { { 5, 45, 340 }, { 5, -1000, 24 }, { 5, 5000, 662 }, { 19, 20, 301 } };

    for (const auto& c : cases)
    {
        keyboard->setTopLeftPosition (0, 300);
        keyboard->mouseDown (ControlMouse::at (*keyboard, { 100, c.pressY }));
        keyboard->mouseDrag (ControlMouse::at (*keyboard, { 100, c.dragY }));
        EXPECT_EQ (keyboard->getY(), c.expectedY) << c.dragY;
        keyboard->mouseUp (ControlMouse::at (*keyboard, { 100, c.dragY }, {}));
    }

    // The change notice is sent asynchronously, so the test runs the loop until it arrives.
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return changes.count > 0; }));
}

TEST_F (KeyBrdTest, APressBelowTheGripOrADragAtTheRightEdgeMovesNothing)
{
    keyboard->setScale (1.0f, 300, 1000, 172);
    // y 20 is below the grip, so no drag starts.
    keyboard->mouseDown (ControlMouse::at (*keyboard, { 100, 20 }));
    keyboard->mouseDrag (ControlMouse::at (*keyboard, { 100, 80 }));
    EXPECT_EQ (keyboard->getY(), 300);
    EXPECT_FALSE (keyboard->isDragging());

    keyboard->mouseDown (ControlMouse::at (*keyboard, { 100, 5 }));
    // Once the drag has reached x 941, the later drag back to x 100 moves nothing either, and the
    // release sends no notice.
    keyboard->mouseDrag (ControlMouse::at (*keyboard, { 941, 80 }));
    keyboard->mouseDrag (ControlMouse::at (*keyboard, { 100, 80 }));
    EXPECT_EQ (keyboard->getY(), 300);
    keyboard->mouseUp (ControlMouse::at (*keyboard, { 100, 80 }, {}));
    MessageLoop::runFor (5);
    EXPECT_EQ (changes.count, 0);
}

TEST_F (KeyBrdTest, TheKeyStripDragsThePanel)
{
    keyboard->setScale (1.0f, 300, 1000, 172);
    auto& strip = keyboard->getKeyStrip();
    // Dragging the strip 30 px down moves the whole panel from 300 to 330, and the release sends
    // one notice.
    strip.mouseDown (ControlMouse::at (strip, { 10, 5 }));
    strip.mouseDrag (ControlMouse::at (strip, { 10, 35 }));
    EXPECT_EQ (keyboard->getY(), 330);
    strip.mouseUp (ControlMouse::at (strip, { 10, 5 }, {}));
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return changes.count == 1; }));
}

TEST_F (KeyBrdTest, TheVelocityBarSetsThePreference)
{
    auto& bar = keyboard->getVelocityBar();
    // Three pixels up takes the value from 90 to 100, and the new value is written to the velocity
    // preference. A large drag clamps at 127.
    ControlMouse::drag (bar, { 5, 30 }, { { 5, 27 } });
    EXPECT_EQ (bar.getValue(), 100);
    EXPECT_EQ (device.getPreferenceByte (PreferencesLayout::keyboardVelocity), 100);

    ControlMouse::drag (bar, { 5, 30 }, { { 5, -400 } });
    EXPECT_EQ (bar.getValue(), 127);

    ControlMouse::drag (bar, { 60, 30 }, { { 60, 100 } });   // right of the bar: no drag
    EXPECT_EQ (bar.getValue(), 127);
}

// "Note Velocity" over the velocity bar is drawn whole, left of the pitch wheel
// (which lies over the bar's right part), at every scale a window size gives
// the keyboard: from the widest saved width taken to the narrowest window up.
TEST_F (KeyBrdTest, TheVelocityCaptionEndsBeforeThePitchWheel)
{
    // Records each glyph number as it is drawn, then lets the software renderer draw it, so the
    // test can see which letters reached the image.
    struct GlyphRecorder : juce::LowLevelGraphicsSoftwareRenderer
    {
        using juce::LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

        void drawGlyph (int glyph, const juce::AffineTransform& t) override
        {
            glyphs.add (glyph);
            juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyph, t);
        }

        juce::Array<int> glyphs;
    };

    // The caption's letters, spaces aside (they are not drawn).
    const auto captionGlyphs = [] (const juce::Font& font)
    {
        juce::Array<int> letters, spaces;
        juce::Array<float> unused;
        font.getGlyphPositions (VelIndClass::caption, letters, unused);
        font.getGlyphPositions (" ", spaces, unused);
        // Removes the space glyph, because spaces are never drawn and would not appear among the
        // recorded glyphs.
        letters.removeAllInstancesOf (spaces.getFirst());
        return letters;
    };

    // The last scale is 454 / 2426, the smallest ratio tested.
    const float scales[] = { 1.0f, 0.7f, 0.5f, 0.454f, 0.38f, 0.3f, 454.0f / 2426.0f };
    auto& bar = keyboard->getVelocityBar();

    for (const auto scale : scales)
    {
        keyboard->setScale (scale, 0, 1000, 172);

        juce::Image image (juce::Image::ARGB, bar.getWidth(), bar.getHeight(), true);
        GlyphRecorder drawn (image);
        {
            juce::Graphics g (drawn);
            bar.paint (g);
        }

        // Drawn last: every letter, none given up for an ellipsis.
        const auto expected = captionGlyphs (bar.captionFont());
        ASSERT_GE (drawn.glyphs.size(), expected.size()) << scale;
        // The caption is drawn last, so only the last recorded glyphs are compared. An ellipsis or
        // a dropped letter would change them.
        drawn.glyphs.removeRange (0, drawn.glyphs.size() - expected.size());
        EXPECT_EQ (drawn.glyphs, expected) << scale;

        // The caption is white; the value under it is blue on its box.
        int rightmostInk = -1;
        // Scans only the caption's rows, one pixel past the font height, so the blue value box
        // below does not count. Light, mostly opaque pixels count as caption ink.
        const auto captionBottom = juce::jmin (image.getHeight(), (int) std::ceil (bar.captionFont().getHeight()) + 1);

        for (int y = 0; y < captionBottom; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (const auto c = image.getPixelAt (x, y); c.getAlpha() > 100 && c.getRed() > 150 && c.getGreen() > 150 && c.getBlue() > 150)
                    rightmostInk = juce::jmax (rightmostInk, x);

        ASSERT_GE (rightmostInk, 0) << scale;
        // bar.getX() converts the bar-local ink position to panel coordinates for the comparison
        // with the pitch wheel.
        EXPECT_LT (bar.getX() + rightmostInk, keyboard->getPitchWheel().getX()) << scale;

        // Down to the smallest edit scale's size the letters keep the legible height.
        EXPECT_GE (bar.captionFont().getHeight(), scale >= 0.38f ? 7.0f : 2.5f) << scale;
    }
}
