#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A text label with an optional fill and frame; a click inside its frame
// sends a change message.
class StsLabel : public juce::Component,
                 public juce::ChangeBroadcaster,
                 public juce::SettableTooltipClient
{
public:
    enum Mode
    {
        textOnly = 0,
        filled = 1,
        filledAndFramed = 2
    };

    StsLabel();

    // Text, font and size; white text, centred, plain.
    void setTextAndFont (const juce::String& text, const juce::String& fontName, float fontSize);

    // Repaints only when the text changes.
    void setText (const juce::String& text);
    const juce::String& getText() const noexcept { return text; }

    // Filled and framed, opaque.
    void setBoxColours (juce::Colour fill, juce::Colour frame);

    int getMode() const noexcept { return mode; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;

private:
    juce::Font makeFont() const;

    int mode = textOnly;
    float fontSize = 12.0f;
    juce::Colour textColour { 0xFFFFFFFF };
    juce::String fontName, text;
    int justification = juce::Justification::centred;
    int fontStyleFlags = juce::Font::plain;
    juce::Colour fillColour, frameColour;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsLabel)
};
