#pragma once

#include "controls/images/Pictures.h"

// One painter per picture. Each returns the picture at its listed size.
namespace Painters
{
    juce::Image paint (PictureId id);

    // buttons, lamps, switches and small frames
    juce::Image buttonFace (int height);
    juce::Image switchLed();
    juce::Image checkLamp (int kind);   // 0 on, 1 off, 2 pressed
    juce::Image parameterButton (int kind);   // 0 = A (two halves), 1 = B, 2 = C
    juce::Image parameterLeds();
    juce::Image captionButtons();
    juce::Image libButtonBody();
    juce::Image libButtonCap();
    juce::Image closeBox();
    juce::Image globalSwitch();
    juce::Image globalValueBox();

    // knobs
    juce::Image knobStrip();
    juce::Image knobScale (int kind);

    // keyboard panel
    juce::Image key (bool black, bool held);
    juce::Image wheelWell();
    juce::Image wheelStrip();
    juce::Image velocityBox();
    juce::Image octaveMap();

    // displays
    juce::Image digitStrip();
    juce::Image locationBackground();
    juce::Image rateSlider (bool lit);
    juce::Image zoomGrip (bool small);
    juce::Image lcdBackground();
    juce::Image envelopeBackground();

    // panels, rows, scroll pictures, badges
    juce::Image panelStrip();
    juce::Image gridRow();
    juce::Image gridThumb();
    juce::Image listThumb();
    juce::Image scrollGradient (bool horizontal);
    juce::Image modelBadge (bool ten);

    // about box
    juce::Image aboutInstrument (bool ten);
}
