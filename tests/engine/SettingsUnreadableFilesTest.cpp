#include <gtest/gtest.h>

#include "engine/device/MidiCntrState.h"
#include "engine/files/GroupStore.h"
#include "engine/files/PreferencesBlock.h"
#include "engine/files/SettingsPaths.h"
#include "engine/programs/FactoryPrograms.h"
#include "tests/support/SettingsFolder.h"

// A settings file that is there but cannot be read: the session runs on
// defaults and the file stays as it was, byte for byte. Tests run as root, so
// permissions do not stop a read: the files here are over the reader's cap,
// which the reader refuses unread just as it refuses a file it cannot open.
namespace
{
juce::MemoryBlock overTheCap (juce::MemoryBlock start)
{
    start.setSize (SettingsPaths::maxFileSize + 1, true);
    return start;
}

juce::MemoryBlock userStore()
{
    GroupStore::Groups groups;
    groups.fill (ByteArray (5120, 0x21));
    return GroupStore::build (groups);
}

juce::MemoryBlock userPreferences()
{
    auto block = PreferencesBlock::fresh();
    PreferencesBlock::writeInt (block, 28, 1234);
    return block;
}

class SettingsUnreadable : public ::testing::Test
{
protected:
    void SetUp() override     { TestSettings::clear(); }
    void TearDown() override  { TestSettings::clear(); }
};
}

TEST_F (SettingsUnreadable, AFileThatCannotBeReadIsNeverWrittenOver)
{
    struct Case { const char* name; juce::MemoryBlock bytes; };
    const Case cases[] =
    {
        { "Ph5_data.dat", overTheCap (userStore()) },
        { "p5plugst.dat", overTheCap (userPreferences()) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TestSettings::clear();
        TestSettings::writeFile (c.name, c.bytes);

        {
            MidiCntrState device;
            EXPECT_EQ (device.getUnreadableFiles(), juce::StringArray (c.name));
            EXPECT_EQ (device.getGroup (0)->getProgramData(), FactoryPrograms::factoryGroup (0));
            EXPECT_EQ (device.getPreferenceInt (28), PreferencesBlock::readInt (PreferencesBlock::fresh(), 28));

            device.getGroup (0)->setProgramData (ByteArray (5120, 0x33));
            device.setPreferenceInt (28, 2000);
            EXPECT_FALSE (device.saveSettings());
        }

        EXPECT_TRUE (TestSettings::readFile (c.name) == c.bytes);
    }
}

TEST_F (SettingsUnreadable, AFileReadableAgainIsSavedWithWhatThisSessionChanged)
{
    TestSettings::writeFile ("Ph5_data.dat", overTheCap (userStore()));
    MidiCntrState device;
    device.getGroup (1)->setProgramData (ByteArray (5120, 0x33));

    TestSettings::writeFile ("Ph5_data.dat", userStore());
    EXPECT_TRUE (device.saveSettings());
    EXPECT_TRUE (device.getUnreadableFiles().isEmpty());

    const auto saved = GroupStore::parse (TestSettings::readFile ("Ph5_data.dat"));
    EXPECT_EQ (*saved[0], ByteArray (5120, 0x21));
    EXPECT_EQ (*saved[1], ByteArray (5120, 0x33));
}
