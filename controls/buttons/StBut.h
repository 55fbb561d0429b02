#pragma once

#include "controls/buttons/ButtonFace.h"
#include "controls/buttons/StButListener.h"
#include "controls/common/ControlListenerList.h"

// The caption button of the category panel: the picture look of StsBut,
// drawn from the upper half of the picture. Reports the press (1215) and a
// release inside (1216) to its StButListeners; the release also sends a
// change message.
class StBut : public juce::Component,
              public juce::ChangeBroadcaster
{
public:
    StBut (const juce::String& text, int id);

    // As StsBut::setButtonBounds; always applies the bounds.
    void setButtonBounds (int x, int y, int w, int h);

    void addListener (StButListener* listener);

    int getId() const noexcept                  { return id; }
    PictureId getFacePictureId() const noexcept { return face.pictureId; }
    bool isPressed() const noexcept             { return face.pressed; }
    bool isHovered() const noexcept             { return face.hover; }

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    bool callListeners (int event);

    juce::Rectangle<int> designBounds;
    int id = 0;
    ButtonFace::Face face;
    ControlListenerList<StButListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StBut)
};
