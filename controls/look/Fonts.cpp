#include "controls/look/Fonts.h"

juce::Font Fonts::arial (float height, int styleFlags)
{
    return juce::Font ("Arial", height, styleFlags);
}

juce::Font Fonts::arialBlack (float height)
{
    return juce::Font ("Arial Black", height, juce::Font::plain);
}
