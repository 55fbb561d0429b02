/*
 * Implements the picture check box. mouseDown toggles the state and reports it; mouseUp only
 * clears the pressed look. paint shows the pressed picture while the mouse is held, otherwise the
 * checked or unchecked one. The label lies outside the box and is drawn by the parent through
 * paintLabel.
 */
#include "controls/buttons/Check_But.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"

Check_But::Check_But()
    : checkedPicture (Pictures::get (PictureId::checkOn)),
      uncheckedPicture (Pictures::get (PictureId::checkOff)),
      pressedPicture (Pictures::get (PictureId::checkPressed))
{
    // setup later replaces this size with the bounds (20, y, width, 15).
    setSize (30, 30);
}

void Check_But::setup (const juce::String& labelText, int y, int width, float labelFontSize)
{
    label = labelText;
    fontSize = labelFontSize;
    labelColour = juce::Colour (0xFFFFFFFF);
    setBounds (20, y, width, 15);
}

void Check_But::setChecked (bool shouldBeChecked)
{
    checked = shouldBeChecked;
    repaint();
}

void Check_But::addListener (Check_ButListener* listener)
{
    listeners.add (listener);
}

void Check_But::paintLabel (juce::Graphics& g)
{
    g.setColour (labelColour);
    g.setFont (Fonts::arial (fontSize));
    // getX and getY put the label 30 pixels right of the box in the parent's coordinates, so g
    // must be the parent's graphics.
    g.drawText (label, getX() + 30, getY(), 300, 15, juce::Justification::centredLeft, true);
}

void Check_But::paint (juce::Graphics& g)
{
    const auto& picture = pressed ? pressedPicture : (checked ? checkedPicture : uncheckedPicture);
    g.setColour (juce::Colours::black);
    PictureRegion::draw (g, picture, picture.getBounds(), { 2, 2, 20, 11 });
}

void Check_But::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    checked = ! checked;
    // The new state is copied by value, so every listener gets the state this press set, even if
    // an earlier listener calls setChecked.
    const bool nowChecked = checked;
    repaint();
    sendChangeMessage();
    listeners.call (*this, [this, nowChecked] (Check_ButListener& l) { l.checkButToggled (this, nowChecked); });
}

void Check_But::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
}
