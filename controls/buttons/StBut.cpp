/*
 * Implements the caption button. mouseDown tells the listeners of the press before showing it.
 * mouseUp reports a release inside with a change message and a second listener call.
 */
#include "controls/buttons/StBut.h"

StBut::StBut (const juce::String& text, int buttonId)
    : id (buttonId)
{
    face.caption = text;
}

void StBut::setButtonBounds (int x, int y, int w, int h)
{
    designBounds = { x, y, w, h };
    face.setDesignHeight (h);
    setBounds (designBounds);
}

void StBut::addListener (StButListener* listener)
{
    listeners.add (listener);
}

void StBut::paint (juce::Graphics& g)
{
    // Only the upper half of the picture's rows is drawn, stretched over the button's height.
    face.paint (g, getWidth(), getHeight(), face.picture.getHeight() / 2);
}

void StBut::mouseEnter (const juce::MouseEvent&)
{
    face.setHover (*this, true);
}

void StBut::mouseExit (const juce::MouseEvent&)
{
    face.setHover (*this, false);
}

bool StBut::callListeners (int event)
{
    return listeners.call (*this, [event, buttonId = id] (StButListener& l) { l.stButEvent (event, buttonId); });
}

void StBut::mouseDown (const juce::MouseEvent&)
{
    if (! callListeners (StButListener::pressedEvent))
        return;   // a listener deleted the button

    // pressed is set only after the calls, so during the press event the listeners still see
    // isPressed() as false.
    face.pressed = true;
    repaint();
}

void StBut::mouseUp (const juce::MouseEvent& e)
{
    if (! face.endPress (e, *this))
        return;
    // The change message goes out before the listeners are called, so a listener that deletes the
    // button cannot stop it. The result of callListeners is ignored because nothing follows it.
    sendChangeMessage();
    callListeners (StButListener::releasedEvent);
}
