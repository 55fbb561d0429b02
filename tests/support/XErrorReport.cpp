#include "XErrorReport.h"

#include <gtest/gtest.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

namespace XErrorReport
{
static std::string describe (Display* display, const XErrorEvent& event)
{
    char text[256] = {};
    XGetErrorText (display, event.error_code, text, (int) sizeof (text));

    char where[96] = {};
    std::snprintf (where, sizeof (where), " (request %d.%d, resource 0x%lx)",
                   (int) event.request_code, (int) event.minor_code, event.resourceid);

    return "X error: " + std::string (text) + where;
}

// A window can go away between the framework asking for it and the server
// answering (the focus window of a closing menu, say). The framework checks
// the result of these read-only queries, so a missing window there is no fault.
static bool isCheckedQueryOfAGoneWindow (const XErrorEvent& event)
{
    constexpr int getWindowAttributes = 3, getGeometry = 14, queryTree = 15, getProperty = 20;
    const auto request = (int) event.request_code;

    return event.error_code == BadWindow
        && (request == getWindowAttributes || request == getGeometry || request == queryTree || request == getProperty);
}

static int reportError (Display* display, XErrorEvent* event)
{
    const auto message = describe (display, *event);

    if (isCheckedQueryOfAGoneWindow (*event))
        std::fprintf (stderr, "%s (a query of a window that has gone: ignored)\n", message.c_str());
    else if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
        ADD_FAILURE() << message;
    else
        std::fprintf (stderr, "%s (outside any test)\n", message.c_str());

    return 0;
}

void install()
{
    XSetErrorHandler (reportError);
}
}
