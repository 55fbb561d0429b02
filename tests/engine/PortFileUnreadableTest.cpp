#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/device/MidiCntrState.h"
#include "engine/files/PortSettingsFile.h"
#include "engine/ports/MIDI_PORTS_Control.h"
#include "engine/files/SettingsPaths.h"
#include "tests/support/SettingsFolder.h"

// A port file that is there but cannot be read is treated as the other
// settings files are: the session starts with no port, the file is never
// written over (not at start, not when the MIDI settings close), and the
// device model names it among the unreadable files. Tests run as root, so a
// file without read permission still reads; a folder, a named pipe (which must
// never be opened: the read would wait for a writer for ever) and a file over
// the cap stand in for it.
namespace
{
const char* const portFileName = "ravozad5plports.dat";

juce::File portFile()   { return TestSettings::folder().getChildFile (portFileName); }

juce::MemoryBlock savedPorts()
{
    return PortSettingsFile::build ({ "Saved In", "Saved Out", "", "1" });
}

bool isPipe (const juce::File& file)
{
    struct stat info;
    return ::lstat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISFIFO (info.st_mode);
}

struct Case
{
    const char* name;
    std::function<void()> make;
    std::function<bool()> unchanged;
};

class PortFileUnreadable : public ::testing::Test
{
protected:
    void SetUp() override     { clear(); }
    void TearDown() override  { clear(); }

    static void clear()
    {
        portFile().deleteRecursively();
        TestSettings::clear();
    }
};
}

TEST_F (PortFileUnreadable, IsNeverWrittenOverAndIsNamed)
{
    auto overTheCap = savedPorts();
    overTheCap.setSize (SettingsPaths::maxFileSize + 1, true);

    const Case cases[] =
    {
        { "a folder",
          [] { portFile().getChildFile ("inside").create(); },
          [] { return portFile().getChildFile ("inside").existsAsFile(); } },
        { "a named pipe",
          [] { TestSettings::folder().createDirectory(); ::mkfifo (portFile().getFullPathName().toRawUTF8(), 0600); },
          [] { return isPipe (portFile()); } },
        { "over the cap",
          [&] { TestSettings::writeFile (portFileName, overTheCap); },
          [&] { return TestSettings::readFile (portFileName) == overTheCap; } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        clear();
        c.make();

        {
            MidiCntrState device;
            EXPECT_EQ (device.getUnreadableFiles(), juce::StringArray (portFileName));
            EXPECT_EQ (TestSettings::texts (device.portSettings), TestSettings::texts ({ "NONE", "NONE", "NONE", "0" }));
            EXPECT_EQ (device.midiPorts->largeSysEx.load(), 0);
            EXPECT_TRUE (c.unchanged());

            // The MIDI settings close.
            device.portSettings.set (0, "Chosen In");
            device.loadOrSavePortSettings (1);
            EXPECT_TRUE (c.unchanged());
            EXPECT_EQ (device.getUnreadableFiles(), juce::StringArray (portFileName));
        }

        EXPECT_TRUE (c.unchanged());
    }
}

// Once the file can be read again, the next save writes it and the notice goes.
TEST_F (PortFileUnreadable, AFileReadableAgainIsWrittenAtTheNextSave)
{
    TestSettings::folder().createDirectory();
    ASSERT_EQ (::mkfifo (portFile().getFullPathName().toRawUTF8(), 0600), 0);
    MidiCntrState device;
    ASSERT_EQ (device.getUnreadableFiles(), juce::StringArray (portFileName));

    portFile().deleteFile();
    device.portSettings.set (0, "Chosen In");
    device.loadOrSavePortSettings (1);

    EXPECT_TRUE (device.getUnreadableFiles().isEmpty());
    EXPECT_TRUE (TestSettings::readFile (portFileName) == PortSettingsFile::build ({ "Chosen In", "NONE", "NONE", "0" }));
}

// A missing or nearly empty file is still written from the defaults, and not named.
TEST_F (PortFileUnreadable, AMissingOrNearlyEmptyFileIsWrittenAndNotNamed)
{
    for (const char* start : { "", "ab" })
    {
        SCOPED_TRACE (start);
        clear();

        if (*start != 0)
            TestSettings::writeFile (portFileName, juce::MemoryBlock (start, strlen (start)));

        MidiCntrState device;
        EXPECT_TRUE (device.getUnreadableFiles().isEmpty());
        EXPECT_TRUE (TestSettings::readFile (portFileName) == PortSettingsFile::build ({ "NONE", "NONE", "NONE", "0" }));
    }
}
