#pragma once

#include "controls/images/Pictures.h"
#include <juce_gui_basics/juce_gui_basics.h>

// The look shared by the picture buttons (StsBut style 0 and StBut): a sliced
// gradient picture chosen by the design height, the hover and pressed shades
// and a centred caption.
namespace ButtonFace
{
    // 100 x 16 up to 16, 100 x 18 for 17-18, 100 x 20 for 19-20, else 100 x 22.
    PictureId pictureForHeight (int height);

    // A release at (x, y) counts when it lies in 0..W and 0..H, edges included.
    bool releasedInside (const juce::MouseEvent& e, const juce::Component& button);

    // What a picture button keeps to draw itself.
    struct Face
    {
        juce::String caption;
        juce::Colour normalTextColour { 0xFF000000 }, pressedTextColour { 0xFFFFFFFF };
        int designHeight = 18;
        float fontSize = 12.0f;
        bool pressed = false, hover = false;
        PictureId pictureId = PictureId::buttonFace18;
        juce::Image picture;

        // The design height, its picture, the caption colours and font size.
        void setDesignHeight (int height);

        // Mouse over the button or not; repaints it.
        void setHover (juce::Component& button, bool isOver);

        // Ends a press: true when one was held and released inside (the button
        // is then repainted); false otherwise, without a repaint.
        bool endPress (const juce::MouseEvent& e, juce::Component& button);

        // Draws rows 0..pictureHeight-1 of the picture over a w x h button.
        void paint (juce::Graphics& g, int w, int h, int pictureHeight) const;
    };
}
