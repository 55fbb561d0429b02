/*
 * Turns key presses on the focused strip into listener commands or computer-keyboard notes. After
 * any key that was used, it shows the device's status text, and it passes mouse gestures on to the
 * listeners. translateKey tries a key's own command code first, then a modified key's low 8 bits,
 * then a note. A timer clears the shown status after the latest used key.
 */
#include "controls/keys/KeyPlayClass.h"
#include "controls/keys/KeyCommandCode.h"
#include "controls/look/Fonts.h"
#include "engine/device/ComputerKeyNotes.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

KeyPlayClass::KeyPlayClass (MidiCntrState* deviceModel, int id)
    : device (deviceModel), contextId (id)
{
    setWantsKeyboardFocus (true);
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass()
{
    stopTimer();
}

void KeyPlayClass::addListener (KeyPlayListener* listener)      { listeners.add (listener); }
void KeyPlayClass::removeListener (KeyPlayListener* listener)   { listeners.remove (listener); }

void KeyPlayClass::setLook (juce::Colour background, juce::Colour textColourToUse, float height)
{
    backgroundColour = background;
    textColour = textColourToUse;
    fontHeight = height;
    repaint();
}

// Every listener hears the key, even after one has used it.
bool KeyPlayClass::dispatch (int code, const juce::ModifierKeys& modifiers)
{
    bool used = false;
    const auto shift = modifiers.isShiftDown(), alt = modifiers.isAltDown(), ctrl = modifiers.isCtrlDown();

    listeners.call (*this, [&] (KeyPlayListener& l)
    {
        used = l.keyCommand (contextId, code, shift, alt, ctrl, ctrl) || used;
    });

    return used;
}

bool KeyPlayClass::translateKey (const juce::KeyPress& key)
{
    if (device != nullptr)
        device->setStatusText ({});

    const auto modifiers = key.getModifiers();
    const auto keyCode = KeyCommandCode::upperCaseLetter (key.getKeyCode());

    if (const auto code = KeyCommandCode::ofKey (key.getKeyCode()); code >= 0)
        return dispatch (code, modifiers);

    // Keys without a code of their own reach the listeners only with Shift, Alt or Ctrl held, as
    // the low 8 bits of the upper-cased code, so Ctrl+a is offered as 65.
    if ((modifiers.isShiftDown() || modifiers.isAltDown() || modifiers.isCtrlDown())
         && dispatch (keyCode & 0xff, modifiers))
        return true;

    // A shifted key that no listener used plays a note only when the computer-keys preference byte
    // is 1 and the upper-cased code fits in 8 bits.
    if (device == nullptr || keyCode > 255 || ! modifiers.isShiftDown()
         || device->getPreferenceByte (PreferencesLayout::computerKeysEnabled) != 1)
        return false;

    // Adding 32 turns the upper-cased letter back to lower case, so Shift+A (65) reaches the
    // player as 97.
    return device->handleComputerKey (keyCode + 32);
}

bool KeyPlayClass::keyPressed (const juce::KeyPress& key)
{
    // A listener may delete the strip while it handles the key, so the SafePointer is checked
    // before any member is touched.
    const juce::Component::SafePointer<KeyPlayClass> self (this);
    const auto used = translateKey (key);

    if (used && self != nullptr && device != nullptr)
    {
        text = device->statusText;
        repaint();
        // Each used key restarts the timer, so the text stays until that long after the last one.
        startTimer (statusShowMilliseconds);
    }

    return used;
}

bool KeyPlayClass::keyStateChanged (bool)
{
    // Every key-state change, up or down, asks the device model to release computer keys; its
    // answer tells whether the change was used.
    return device != nullptr && device->releaseComputerKeys();
}

// Keys held while the focus moves away never report their release here.
void KeyPlayClass::focusLost (FocusChangeType)
{
    endHeldNotes();
}

void KeyPlayClass::endHeldNotes()
{
    if (device != nullptr)
        ComputerKeyNotes::releaseAll (*device);
}

void KeyPlayClass::timerCallback()
{
    stopTimer();
    text = {};
    repaint();
}

void KeyPlayClass::mouseDown (const juce::MouseEvent& e)
{
    // Adding the strip's position converts the press to its parent's coordinates.
    const auto p = e.getPosition() + getPosition();
    listeners.call (*this, [p] (KeyPlayListener& l) { l.keyPlayMouseDown (p.x, p.y); });
}

void KeyPlayClass::mouseDrag (const juce::MouseEvent& e)
{
    const auto p = e.getPosition() + getPosition();
    listeners.call (*this, [p] (KeyPlayListener& l) { l.keyPlayMouseDrag (p.x, p.y); });
}

void KeyPlayClass::mouseUp (const juce::MouseEvent& e)
{
    const auto p = e.getPosition() + getPosition();
    listeners.call (*this, [p] (KeyPlayListener& l) { l.keyPlayMouseUp (p.x, p.y); });
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (Fonts::arial (fontHeight));
    g.drawText (text, 0, 0, 400, getHeight(), juce::Justification::centredLeft, true);
}
