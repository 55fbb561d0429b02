/*
 * Runs the device model MidiCntrState against a real settings folder, which is cleared before and
 * after each test. Constructing the model loads the preferences and group store or writes
 * defaults, loadOrSavePortSettings and loadOrSavePreferences load with 0 and save with 1, and
 * destroying the model saves. The tests check what carries over to the next instance, how odd
 * lengths are kept or fixed, and that blocked or read-only saves leave the old files. They also
 * check that old temporary files are removed at start, and that the latency switch publishes
 * delays before the mode.
 */
#include <gtest/gtest.h>

#include "engine/device/MidiCntrState.h"
#include "engine/files/AtomicFileWrite.h"
#include "engine/files/GroupStore.h"
#include "engine/files/PreferencesBlock.h"
#include "engine/programs/FactoryPrograms.h"
#include "tests/support/BlockBytes.h"
#include "tests/support/SettingsFolder.h"

#include <map>
#include <thread>
#include <sys/stat.h>

namespace
{
using TestSettings::preferencesName;
using TestSettings::groupStoreName;
// The port file's name, which TestSettings does not supply.
const juce::String portFileName = "ravozad5plports.dat";

// The 0x7f mask keeps every byte within 0..127, and the seed shifts the pattern; seed 9 gives 9,
// 12, 15 and so on.
ByteArray patternProgram (int seed)
{
    ByteArray record ((size_t) ProgramRecord::size);

    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (juce::uint8) ((seed + (int) i * 3) & 0x7f);

    return record;
}

class SettingsPersistence : public ::testing::Test
{
protected:
    // Clearing on both sides lets a test start with no folder at all and leave none behind.
    void SetUp() override     { TestSettings::clear(); }
    void TearDown() override  { TestSettings::clear(); }
};
}

TEST_F (SettingsPersistence, FirstStartWritesDefaults)
{
    ASSERT_FALSE (TestSettings::folder().exists());

    MidiCntrState device;
    // Mode 0 loads the port file, writing defaults when it is absent.
    device.loadOrSavePortSettings (0);

    EXPECT_EQ (TestSettings::readFile (preferencesName), PreferencesBlock::fresh());
    // Four texts, each ending in its own separator byte, come to 17 bytes.
    EXPECT_EQ (TestSettings::readFile (portFileName).toString(), "NONE\x0fNONE\x10NONE\x11" "0\x12");
    EXPECT_EQ (TestSettings::texts (device.portSettings), (std::vector<std::string> { "NONE", "NONE", "NONE", "0" }));

    const auto preferences = device.getPreferencesCopy();
    // Fresh defaults of two int fields, compared byte for byte.
    EXPECT_EQ (bytesAt (preferences, 68, 4), (std::vector<juce::uint8> { 0, 0, 1, 77 }));
    EXPECT_EQ (bytesAt (preferences, 196, 4), (std::vector<juce::uint8> { 0, 0, 1, 146 }));
    EXPECT_EQ (device.latencyMode.load(), 0);

    // The factory set repeats every five groups, so groups 5 to 9 equal groups 0 to 4.
    for (int g = 0; g < ProgramRecord::numGroups; ++g)
        EXPECT_EQ (device.getGroup (g)->getProgramData(), FactoryPrograms::factoryGroup (g % 5)) << "group " << g;
}

TEST_F (SettingsPersistence, DestructionSavesPreferencesAndGroupStore)
{
    {
        // Leaving the scope runs the destructor, which writes both files.
        MidiCntrState device;
    }

    const auto preferences = TestSettings::readFile (preferencesName);
    ASSERT_EQ (preferences.getSize(), 400u);
    EXPECT_EQ (bytesAt (preferences, 68, 4), (std::vector<juce::uint8> { 0, 0, 1, 77 }));
    EXPECT_EQ (preferences[6], 1);   // channel repaired at start-up

    const auto store = TestSettings::readFile (groupStoreName);
    // 51226 bytes, the full store with its 13-byte leading text checked next.
    ASSERT_EQ (store.getSize(), 51226u);
    EXPECT_EQ (store.toString().substring (0, 13), "Rezuv12 Data>");
}

TEST_F (SettingsPersistence, SettingsCarryOverToTheNextInstance)
{
    const auto program = patternProgram (9);
    {
        MidiCntrState device;
        // Byte 7 set to 1 comes back as clockOutputEnabled in the next instance.
        device.setPreferenceInt (28, 1500);
        device.setPreferenceByte (222, 90);
        device.setPreferenceByte (7, 1);
        // The mode is stored in int 196 and the seven delays are stored as well; the next instance
        // reads 7 there but still starts with latencyMode 0.
        device.setLatencySettings (7, { 1, 2, 3, 4, 5, 6, 7 });
        device.getGroup (2)->setProgram (5, program);

        device.loadOrSavePortSettings (0);
        device.portSettings.set (0, "Port In");
        device.portSettings.set (1, "Port Out");
        // Saved as the fourth port item, "1".
        device.midiPorts->largeSysEx = 1;
        device.loadOrSavePortSettings (1);
    }

    // A second instance reads only what the first one saved.
    MidiCntrState device;
    EXPECT_EQ (device.getPreferenceInt (28), 1500);
    EXPECT_EQ (device.getPreferenceByte (222), 90);
    EXPECT_TRUE (device.clockOutputEnabled.load());
    EXPECT_EQ (device.getPreferenceInt (196), 7);
    EXPECT_EQ (device.latencyMode.load(), 0);

    for (int k = 0; k < 7; ++k)
        EXPECT_EQ (device.latencyDelays[(size_t) k].load(), k + 1);

    EXPECT_EQ (device.getGroup (2)->getProgram (5), program);
    // Untouched group 7 stays factory group 7 % 5 = 2.
    EXPECT_EQ (device.getGroup (7)->getProgramData(), FactoryPrograms::factoryGroup (2));

    // Loading the port file sets largeSysEx back from its fourth item.
    device.midiPorts->largeSysEx = 0;
    device.loadOrSavePortSettings (0);
    EXPECT_EQ (TestSettings::texts (device.portSettings), (std::vector<std::string> { "Port In", "Port Out", "NONE", "1" }));
    EXPECT_EQ (device.midiPorts->largeSysEx.load(), 1);
}

TEST_F (SettingsPersistence, SaveWithoutAFileKeepsTheCurrentSettings)
{
    MidiCntrState device;
    device.setPreferenceByte (7, 1);
    device.setPreferenceInt (32, 1);
    // With the folder gone, the save finds no file to merge and must write the current block
    // unchanged, with our byte 7 still in it.
    ASSERT_TRUE (TestSettings::folder().deleteRecursively());

    device.loadOrSavePreferences (1);

    EXPECT_EQ (device.getPreferenceByte (7), 1);
    EXPECT_EQ (TestSettings::readFile (preferencesName), device.getPreferencesCopy());
    EXPECT_EQ (TestSettings::readFile (preferencesName)[7], 1);
}

TEST_F (SettingsPersistence, LongPreferencesKeepTheirLengthAndUnknownBytes)
{
    auto file = PreferencesBlock::fresh();
    // The file is 500 bytes, longer than a fresh block, with the channel set to 3 at byte 6 and
    // unknown bytes near its end.
    file.setSize (500, true);
    file[6] = 3;
    file[450] = 42;
    file[499] = 7;
    TestSettings::writeFile (preferencesName, file);

    {
        MidiCntrState device;
        EXPECT_EQ (device.getPreferencesCopy().getSize(), 500u);
        EXPECT_EQ (device.midiChannel.load(), 3);
    }

    const auto saved = TestSettings::readFile (preferencesName);
    ASSERT_EQ (saved.getSize(), 500u);
    EXPECT_EQ (saved[450], 42);
    EXPECT_EQ (saved[499], 7);
}

TEST_F (SettingsPersistence, GroupStoreOfOwnGroupsOrTooShort)
{
    GroupStore::Groups groups;

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
        for (int p = 0; p < ProgramRecord::programsPerGroup; ++p)
        {
            // Seed g * 40 + p differs for every program, so any group read from the wrong place
            // fails the comparison.
            const auto record = patternProgram (g * 40 + p);
            groups[(size_t) g].insert (groups[(size_t) g].end(), record.begin(), record.end());
        }

    TestSettings::writeFile (groupStoreName, GroupStore::build (groups));
    {
        MidiCntrState device;

        for (int g = 0; g < ProgramRecord::numGroups; ++g)
            EXPECT_EQ (device.getGroup (g)->getProgramData(), groups[(size_t) g]) << "group " << g;
    }

    // Only the first 1000 bytes are written, which is too short for a store, so every group falls
    // back to its factory data.
    TestSettings::writeFile (groupStoreName, juce::MemoryBlock (GroupStore::build (groups).getData(), 1000));
    MidiCntrState device;

    for (int g = 0; g < ProgramRecord::numGroups; ++g)
        EXPECT_EQ (device.getGroup (g)->getProgramData(), FactoryPrograms::factoryGroup (g % 5)) << "group " << g;
}

TEST_F (SettingsPersistence, GroupsOfOddLengthDoNotShiftLaterGroups)
{
    const auto group3 = FactoryPrograms::factoryGroup (3);
    {
        MidiCntrState device;
        // A 6000-byte group is cut to 5120 bytes and a 100-byte group is padded with zeros, so
        // each group keeps its fixed offset and group 3 is read where it was written.
        device.getGroup (0)->setProgramData (ByteArray (6000, 0x11));
        device.getGroup (1)->setProgramData (ByteArray (100, 0x22));
    }

    EXPECT_EQ (TestSettings::readFile (groupStoreName).getSize(), 51226u);

    MidiCntrState device;
    EXPECT_EQ (device.getGroup (0)->getProgramData(), ByteArray (5120, 0x11));

    auto padded = ByteArray (100, 0x22);
    padded.resize (5120, 0);
    EXPECT_EQ (device.getGroup (1)->getProgramData(), padded);
    EXPECT_EQ (device.getGroup (3)->getProgramData(), group3);
}

TEST_F (SettingsPersistence, FailedSaveKeepsTheOldFiles)
{
    {
        MidiCntrState device;
    }

    const auto oldPreferences = TestSettings::readFile (preferencesName);
    const auto oldStore = TestSettings::readFile (groupStoreName);

    for (const auto& name : { preferencesName, groupStoreName })
    {
        // A directory stands at the path a save uses for its temporary file, and a file inside it
        // keeps that path from being replaced, so the write fails.
        const auto blocker = temporaryFileFor (TestSettings::folder().getChildFile (name));
        ASSERT_TRUE (blocker.getChildFile ("inside").create().wasOk());
    }

    {
        MidiCntrState device;
        device.setPreferenceInt (28, 2000);
        device.getGroup (0)->setProgramData (ByteArray (5120, 0x33));
    }

    // Both files stay byte-identical, although the session changed both.
    EXPECT_EQ (TestSettings::readFile (preferencesName), oldPreferences);
    EXPECT_EQ (TestSettings::readFile (groupStoreName), oldStore);
}

TEST_F (SettingsPersistence, PortFileWithoutThePortWrapper)
{
    MidiCntrState device;
    // Eight bytes: four one-character items, each with its separator.
    TestSettings::writeFile (portFileName, juce::MemoryBlock ("A\x0f" "B\x10" "C\x11" "1\x12", 8));

    // With the port wrapper moved out, load and save must still read and write the fourth item as
    // text; the wrapper is put back before the device leaves scope.
    auto wrapper = std::move (device.midiPorts);
    device.loadOrSavePortSettings (0);
    EXPECT_EQ (TestSettings::texts (device.portSettings), (std::vector<std::string> { "A", "B", "C", "1" }));

    device.loadOrSavePortSettings (1);
    EXPECT_EQ (TestSettings::readFile (portFileName).toString(), "A\x0f" "B\x10" "C\x11" "1\x12");

    device.midiPorts = std::move (wrapper);
}

TEST_F (SettingsPersistence, PortListStaysAtFourItems)
{
    MidiCntrState device;

    for (int i = 0; i < 5; ++i)
    {
        // Each load must replace the list, not append to it; 17 bytes is the size of the four-item
        // default file.
        device.loadOrSavePortSettings (0);
        device.loadOrSavePortSettings (1);
    }

    EXPECT_EQ (device.portSettings.size(), 4);
    EXPECT_EQ (TestSettings::readFile (portFileName).getSize(), 17u);
}

// Switching the delay on never shows the delays from before: they go in before
// the mode. Each switch here brings a larger delay and a mode of its own below
// 100 (any mode below 100 is on), so a reader that has seen a switch's mode
// must then read at least that switch's delay.
TEST_F (SettingsPersistence, LatencyReplacementNeverShowsAnotherDelay)
{
    MidiCntrState device;
    device.setHostSampleRate (192000);      // the sixth of the seven delays
    const auto delays = [] (int d) { return juce::Array<int> { d, d, d, d, d, d, d }; };
    // older counts reads that show a delay smaller than the switch promised; seenOn counts reads
    // taken while the delay was on.
    std::atomic<int> older { 0 }, seenOn { 0 };

    for (int round = 0; round < 20; ++round)
    {
        // Each round starts off, with every delay 0.
        device.setLatencySettings (100, delays (0));
        std::atomic<bool> running { true }, started { false };

        std::thread reader ([&]
        {
            // The writer waits for this flag, so switches never run before the reader does.
            started = true;

            while (running)
            {
                const auto mode = device.latencyMode.load();
                const auto delay = device.currentLatencyDelay();

                // Reads taken while off, or before any delay is in, prove nothing.
                if (mode >= 100 || delay == 0)
                    continue;

                ++seenOn;

                // Mode -i comes with delay i, so a reader that sees mode -5 must read at least 5;
                // reading 4 would be an earlier switch's delay.
                if (delay < -mode)
                    ++older;
            }
        });

        while (! started)
            std::this_thread::yield();

        // 1000 switches on and off per round over 20 rounds.
        for (int i = 1; i <= 1000; ++i)
        {
            device.setLatencySettings (-i, delays (i));     // on, with a larger delay

            // Now and then stay on until the reader has seen it, so the check
            // below never depends on how the threads were scheduled.
            if (i % 250 == 0)
            {
                const auto seen = seenOn.load();
                // Wait at most 2 seconds for the reader to count one more on-read.
                const auto end = juce::Time::getMillisecondCounter() + 2000;

                while (seenOn.load() == seen && juce::Time::getMillisecondCounter() < end)
                    std::this_thread::yield();
            }

            device.setLatencySettings (100, delays (i));    // off
        }

        running = false;
        reader.join();
    }

    EXPECT_EQ (older.load(), 0);
    // A nonzero seenOn shows the check above actually ran.
    EXPECT_GT (seenOn.load(), 0);
}

TEST_F (SettingsPersistence, StartRemovesTemporaryFilesLeftByACrash)
{
    const auto folder = TestSettings::folder();
    const auto anHourAgo = juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
    const auto leftOver = [&] (const juce::String& name, juce::Time modified)
    {
        // The file holds 4096 zero bytes and is then backdated or dated now.
        TestSettings::writeFile (name, juce::MemoryBlock (4096, true));
        folder.getChildFile (name).setLastModificationTime (modified);
        return folder.getChildFile (name);
    };

    // A write cut short by a crash: the temporary file holds part of the bytes.
    const auto interrupted = temporaryFileFor (folder.getChildFile (groupStoreName));
    // The temporary path of a group store write, holding 1000 bytes and an hour old.
    TestSettings::writeFile (interrupted.getFileName(), juce::MemoryBlock (1000, true));
    interrupted.setLastModificationTime (anHourAgo);

    // An old file named like a save's temporary file is removed; the same naming with a current
    // time is kept, since another write may still own it. Other names are kept at any age.
    const auto earlierNaming = leftOver (".p5plugst.dat.1f3a9c0b2d4e6f70.tmp", anHourAgo);
    const auto otherWriteRunning = leftOver (".qd0123abcd89abcdef.tmp", juce::Time::getCurrentTime());
    const auto notOurs = leftOver ("notes.tmp", anHourAgo);
    const auto notOursHidden = leftOver (".notes.tmp", anHourAgo);

    // Constructing the model runs the clean-up.
    MidiCntrState device;

    EXPECT_FALSE (interrupted.exists());
    EXPECT_FALSE (earlierNaming.exists());
    EXPECT_TRUE (otherWriteRunning.exists());
    EXPECT_TRUE (notOurs.exists());
    EXPECT_TRUE (notOursHidden.exists());
}

// A user who made a file private keeps it private; one made read-only is not written.
TEST_F (SettingsPersistence, SavesKeepEachFilesPermissionsAndLeaveReadOnlyFilesAlone)
{
    {
        MidiCntrState device;
        // Loading ports writes the port file too, so all three files exist before their
        // permissions are changed.
        device.loadOrSavePortSettings (0);
    }

    struct Case { juce::String name; int permissions; bool written; };
    const Case cases[] =
    {
        { preferencesName, 0600, true },
        { groupStoreName,  0640, true },
        { portFileName,    0444, false },
    };

    std::map<juce::String, juce::MemoryBlock> before;

    for (auto& c : cases)
    {
        before[c.name] = TestSettings::readFile (c.name);
        // 0600 and 0640 are restrictive modes that the saves must keep, and 0444 is read-only.
        ASSERT_EQ (::chmod (TestSettings::folder().getChildFile (c.name).getFullPathName().toRawUTF8(),
                            (mode_t) c.permissions), 0);
    }

    {
        // This instance changes something in each of the three files.
        MidiCntrState device;
        device.setPreferenceInt (28, 2000);
        device.getGroup (0)->setProgramData (ByteArray (5120, 0x33));
        device.portSettings.set (0, "Some Input");
        device.loadOrSavePortSettings (1);
    }

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = TestSettings::folder().getChildFile (c.name);
        struct stat info;
        ASSERT_EQ (::stat (file.getFullPathName().toRawUTF8(), &info), 0);
        // The permission bits survive the save.
        EXPECT_EQ ((int) (info.st_mode & 0777), c.permissions);
        // A file was written exactly when its bytes changed, so the read-only port file must come
        // out unchanged.
        EXPECT_EQ (TestSettings::readFile (c.name) != before[c.name], c.written);
    }
}
