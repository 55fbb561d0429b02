#pragma once

#include <juce_graphics/juce_graphics.h>

// The plug-in's two font families. "Arial" and "Arial Black" are the system's
// own where it has them, else a metric-compatible family the plug-in carries.
namespace Fonts
{
    juce::Font arial (float height, int styleFlags = juce::Font::plain);
    juce::Font arialBlack (float height);
}
