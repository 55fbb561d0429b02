#include "controls/buttons/StsBut.h"
#include "controls/buttons/ButtonFace.h"
#include "controls/look/Fonts.h"

StsBut::StsBut (const juce::String& buttonText, int buttonId, int buttonStyle)
    : text (buttonText), id (buttonId), style (buttonStyle)
{
}

void StsBut::setButtonBounds (int newX, int newY, int w, int h, bool applyBounds)
{
    x = newX;
    y = newY;
    width = w;
    height = h;
    designHeight = h;
    facePictureId = ButtonFace::pictureForHeight (h);
    picture = Pictures::get (facePictureId);

    if (style == pictureStyle || style == framedStyle)
    {
        normalTextColour = juce::Colour (0xFF000000);
        pressedTextColour = juce::Colour (0xFFFFFFFF);
        fontSize = 12.0f;
    }

    if (applyBounds)
        setBounds (x, y, width, height);
}

void StsBut::addListener (stsbutListener* listener)
{
    listeners.add (listener);
}

void StsBut::paint (juce::Graphics& g)
{
    if (style == framedStyle)
    {
        paintFramed (g);
        return;
    }

    ButtonFace::Look look;
    look.picture = picture;
    look.pictureHeight = picture.getHeight();
    look.designHeight = designHeight;
    look.hover = hover;
    look.pressed = pressed;
    look.caption = text;
    look.fontSize = fontSize;
    look.textColour = pressed ? pressedTextColour : normalTextColour;
    ButtonFace::paint (g, getWidth(), getHeight(), look);
}

void StsBut::paintFramed (juce::Graphics& g)
{
    const auto area = getLocalBounds();
    g.setColour (juce::Colour (0xFF000000));
    g.fillRect (area);
    g.setColour (juce::Colour (pressed ? 0xFF555555 : 0xFF9F9F9F));
    g.drawRect (area, 1);
    g.setFont (Fonts::arial (12.0f));
    g.setColour (juce::Colour (hover ? 0xFFFFFFFF : 0xFFDDDDDD));
    g.drawText (text, area, juce::Justification::centred, false);
}

void StsBut::mouseEnter (const juce::MouseEvent&)
{
    hover = true;
    repaint();
}

void StsBut::mouseExit (const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void StsBut::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void StsBut::mouseUp (const juce::MouseEvent& e)
{
    if (! pressed)
        return;

    pressed = false;

    if (e.x < 0 || e.y < 0 || e.x > getWidth() || e.y > getHeight())
        return;

    repaint();

    // A listener may delete this button (its panel closed); nothing of the
    // button is touched after the calls.
    listeners.call (*this, [this, buttonId = id] (stsbutListener& l) { l.stsButClicked (this, buttonId); });
}
