#pragma once

#include <juce_graphics/juce_graphics.h>

// The plug-in's two font families. "Arial" and "Arial Black" are the system's
// own where it has them, else Liberation Sans (and its bold), which the plug-in
// carries. The faces are made once per process; safe from any thread.
namespace Fonts
{
    juce::Font arial (float height, int styleFlags = juce::Font::plain);
    juce::Font arialBlack (float height);

    // True when "Arial" is not on this system and the carried faces stand in.
    bool usesCarriedFaces();
}
