/*
 * Implements the editor push button in two looks. The framed style is drawn here; every other
 * style uses the shared picture face at full picture height. Press and hover state live in the
 * face for both looks. mouseDown only marks the press, and mouseUp reports a release inside to the
 * listeners with the button and its id.
 */
#include "controls/buttons/StsBut.h"
#include "controls/look/Fonts.h"

StsBut::StsBut (const juce::String& text, int buttonId, int buttonStyle)
    : id (buttonId), style (buttonStyle)
{
    face.caption = text;
}

void StsBut::setButtonBounds (int x, int y, int w, int h, bool applyBounds)
{
    designBounds = { x, y, w, h };
    face.setDesignHeight (h);

    // With applyBounds false, only the design height, picture and caption settings change, and the
    // component keeps its current bounds.
    if (applyBounds)
        setBounds (designBounds);
}

void StsBut::addListener (stsbutListener* listener)
{
    listeners.add (listener);
}

void StsBut::paint (juce::Graphics& g)
{
    // Any style other than framedStyle, not only 0, gets the picture look.
    if (style == framedStyle)
        paintFramed (g);
    else
        face.paint (g, getWidth(), getHeight(), face.picture.getHeight());
}

void StsBut::paintFramed (juce::Graphics& g)
{
    const auto area = getLocalBounds();
    g.setColour (juce::Colour (0xFF000000));
    g.fillRect (area);
    // The frame darkens while pressed and the caption brightens on hover; the face's caption
    // colours and font size are not used in this look.
    g.setColour (juce::Colour (face.pressed ? 0xFF555555 : 0xFF9F9F9F));
    g.drawRect (area, 1);
    g.setFont (Fonts::arial (12.0f));
    g.setColour (juce::Colour (face.hover ? 0xFFFFFFFF : 0xFFDDDDDD));
    g.drawText (face.caption, area, juce::Justification::centred, false);
}

void StsBut::mouseEnter (const juce::MouseEvent&)
{
    face.setHover (*this, true);
}

void StsBut::mouseExit (const juce::MouseEvent&)
{
    face.setHover (*this, false);
}

void StsBut::mouseDown (const juce::MouseEvent&)
{
    face.pressed = true;
    repaint();
}

void StsBut::mouseUp (const juce::MouseEvent& e)
{
    if (! face.endPress (e, *this))
        return;

    // A listener may delete this button (its panel closed); nothing of the
    // button is touched after the calls.
    listeners.call (*this, [this, buttonId = id] (stsbutListener& l) { l.stsButClicked (this, buttonId); });
}
