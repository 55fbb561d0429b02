#pragma once

#include "controls/images/Pictures.h"

// The look shared by the picture buttons (StsBut style 0 and StBut): a sliced
// gradient picture chosen by the design height, the hover and pressed shades
// and a centred caption.
namespace ButtonFace
{
    // 100 x 16 up to 16, 100 x 18 for 17-18, 100 x 20 for 19-20, else 100 x 22.
    PictureId pictureForHeight (int height);

    struct Look
    {
        juce::Image picture;
        int pictureHeight = 0;     // rows of the picture to use
        int designHeight = 18;
        bool hover = false, pressed = false;
        juce::String caption;
        float fontSize = 12.0f;
        juce::Colour textColour;
    };

    void paint (juce::Graphics& g, int width, int height, const Look& look);
}
