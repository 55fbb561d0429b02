#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A plain window on the desktop that the window manager brings to the front
// with the keyboard, as another plug-in's or another program's window comes up.
class FocusTakingWindow
{
public:
    FocusTakingWindow();

    // Brings the window to the front; true once it has the keyboard focus.
    bool takeKeyboard (int timeoutMilliseconds = 3000);

private:
    void wakeEventReading();

    juce::Component window;
};
