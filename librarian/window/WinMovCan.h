#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/common/ControlListenerList.h"
#include "librarian/window/winToolListener.h"

// The librarian window's close strip: draws the close glyph and, on the
// release of a press (wherever it ends), asks its listeners to hide the window.
class WinMovCan : public juce::Component
{
public:
    WinMovCan();

    void addListener (winToolListener* listener)     { listeners.add (listener); }
    void removeListener (winToolListener* listener)  { listeners.remove (listener); }

    // winToolCommand (this, code) on every listener, last added first.
    void sendCode (int code);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    juce::Image captionButtons;
    bool pressed = false;
    ControlListenerList<winToolListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
