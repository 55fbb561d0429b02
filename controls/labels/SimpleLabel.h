#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A one-line label painted on a background colour; the owner writes the text
// and repaints.
class SimpleLabel : public juce::Component
{
public:
    SimpleLabel (float fontSize, juce::Colour background, int fontStyleFlags, int justification);

    void paint (juce::Graphics& g) override;

    juce::Colour backgroundColour;
    juce::Colour textColour { 0xFFFFFFFF };
    float fontSize;
    int fontStyleFlags;
    int justification;
    juce::String text;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SimpleLabel)
};
