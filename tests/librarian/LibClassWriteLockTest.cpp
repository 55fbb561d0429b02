#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include "LibClassTestSupport.h"
#include "LibraryPageActions.h"
#include "engine/files/FolderWriteLock.h"
#include "engine/files/SettingsPaths.h"

// Another instance or process writing the library holds the settings folder's
// lock: a change waits for it, and a change that cannot have it is not written,
// and the page says so.
namespace WriteLockTest
{
using namespace LibClassTestSupport;
using namespace LibraryPageActions;

const auto one = record (1, "One"), two = record (2, "Two");

juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

TEST (LibClassWriteLock, AChangeWaitsUntilTheOtherWriterLetsGo)
{
    PageFixture f;
    f.fill ({ one, two });
    const auto file = getDefaultLibraryFile();
    const auto before = bytesOf (file);

    juce::WaitableEvent started;
    std::atomic<bool> held { false };
    juce::MemoryBlock bytesAtRelease;
    std::thread other ([&]
    {
        const FolderWriteLock lock (SettingsPaths::settingsFolder());
        held = lock.isHeld();
        started.signal();
        juce::Thread::sleep (400);
        bytesAtRelease = bytesOf (file);
    });
    started.wait();
    ASSERT_TRUE (held.load());

    addCurrentNamed (f, "Bass");
    other.join();

    EXPECT_BYTES (bytesAtRelease, before);
    EXPECT_FALSE (f.promptShowing()) << f.promptText();
    EXPECT_EQ (namesShown (f).joinIntoString (", "), "One, Two, Bass");
    EXPECT_EQ (recordsOf (f.list()), listOf (DefaultLibraryFile::readRecords (file)));
}

// Held for longer than a write can take: told and undone; the first change
// after the other writer is done is written.
TEST (LibClassWriteLock, AChangeThatCannotHaveTheLockIsToldAndNotWritten)
{
    PageFixture f;
    f.fill ({ one, two });
    const auto file = getDefaultLibraryFile();
    const auto before = bytesOf (file);
    {
        const FolderWriteLock other (SettingsPaths::settingsFolder());
        ASSERT_TRUE (other.isHeld());

        deleteNamed (f, "One");

        EXPECT_EQ (f.promptText(), "One was not deleted: another instance kept the settings folder busy. ");
        EXPECT_EQ (namesShown (f).joinIntoString (", "), "One, Two");
        EXPECT_TRUE (f.list().defaultLibraryWriteFailed());
        EXPECT_BYTES (bytesOf (file), before);
    }

    f.answer (Answer::no);
    deleteNamed (f, "One");
    EXPECT_FALSE (f.promptShowing()) << f.promptText();
    EXPECT_EQ (namesShown (f).joinIntoString (", "), "Two");
    EXPECT_BYTES (DefaultLibraryFile::readRecords (file), join ({ two }));
}
}
