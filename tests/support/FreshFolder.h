#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

// A folder of its own for the running test, empty when the test first asks for
// it: every run of a test, repeated or shuffled in one process, starts clean.
namespace FreshFolder
{
    struct TestStarts : ::testing::EmptyTestEventListener
    {
        void OnTestStart (const ::testing::TestInfo&) override   { ++count; }
        int count = 1;     // the test that first asks has started already
    };

    inline int testsStarted()
    {
        static auto* starts = []
        {
            auto* listener = new TestStarts();
            ::testing::UnitTest::GetInstance()->listeners().Append (listener);
            return listener;
        }();

        return starts->count;
    }

    inline juce::File forThisTest()
    {
        static int madeFor = 0;
        static juce::File folder;
        const auto run = testsStarted();

        if (run != madeFor)
        {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            const juce::String name = info != nullptr ? juce::String (info->test_suite_name()) + "." + info->name() : "outside-a-test";
            folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                         .getChildFile ("test-files")
                         .getChildFile (juce::File::createLegalFileName (name.replaceCharacter ('/', '-')) + "-" + juce::String (run));
            folder.deleteRecursively();
            folder.createDirectory();
            madeFor = run;
        }

        return folder;
    }
}
