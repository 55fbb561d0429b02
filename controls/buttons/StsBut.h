#pragma once

#include "controls/buttons/stsbutListener.h"
#include "controls/common/ControlListenerList.h"
#include "controls/images/Pictures.h"

// The push button of the editor: a caption on a sliced gradient picture
// (style 0) or on a dark framed box (style 2). A press released inside the
// button (edges included) is reported to the stsbutListeners with its id.
class StsBut : public juce::Component,
               public juce::SettableTooltipClient
{
public:
    enum Style
    {
        pictureStyle = 0,
        framedStyle = 2
    };

    StsBut (const juce::String& text, int id, int style);

    // Stores the rectangle and its height as the design height, picks the
    // picture for that height and sets the caption colours and font size.
    void setButtonBounds (int x, int y, int w, int h, bool applyBounds);

    void addListener (stsbutListener* listener);

    int getId() const noexcept                 { return id; }
    const juce::String& getText() const noexcept { return text; }
    PictureId getFacePictureId() const noexcept { return facePictureId; }
    int getDesignHeight() const noexcept       { return designHeight; }
    bool isPressed() const noexcept            { return pressed; }
    bool isHovered() const noexcept            { return hover; }

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    void paintFramed (juce::Graphics& g);

    int x = 0, y = 0, width = 0, height = 0;
    juce::String text;
    int id = 0;
    juce::Colour normalTextColour { 0xFF000000 }, pressedTextColour { 0xFFFFFFFF };
    int style = pictureStyle;
    int designHeight = 18;
    float fontSize = 12.0f;
    bool pressed = false, hover = false;
    PictureId facePictureId = PictureId::buttonFace18;
    juce::Image picture;
    ControlListenerList<stsbutListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsBut)
};
