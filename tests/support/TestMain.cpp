#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include "TemporaryHome.h"

// Every test process runs with HOME pointing at a fresh temporary folder, so no
// test reads or writes the real settings folder.
int main (int argc, char** argv)
{
    const TemporaryHome home ("quendrel-test-home");

    if (! home.isValid())
        return 2;

    juce::ScopedJuceInitialiser_GUI framework;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
