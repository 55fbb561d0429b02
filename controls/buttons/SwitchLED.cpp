/*
 * Implements the LED toggle. paint takes the on or off 14 x 9 frame from the LED picture and draws
 * the label to its right. mouseDown flips the state only for a press in the LED columns, then
 * repaints, sends a change message and calls the listeners.
 */
#include "controls/buttons/SwitchLED.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"

SwitchLED::SwitchLED (const juce::String& labelText, float labelFontSize)
    : label (labelText), fontSize (labelFontSize), ledPicture (Pictures::get (PictureId::switchLed))
{
    setBounds (54, 21, 100, 15);
}

void SwitchLED::setOn (bool shouldBeOn)
{
    on = shouldBeOn;
    repaint();
}

void SwitchLED::addListener (SwitchLEDListener* listener)
{
    listeners.add (listener);
}

void SwitchLED::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    // The two frames sit side by side in the picture, the on frame starting at x = 15; each is
    // drawn unscaled at y = 5.
    PictureRegion::draw (g, ledPicture, { on ? onFrameX : offFrameX, 0, 14, 9 }, { 0, 5, 14, 9 });

    g.setFont (Fonts::arial (fontSize));
    g.setColour (labelColour);
    g.drawText (label, juce::Rectangle<float> (20.0f, 0.0f, 140.0f, 18.0f), juce::Justification::centredLeft, true);
}

void SwitchLED::mouseDown (const juce::MouseEvent& e)
{
    // From x = 20 on is the label, and presses there do nothing.
    if (e.x > 19)
        return;

    on = ! on;
    // Copied by value, so every listener gets the state this press set, even if one of them calls
    // setOn.
    const bool nowOn = on;
    repaint();
    sendChangeMessage();
    listeners.call (*this, [this, nowOn] (SwitchLEDListener& l) { l.switchLedToggled (this, nowOn); });
}
