/*
 * Builds the keyboard panel and its child controls at scale 1 and reads their starting values from
 * the device preferences. setScale later re-lays the panel and every child for a new scale.
 * Presses on the top grip band, or the same gestures forwarded from the key strip through the
 * KeyPlayListener callbacks, record a start y. Each drag then moves the panel vertically within
 * limits, and releasing after a drag broadcasts a change message. paint draws the strip picture,
 * the wheel wells and the status text under the child controls.
 */
#include "controls/keyboard/KeyBrd.h"
#include "controls/images/Pictures.h"
#include "controls/keys/KeyContextId.h"
#include "controls/look/Fonts.h"
#include "controls/parameters/Scaled.h"
#include "engine/device/ComputerKeyNotes.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

namespace
{
    // The right-most 60 px of the grip do not act as a grip: they show no resize cursor, and a
    // drag that enters them is cancelled.
    constexpr int rightEdgeZone = 60;
    // The wheels' rectangles in unscaled panel units; paint frames them with wells starting 1 px
    // left and 2 px above, and 12 px wider.
    constexpr float pitchWheelX = 110.0f, modulationWheelX = 170.0f, wheelY = 45.0f, wheelWidth = 31.0f, wheelHeight = 112.0f;
}

KeyBrd::KeyBrd (MidiCntrState* deviceModel)
    : device (deviceModel)
{
    stripPicture = Pictures::get (PictureId::panelStrip);
    wellPicture = Pictures::get (PictureId::wheelWell);

    velocityBar = std::make_unique<VelIndClass> (device);
    velocityBar->setScale (1.0f);
    velocityBar->setValue (device->getPreferenceByte (PreferencesLayout::keyboardVelocity));
    addAndMakeVisible (*velocityBar);

    keyPad = std::make_unique<PianoPad> (device);
    keyPad->layout (1.0f);
    addAndMakeVisible (*keyPad);

    // The pitch wheel starts at its centre value and the modulation wheel at 0.
    pitchWheel = std::make_unique<WheelCnt> (device, true, juce::Rectangle<float> (pitchWheelX, wheelY, wheelWidth, wheelHeight), WheelCnt::centre);
    addAndMakeVisible (*pitchWheel);
    modulationWheel = std::make_unique<WheelCnt> (device, false, juce::Rectangle<float> (modulationWheelX, wheelY, wheelWidth, wheelHeight), 0);
    addAndMakeVisible (*modulationWheel);

    octaveChooser = std::make_unique<OctaveKeyClass> (device);
    // The chooser starts at scale 0.5 and base 24, then the saved preference replaces the base;
    // setBaseNote snaps it, so a saved 30 shows as 24.
    octaveChooser->setScale (0.5);
    octaveChooser->setBaseNote (24);
    addAndMakeVisible (*octaveChooser);
    octaveChooser->setBaseNote (device->getPreferenceByte (PreferencesLayout::keyboardBaseNote));

    keyStrip = std::make_unique<KeyPlayClass> (device, KeyContextId::main);
    keyStrip->setLook (juce::Colour (0x000a0a0a), juce::Colours::white, 10.0f);
    keyStrip->setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    keyStrip->addListener (this);
    addAndMakeVisible (*keyStrip);
    // Fixed, unscaled bounds: setScale never moves or resizes the key strip.
    keyStrip->setBounds (400, 4, 200, 12);
}

// Every note the panel or the computer keys started ends with it.
KeyBrd::~KeyBrd()
{
    // Releasing keys first sends the note-offs while the device pointer is still in use; the
    // computer-key notes are ended separately.
    keyPad->releaseAllKeys();
    ComputerKeyNotes::releaseAll (*device);
    pitchWheel->setValue (WheelCnt::centre, true);
}

void KeyBrd::setScale (float s, int y, int w, int h)
{
    // Only scales up to 1 are kept. For s = 1.25 the width follows 1.25, while the height and
    // every child stay at the previous scale.
    if (s <= 1.0f)
        scale = s;

    setBounds (0, y, Scaled::px (s, (float) w), Scaled::px (scale, (float) h));
    // The octave chooser always runs at 0.7 of the panel scale.
    octaveChooser->setScale (0.7 * (double) scale);
    pitchWheel->setScale (scale);
    modulationWheel->setScale (scale);
    keyPad->layout (scale);
    velocityBar->setScale (scale);
    // Keeps the panel above its siblings without taking keyboard focus.
    toFront (false);
}

void KeyBrd::setStatusText (const juce::String& text)
{
    statusText = text;
    // Repaints only the status line, the same rectangle that paint draws the text into.
    repaint (Scaled::rect (scale, 20.0f, 0.0f, 1200.0f, 20.0f));
}

//==============================================================================
bool KeyBrd::keyCommand (int, int, bool, bool, bool, bool)
{
    // Key commands from the strip are never consumed here.
    return false;
}

void KeyBrd::keyPlayMouseDown (int, int y)
{
    toFront (false);
    // Only the difference from dragStartY is used, so the strip's coordinates work as long as down
    // and drag use the same origin.
    dragStartY = y;
    dragging = true;
}

void KeyBrd::keyPlayMouseDrag (int, int y)
{
    if (dragging)
        dragTo (y);
}

void KeyBrd::keyPlayMouseUp (int, int)
{
    endDrag();
}

//==============================================================================
int KeyBrd::gripHeight() const
{
    return Scaled::px (scale, 20.0f);
}

void KeyBrd::mouseMove (const juce::MouseEvent& e)
{
    // The grip is the top 20 x scale px, minus the right edge zone.
    const auto onGrip = (float) e.y < 20.0f * scale && e.x < getWidth() - rightEdgeZone;
    setMouseCursor (onGrip ? juce::MouseCursor::UpDownResizeCursor : juce::MouseCursor::NormalCursor);
}

void KeyBrd::mouseDown (const juce::MouseEvent& e)
{
    toFront (false);
    // Cleared on every press so that a click below the grip cannot continue an earlier drag.
    dragging = false;

    if ((float) e.y < 20.0f * scale)
    {
        dragStartY = e.y;
        dragging = true;
    }
}

void KeyBrd::mouseDrag (const juce::MouseEvent& e)
{
    // Entering the right edge zone cancels the drag, so the following mouseUp sends no change
    // message.
    if (e.x > getWidth() - rightEdgeZone)
    {
        dragging = false;
        return;
    }

    if (dragging)
        dragTo (e.y);
}

void KeyBrd::mouseUp (const juce::MouseEvent&)
{
    endDrag();
}

// The panel stays between the toolbar and just below the saved editor height.
void KeyBrd::dragTo (int pointerY)
{
    // At scale 1 with a saved editor height of 600, the lower limit is 618: a panel at 600 dragged
    // down 30 px stops at 618. The floor of lowestPanelY (24) is applied last, so it wins when the
    // lower limit is smaller.
    auto newY = getY() + pointerY - dragStartY;
    const auto lowest = (float) (device->getSavedEditorHeight() + 18) * scale;

    if ((float) newY > lowest)
        newY = (int) lowest;

    setTopLeftPosition (0, juce::jmax (newY, lowestPanelY));
}

void KeyBrd::endDrag()
{
    // Only a drag that was started and not cancelled tells listeners, so the owner can dock the
    // panel.
    if (dragging)
        sendChangeMessage();
}

//==============================================================================
void KeyBrd::paint (juce::Graphics& g)
{
    const auto s = scale;
    g.fillAll (juce::Colour (0xff111214));
    g.setColour (juce::Colours::black);

    // Stretches only the top-left 1746 x 23 of the strip picture across the full width and the
    // grip height.
    if (stripPicture.isValid())
        g.drawImage (stripPicture, 0, 0, getWidth(), gripHeight(), 0, 0, 1746, 23);

    g.setColour (juce::Colour (0x66010101));
    // Darkens the grip band over the strip picture.
    g.fillRect (0.0f, 0.0f, (float) getWidth() + 0.1f, 20.0f * s);

    if (wellPicture.isValid())
    {
        g.setColour (juce::Colours::black);

        // Draws one well behind each wheel, at the same positions as the wheel rectangles defined
        // above.
        for (const auto x : { 109.0f, 169.0f })
            g.drawImage (wellPicture, Scaled::px (s, x), Scaled::px (s, 43.0f), Scaled::px (s, 43.0f), Scaled::px (s, 116.0f),
                         0, 0, wellPicture.getWidth(), wellPicture.getHeight());
    }

    g.setColour (juce::Colour (0xfff0e5e5));
    const auto height = Scaled::legibleTextHeight (12.0f, s);
    g.setFont (Fonts::arial (height));
    const auto line = Scaled::rect (s, 20.0f, 0.0f, 1200.0f, 20.0f);
    // The line grows to the rounded-up font height when the legible height exceeds 20 x scale, so
    // text at small scales is not clipped.
    g.drawText (statusText, line.withHeight (juce::jmax (line.getHeight(), (int) std::ceil (height))),
                juce::Justification::centredLeft, true);
}
