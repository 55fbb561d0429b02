/*
 * Fills the whole label with its background colour and draws any text in one Arial line at the
 * top, 20 pixels high, with the stored style and justification flags.
 */
#include "controls/labels/SimpleLabel.h"
#include "controls/look/Fonts.h"

SimpleLabel::SimpleLabel (float size, juce::Colour background, int styleFlags, int textJustification)
    : backgroundColour (background), fontSize (size), fontStyleFlags (styleFlags), justification (textJustification)
{
    setSize (100, 20);
}

void SimpleLabel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    if (text.isEmpty())
        return;

    g.setFont (Fonts::arial (fontSize, fontStyleFlags));
    g.setColour (textColour);
    g.drawText (text, 0, 0, getWidth(), 20, juce::Justification (justification), true);
}
