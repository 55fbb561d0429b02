/*
 * Holds the label's text, font and box colours. paint fills and frames the box according to the
 * mode, then draws the text, and mouseDown turns a press into a change message for listeners.
 */
#include "controls/labels/StsLabel.h"
#include "controls/look/Fonts.h"

StsLabel::StsLabel() = default;

void StsLabel::setTextAndFont (const juce::String& newText, const juce::String& newFontName, float newFontSize)
{
    text = newText;
    fontName = newFontName;
    fontSize = newFontSize;
    textColour = juce::Colour (0xFFFFFFFF);
    justification = juce::Justification::centred;
    // None of these assignments repaints; the caller repaints when the label is already shown.
    fontStyleFlags = juce::Font::plain;
}

void StsLabel::setText (const juce::String& newText)
{
    if (newText == text)
        return;

    text = newText;
    repaint();
}

void StsLabel::setBoxColours (juce::Colour fill, juce::Colour frame)
{
    mode = filledAndFramed;
    fillColour = fill;
    frameColour = frame;
    setOpaque (true);
}

juce::Font StsLabel::makeFont() const
{
    // The plug-in's fonts always resolve; every other name falls back to Arial.
    if (fontName == "Arial Black")
        return Fonts::arialBlack (fontSize);

    return Fonts::arial (fontSize, fontStyleFlags);
}

void StsLabel::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds();

    // The modes are ordered, so filledAndFramed also gets the fill.
    if (mode >= filled)
    {
        g.setColour (fillColour);
        g.fillRect (area);
    }

    if (mode >= filledAndFramed)
    {
        g.setColour (frameColour);
        g.drawRect (area, 1);
    }

    g.setFont (makeFont());
    g.setColour (textColour);
    g.drawText (text, area, juce::Justification (justification), false);
}

void StsLabel::mouseDown (const juce::MouseEvent& e)
{
    // A press on the left column or on the top row sends nothing.
    if (e.x >= 1 && e.x < getWidth() && e.y >= 1 && e.y < getHeight())
        sendChangeMessage();
}
