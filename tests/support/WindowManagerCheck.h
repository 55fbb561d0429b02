#pragma once

// The framework can put windows on screen only when the X display runs a
// window manager (scripts/with-display.sh starts one). Tests that open windows
// skip themselves without one instead of ending the whole test process.
namespace WindowManagerCheck
{
    bool displayHasWindowManager();
}

#define SKIP_WITHOUT_WINDOW_MANAGER() \
    if (! WindowManagerCheck::displayHasWindowManager()) \
        GTEST_SKIP() << "no window manager on this display: run the tests through scripts/with-display.sh"
