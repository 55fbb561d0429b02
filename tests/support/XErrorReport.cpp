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

static int reportError (Display* display, XErrorEvent* event)
{
    const auto message = describe (display, *event);

    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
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
