#include <gtest/gtest.h>
#include <atomic>
#include <thread>

#include "engine/device/MidiCntrState.h"
#include "engine/files/FolderWriteLock.h"
#include "engine/files/GroupStore.h"
#include "engine/files/PreferencesBlock.h"
#include "support/SettingsFolder.h"

// Another instance or process writing the settings folder holds its lock: a
// save waits for it, and a save that cannot have it writes nothing and is
// tried again later.
namespace SettingsWriteLockTest
{
using TestSettings::preferencesName;
using TestSettings::groupStoreName;

// The folder's lock held on a thread of its own, as another process writing it
// holds it; the file's bytes are noted the moment it lets go.
struct OtherWriter
{
    OtherWriter (const juce::String& fileName, int holdMs)
    {
        thread = std::thread ([this, fileName, holdMs]
        {
            const FolderWriteLock lock (TestSettings::folder());
            held = lock.isHeld();
            started.signal();
            juce::Thread::sleep (holdMs);
            bytesAtRelease = TestSettings::readFile (fileName);
        });

        started.wait();
    }

    ~OtherWriter()  { letGo(); }

    void letGo()
    {
        if (thread.joinable())
            thread.join();
    }

    juce::WaitableEvent started;
    std::atomic<bool> held { false };
    juce::MemoryBlock bytesAtRelease;
    std::thread thread;
};

struct SettingsWriteLock : ::testing::Test
{
    void SetUp() override     { TestSettings::clear(); }
    void TearDown() override  { TestSettings::clear(); }
};

struct Setting
{
    const char* what;
    juce::String fileName;
    std::function<void (MidiCntrState&)> change;
    std::function<bool (const juce::MemoryBlock& file)> changedIn;
};

const Setting lockedSettings[] =
{
    { "a preference", preferencesName,
      [] (MidiCntrState& m) { m.setPreferenceInt (28, 1500); },
      [] (const juce::MemoryBlock& file) { return PreferencesBlock::readInt (file, 28) == 1500; } },
    { "a program of a group", groupStoreName,
      [] (MidiCntrState& m)
      {
          const ByteArray program ((size_t) ProgramRecord::size, 42);
          m.storeProgram (true, 1, 3, juce::MemoryBlock (program.data(), program.size()));
      },
      [] (const juce::MemoryBlock& file)
      {
          const auto at = (size_t) (GroupStore::groupOffset (1) + ProgramRecord::size * 3);
          return file.getSize() >= at + ProgramRecord::size && static_cast<const juce::uint8*> (file.getData())[at] == 42;
      } },
};

TEST_F (SettingsWriteLock, ASaveWaitsUntilTheOtherWriterLetsGo)
{
    for (const auto& s : lockedSettings)
    {
        SCOPED_TRACE (s.what);
        TestSettings::clear();
        auto model = std::make_unique<MidiCntrState>();
        ASSERT_TRUE (model->saveSettings());
        const auto before = TestSettings::readFile (s.fileName);
        s.change (*model);
        {
            OtherWriter other (s.fileName, 400);
            ASSERT_TRUE (other.held.load());

            EXPECT_TRUE (model->saveSettings());
            other.letGo();
            EXPECT_EQ (other.bytesAtRelease, before);
        }
        EXPECT_TRUE (s.changedIn (TestSettings::readFile (s.fileName)));
    }
}

// Held for longer than a write can take: nothing is written, the change is
// still unsaved, and the next save after the other writer is done writes it.
TEST_F (SettingsWriteLock, ASaveThatCannotHaveTheLockWritesNothingAndIsTriedAgain)
{
    const auto& preference = lockedSettings[0];
    auto model = std::make_unique<MidiCntrState>();
    ASSERT_TRUE (model->saveSettings());
    const auto before = TestSettings::readFile (preference.fileName);
    preference.change (*model);
    {
        const FolderWriteLock other (TestSettings::folder());
        ASSERT_TRUE (other.isHeld());

        model->loadOrSavePreferences (1);
        EXPECT_EQ (TestSettings::readFile (preference.fileName), before);
        EXPECT_TRUE (model->hasUnsavedSettings (model->getPreferencesCopy(), model->buildGroupStore()));
    }

    EXPECT_TRUE (model->saveSettings());
    EXPECT_TRUE (preference.changedIn (TestSettings::readFile (preference.fileName)));
}
}
