#include "WindowManagerCheck.h"

#include <juce_core/juce_core.h>
#include <cstdlib>

// A window manager that follows the desktop conventions names its check
// window on the root window; xprop reads it.
bool WindowManagerCheck::displayHasWindowManager()
{
    static const bool found = []
    {
        if (std::getenv ("DISPLAY") == nullptr)
            return false;

        juce::ChildProcess xprop;
        if (! xprop.start (juce::StringArray { "xprop", "-root", "_NET_SUPPORTING_WM_CHECK" }))
            return false;

        return xprop.readAllProcessOutput().contains ("window id");
    }();

    return found;
}
