#pragma once

#include <gtest/gtest.h>

// The framework can put windows on screen only when the X display runs a
// window manager (scripts/with-display.sh starts one and keeps it up).
namespace WindowManagerCheck
{
    // Waits a few seconds for a window manager that is being restarted.
    bool displayHasWindowManager();

    // Under CI (the CI variable set) a window test must never skip.
    bool skippingIsAllowed();
}

// Skips a window test on a display without a window manager, except under CI,
// where a missing window manager fails the test.
#define SKIP_WITHOUT_WINDOW_MANAGER() \
    if (! WindowManagerCheck::displayHasWindowManager()) \
    { \
        if (! WindowManagerCheck::skippingIsAllowed()) \
            FAIL() << "no window manager on this display (CI): the display the tests run on lost it"; \
        GTEST_SKIP() << "no window manager on this display: run the tests through scripts/with-display.sh"; \
    }
