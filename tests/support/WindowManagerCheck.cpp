#include "WindowManagerCheck.h"

#include <juce_core/juce_core.h>
#include <cstdlib>

namespace WindowManagerCheck
{
static juce::String readProperty (const juce::StringArray& arguments)
{
    juce::ChildProcess xprop;

    if (! xprop.start (arguments))
        return {};

    return xprop.readAllProcessOutput();
}

// A running window manager names its check window on the root window, and that
// window names itself too. A window manager that died leaves the root's
// property behind, pointing at a window that no longer exists.
static bool windowManagerRunsNow()
{
    const auto root = readProperty ({ "xprop", "-root", "_NET_SUPPORTING_WM_CHECK" });

    if (! root.contains ("window id # "))
        return false;

    const auto id = root.fromFirstOccurrenceOf ("window id # ", false, false).trim();
    const auto own = readProperty ({ "xprop", "-id", id, "_NET_SUPPORTING_WM_CHECK" });

    return own.contains ("window id # " + id);
}

bool displayHasWindowManager()
{
    if (std::getenv ("DISPLAY") == nullptr)
        return false;

    for (int attempt = 0; attempt < 50; ++attempt)
    {
        if (windowManagerRunsNow())
            return true;

        juce::Thread::sleep (100);
    }

    return false;
}

bool skippingIsAllowed()
{
    const char* ci = std::getenv ("CI");
    return ci == nullptr || *ci == '\0' || juce::String (ci).equalsIgnoreCase ("false");
}
}
