#pragma once

#include "controls/displays/CorButtonListener.h"
#include "controls/common/ControlListenerList.h"

// The zoom grip at the lower right corner of the edit area: shows the zoom
// percent and resizes the edit area by a vertical drag on its grip part
// (x from 39). Each step (320 press, 321 drag, 322 release) sends a change
// message and tells the CorButtonListeners with the new size.
class CorButton : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    enum DragState
    {
        dragStarted = 320,
        dragMoved = 321,
        dragEnded = 322
    };

    enum Mode
    {
        labelPressed = 97,
        gripPressed = 99
    };

    CorButton();

    void setBaseSize (int width, int height);   // the edit area's size at the last layout
    void setZoomPercent (int percent);

    int getDragState() const noexcept { return dragState; }
    void setDragState (int state) noexcept { dragState = state; }   // no message
    int getNewWidth() const noexcept  { return newWidth; }
    int getNewHeight() const noexcept { return newHeight; }
    int getMode() const noexcept      { return mode; }

    void addListener (CorButtonListener* listener);

    void paint (juce::Graphics& g) override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    static constexpr int gripStartX = 39;

private:
    void report (int state);

    int dragState = dragEnded;
    int newWidth = 0, newHeight = 0;
    int baseWidth = 0, baseHeight = 0;
    int pressX = 0, pressY = 0;
    int lastWidth = 0, lastHeight = 0;
    int dx = 0, dy = 0;
    int mode = labelPressed;
    int zoomPercent = 100;
    juce::Image picture, smallPicture;
    ControlListenerList<CorButtonListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CorButton)
};
