#include <gtest/gtest.h>
#include <juce_events/juce_events.h>
#include <cstdlib>

// Every test process runs with HOME pointing at a fresh temporary folder, so no
// test reads or writes the real settings folder.
int main (int argc, char** argv)
{
    char homeTemplate[] = "/tmp/quendrel-test-home-XXXXXX";
    const char* home = mkdtemp (homeTemplate);

    if (home == nullptr)
        return 2;

    setenv ("HOME", home, 1);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI framework;
        ::testing::InitGoogleTest (&argc, argv);
        result = RUN_ALL_TESTS();
    }

    juce::File (home).deleteRecursively();
    return result;
}
