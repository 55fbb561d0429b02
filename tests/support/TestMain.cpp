#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "DisplayPool.h"
#include "TemporaryHome.h"
#include "WindowManagerCheck.h"
#include "XErrorReport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static bool onlyListsTests (int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp (argv[i], "--gtest_list_tests") == 0)
            return true;

    return false;
}

// Every test process runs with HOME pointing at a fresh temporary folder, so no
// test reads or writes the real settings folder.
int main (int argc, char** argv)
{
    const TemporaryHome home ("quendrel-test-home");

    if (! home.isValid())
        return 2;

    // A display of this process's own, so no other test takes its focus.
    if (! onlyListsTests (argc, argv) && ! DisplayPool::claimDisplay())
        return 2;

    // Under CI, a display without a window manager fails the whole executable
    // at once rather than its window tests one by one.
    if (std::getenv ("DISPLAY") != nullptr && ! WindowManagerCheck::skippingIsAllowed()
        && ! WindowManagerCheck::displayHasWindowManager())
    {
        std::fprintf (stderr, "no window manager on display %s\n", std::getenv ("DISPLAY"));
        return 3;
    }

    juce::ScopedJuceInitialiser_GUI framework;
    XErrorReport::install();
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
