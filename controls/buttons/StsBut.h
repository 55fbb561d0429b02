#pragma once

#include "controls/buttons/ButtonFace.h"
#include "controls/buttons/stsbutListener.h"
#include "controls/common/ControlListenerList.h"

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

    int getId() const noexcept                   { return id; }
    const juce::String& getText() const noexcept { return face.caption; }
    PictureId getFacePictureId() const noexcept  { return face.pictureId; }
    int getDesignHeight() const noexcept         { return face.designHeight; }
    bool isPressed() const noexcept              { return face.pressed; }
    bool isHovered() const noexcept              { return face.hover; }

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    void paintFramed (juce::Graphics& g);

    juce::Rectangle<int> designBounds;
    int id = 0;
    int style = pictureStyle;
    ButtonFace::Face face;
    ControlListenerList<stsbutListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsBut)
};
