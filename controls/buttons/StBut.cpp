#include "controls/buttons/StBut.h"
#include "controls/buttons/ButtonFace.h"

StBut::StBut (const juce::String& buttonText, int buttonId)
    : text (buttonText), id (buttonId)
{
}

void StBut::setButtonBounds (int newX, int newY, int w, int h)
{
    x = newX;
    y = newY;
    width = w;
    height = h;
    designHeight = h;
    facePictureId = ButtonFace::pictureForHeight (h);
    picture = Pictures::get (facePictureId);
    normalTextColour = juce::Colour (0xFF000000);
    pressedTextColour = juce::Colour (0xFFFFFFFF);
    fontSize = 12.0f;
    setBounds (x, y, width, height);
}

void StBut::addListener (StButListener* listener)
{
    listeners.add (listener);
}

void StBut::paint (juce::Graphics& g)
{
    ButtonFace::Look look;
    look.picture = picture;
    look.pictureHeight = picture.getHeight() / 2;
    look.designHeight = designHeight;
    look.hover = hover;
    look.pressed = pressed;
    look.caption = text;
    look.fontSize = fontSize;
    look.textColour = pressed ? pressedTextColour : normalTextColour;
    ButtonFace::paint (g, getWidth(), getHeight(), look);
}

void StBut::mouseEnter (const juce::MouseEvent&)
{
    hover = true;
    repaint();
}

void StBut::mouseExit (const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

bool StBut::callListeners (int event)
{
    return listeners.call (*this, [event, buttonId = id] (StButListener& l) { l.stButEvent (event, buttonId); });
}

void StBut::mouseDown (const juce::MouseEvent&)
{
    if (! callListeners (StButListener::pressedEvent))
        return;   // a listener deleted the button

    pressed = true;
    repaint();
}

void StBut::mouseUp (const juce::MouseEvent& e)
{
    if (! pressed)
        return;

    pressed = false;

    if (e.x < 0 || e.y < 0 || e.x > getWidth() || e.y > getHeight())
        return;

    repaint();
    sendChangeMessage();
    callListeners (StButListener::releasedEvent);
}
