/*
 * Builds the progress box: a grey background bar with a blue value bar over it, a bold status
 * label and a Cancel button. All of them are centred in the owner's area over a translucent black
 * fill.
 */
#include "controls/displays/ProgBar.h"
#include "controls/look/Fonts.h"

ProgBar::ProgBar (int areaWidth, int areaHeight)
{
    backgroundBar.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFF767681));
    backgroundBar.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFF9B9BA6));

    // The value bar has a flat right side, where it meets the unfilled part of the background.
    valueBar.setConnectedEdges (juce::Button::ConnectedOnRight);
    valueBar.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFF37A6C8));
    valueBar.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFF113F48));

    textLabel.setText ("-", juce::dontSendNotification);
    textLabel.setFont (Fonts::arial (18.0f, juce::Font::bold));
    textLabel.setJustificationType (juce::Justification::centred);
    textLabel.setEditable (false);
    textLabel.setColour (juce::Label::textColourId, juce::Colour (0xFFFCF5F5));

    addAndMakeVisible (backgroundBar);
    addAndMakeVisible (valueBar);
    addAndMakeVisible (textLabel);
    addAndMakeVisible (cancelButton);
    setBounds (0, 0, areaWidth, areaHeight);
}

// The box sits in the middle of whatever area the owner gives it, at every size.
void ProgBar::resized()
{
    // Integer halving; an area smaller than the box gives negative offsets, and the box then runs
    // off the top and left.
    boxX = (getWidth() - boxWidth) / 2;
    boxY = (getHeight() - boxHeight) / 2;

    backgroundBar.setBounds (boxX, boxY, 384, 24);
    // The value bar's width is value times pixelsPerStep, so a resize keeps the progress from the
    // latest setProgress.
    valueBar.setBounds (boxX, boxY, value * pixelsPerStep, 24);
    textLabel.setBounds (boxX, boxY + 40, 220, 24);
    cancelButton.setButtonBounds (boxX + 319, boxY + 40, 60, 24, true);
}

void ProgBar::setProgress (int newValue, const juce::String& newText)
{
    // Out-of-range values are clamped to minimum..maximum before the bar width is worked out from
    // them.
    value = juce::jlimit (minimum, maximum, newValue);
    text = newText;
    textLabel.setText (text, juce::dontSendNotification);
    // setSize keeps the bar's position, so only its width changes.
    valueBar.setSize (value * pixelsPerStep, 24);
}

void ProgBar::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xAA000000));
    g.setColour (juce::Colour (0xFF050606));
    // withWidth (384) matches the background bar's width. These dark shapes are painted beneath
    // the child components, which draw over them.
    g.fillRoundedRectangle (backgroundBar.getBounds().withWidth (384).toFloat(), 10.0f);
    g.fillRoundedRectangle (textLabel.getBounds().toFloat(), 5.0f);
    g.fillRect (cancelButton.getBounds());
}
