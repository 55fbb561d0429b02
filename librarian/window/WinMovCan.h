/*
 * Declares the close strip: sendCode passes its code to every added winToolListener, and
 * Lib_Manager_Win sends the hide code through it on a platform close.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/common/ControlListenerList.h"
#include "librarian/window/winToolListener.h"

// The librarian window's close button: sends 122 to its listeners.
class WinMovCan : public juce::Component
{
public:
    WinMovCan();

    void addListener (winToolListener* listener);
    void removeListener (winToolListener* listener);
    void sendCode (int code);

private:
    ControlListenerList<winToolListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WinMovCan)
};
