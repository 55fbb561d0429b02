/*
 * Places damaged preferences, group store and port files in the settings folder, then has a fresh
 * MidiCntrState read each and checks what it keeps and what it falls back to. placeFile turns each
 * case into seeded random bytes of a given size, a folder, or no file, so every run sees the same
 * input. Preferences are taken only whole and within size limits, and group store groups only when
 * complete. Port settings are taken item by item up to their terminator bytes, and unread items
 * keep their defaults. A preferences file stays as it was, while a missing or too short port file
 * is written anew.
 */
#include <gtest/gtest.h>

#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesBlock.h"
#include "engine/files/SettingsPaths.h"
#include "engine/programs/FactoryPrograms.h"
#include "tests/support/SettingsFolder.h"

// Each reader of the device model meets damaged files and falls back.
namespace
{
// Single bytes 15 to 18 end the four items of the port file.
const std::string t15 = "\x0f", t16 = "\x10", t17 = "\x11", t18 = "\x12";

// Sizes below zero tell placeFile to make a folder or nothing instead of a file.
constexpr int asFolder = -1;
constexpr int missing = -2;
// One byte past the size cap, so reading through the cap refuses the file.
constexpr int oversized = (int) SettingsPaths::maxFileSize + 1;

// Seeded, so a case gets the same bytes on every run.
juce::MemoryBlock randomBytes (int size, juce::int64 seed)
{
    juce::Random random (seed);
    juce::MemoryBlock block ((size_t) size);
    random.fillBitsRandomly (block.getData(), block.getSize());
    return block;
}

// Puts a file of the given size (random bytes), a folder, or nothing at the path.
juce::MemoryBlock placeFile (const juce::String& name, int size, juce::int64 seed = 1)
{
    TestSettings::clear();

    if (size == missing)
        return {};

    if (size == asFolder)
    {
        TestSettings::folder().getChildFile (name).getChildFile ("inside").create();
        return {};
    }

    auto bytes = randomBytes (size, seed);
    TestSettings::writeFile (name, bytes);

    if (size == 0)
        TestSettings::folder().getChildFile (name).create();   // writing no bytes deletes the file

    return bytes;
}

class DamagedSettingsFiles : public ::testing::Test
{
protected:
    // TearDown destroys the model before clearing, so anything it writes on destruction is removed
    // too.
    void SetUp() override     { TestSettings::clear(); device = std::make_unique<MidiCntrState>(); }
    void TearDown() override  { device.reset(); TestSettings::clear(); }

    std::unique_ptr<MidiCntrState> device;
};
}

TEST_F (DamagedSettingsFiles, Preferences)
{
    struct Case { const char* name; int size; bool taken; };
    // Only files of at least 400 bytes and at most the cap are taken. A file of 399 bytes, a
    // folder, or a file cut inside byte 222 gives the fresh block.
    const Case cases[] {
        { "missing", missing, false },
        { "folder", asFolder, false },
        { "empty", 0, false },
        { "one byte", 1, false },
        { "cut inside byte 222", 222, false },
        { "one short", 399, false },
        { "oversized", oversized, false },
        { "random 400", 400, true },
        { "random 4000", 4000, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = placeFile ("p5plugst.dat", c.size);
        // Writes a value at 100 first, so a taken file must overwrite it and a refused file must
        // reset it to the fresh block.
        device->setPreferenceInt (100, 12345);

        device->loadOrSavePreferences (0);
        const auto block = device->getPreferencesCopy();

        if (c.taken)
        {
            ASSERT_EQ (block.getSize(), file.getSize());
            // Byte 222 must lie within 20 to 127, whatever the random file held there.
            const auto velocity = (juce::uint8) block[222];
            EXPECT_TRUE (velocity >= 20 && velocity <= 127);
            EXPECT_EQ (block[100], file[100]);
        }
        else
        {
            EXPECT_EQ (block, PreferencesBlock::fresh());
        }

        // A file that was there stays as it was until the next save.
        if (c.size >= 0)
        {
            EXPECT_EQ (SettingsPaths::preferencesFile().getSize(), c.size);
        }

        if (c.size == asFolder)
        {
            EXPECT_TRUE (SettingsPaths::preferencesFile().isDirectory());
        }
    }
}

TEST_F (DamagedSettingsFiles, GroupStore)
{
    struct Case { const char* name; int size; int groupsFromFile; };
    // The store is a 13-byte header then ten 5120-byte groups, and a whole store of 51226 bytes
    // adds 13 trailing bytes. Group g comes from the file only when it holds 13 + 5120 * (g + 1)
    // bytes. So 5133 gives one group, 13 + 5 * 5120 + 100 gives five, 51212 gives nine and 51213
    // gives all ten.
    const Case cases[] {
        { "missing", missing, 0 },
        { "folder", asFolder, 0 },
        { "empty", 0, 0 },
        { "one byte", 1, 0 },
        { "1000 bytes", 1000, 0 },
        { "1001 bytes", 1001, 0 },
        { "group 0 short by one", 5132, 0 },
        { "group 0 complete", 5133, 1 },
        { "half the groups", 13 + 5 * 5120 + 100, 5 },
        { "group 9 short by one", 51212, 9 },
        { "trailing marker cut", 51213, 10 },
        { "whole store", 51226, 10 },
        { "longer than a store", 60000, 10 },
        { "oversized", oversized, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The size doubles as the seed, so each case holds different bytes.
        const auto file = placeFile ("Ph5_data.dat", c.size, c.size);

        for (int g = 0; g < ProgramRecord::numGroups; ++g)
            device->getGroup (g)->setProgramData (ByteArray (5120, 0xEE));

        device->fillGroupsFromStore (device->readGroupStore());

        for (int g = 0; g < ProgramRecord::numGroups; ++g)
        {
            SCOPED_TRACE (g);
            const auto data = device->getGroup (g)->getProgramData();

            if (g < c.groupsFromFile)
            {
                auto* bytes = static_cast<const juce::uint8*> (file.getData()) + 13 + 5120 * g;
                EXPECT_EQ (data, ByteArray (bytes, bytes + 5120));
            }
            else
            {
                // Groups not read from the file get factory group g % 5, so groups 5 to 9 repeat
                // groups 0 to 4.
                EXPECT_EQ (data, FactoryPrograms::factoryGroup (g % 5));
            }
        }
    }
}

// A port file over the cap, or a folder, is left as it is (PortFileUnreadableTest).
TEST_F (DamagedSettingsFiles, PortFileTooShortOrMissingIsWrittenAnew)
{
    // The default file holds three NONE items and a 0, each followed by its terminator byte 15,
    // 16, 17 or 18.
    const auto defaultFile = "NONE" + t15 + "NONE" + t16 + "NONE" + t17 + "0" + t18;

    for (int size : { missing, 0, 1, 2 })
    {
        SCOPED_TRACE (size);
        placeFile ("ravozad5plports.dat", size);
        device->portSettings = { "NONE", "NONE", "NONE", "0" };

        // Sizes 0 to 2 and a missing file all end with the defaults in memory and on disk.
        device->loadOrSavePortSettings (0);

        EXPECT_EQ (TestSettings::texts (device->portSettings), (std::vector<std::string> { "NONE", "NONE", "NONE", "0" }));
        EXPECT_EQ (TestSettings::readFile ("ravozad5plports.dat").toString().toStdString(), defaultFile);
    }

    // The folder stays, and the four defaults remain in memory.
    placeFile ("ravozad5plports.dat", asFolder);
    device->loadOrSavePortSettings (0);
    EXPECT_EQ (device->portSettings.size(), 4);
    EXPECT_TRUE (SettingsPaths::portSettingsFile().isDirectory());
}

TEST_F (DamagedSettingsFiles, PortFileCutAtEachTerminator)
{
    // The expected items show that Out and Sp are taken only once byte 17 is there, and the number
    // 1 only with its byte 18. largeSysEx follows the fourth item, so it stays 0 until length 12.
    const auto whole = "In" + t15 + "Out" + t16 + "Sp" + t17 + "1" + t18;

    struct Case { size_t length; std::vector<std::string> items; int chunkOption; };
    const Case cases[] {
        { 3, { "In", "NONE", "NONE", "0" }, 0 },      // up to byte 15
        { 7, { "In", "NONE", "NONE", "0" }, 0 },      // up to byte 16
        { 10, { "In", "Out", "Sp", "0" }, 0 },        // up to byte 17
        { 11, { "In", "Out", "Sp", "0" }, 0 },        // number without byte 18
        { 12, { "In", "Out", "Sp", "1" }, 1 },        // whole
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.length);
        TestSettings::writeFile ("ravozad5plports.dat", juce::MemoryBlock (whole.data(), c.length));
        device->portSettings = { "NONE", "NONE", "NONE", "0" };
        // Reset before each read, so the chunk option seen comes from this file alone.
        device->midiPorts->largeSysEx = 0;

        device->loadOrSavePortSettings (0);

        EXPECT_EQ (TestSettings::texts (device->portSettings), c.items);
        EXPECT_EQ (device->midiPorts->largeSysEx.load(), c.chunkOption);
    }
}

// Random bytes: the chunk option shown is the one applied. Without any of the
// terminator bytes nothing in the file is an item, so all four keep their defaults.
TEST_F (DamagedSettingsFiles, PortFileOfRandomBytes)
{
    const std::vector<std::string> defaults { "NONE", "NONE", "NONE", "0" };

    for (int seed = 0; seed < 50; ++seed)
    {
        SCOPED_TRACE (seed);

        for (const bool withTerminators : { true, false })
        {
            // Sizes run 3, 10, 17 and on to 346, each with its seed's bytes.
            auto file = placeFile ("ravozad5plports.dat", 3 + seed * 7, seed);

            if (! withTerminators)
            {
                // Replacing every byte from 15 to 18 leaves the file without terminators.
                for (size_t i = 0; i < file.getSize(); ++i)
                    if (file[i] >= 15 && file[i] <= 18)
                        file[i] = 'x';

                TestSettings::writeFile ("ravozad5plports.dat", file);
            }

            device->portSettings = { "NONE", "NONE", "NONE", "0" };
            device->midiPorts->largeSysEx = 0;
            device->loadOrSavePortSettings (0);

            ASSERT_EQ (device->portSettings.size(), 4);
            const auto chunkText = device->portSettings[3];
            // Whatever the random items held, the fourth is digits or a minus sign and equals the
            // applied largeSysEx.
            EXPECT_TRUE (chunkText.containsOnly ("-0123456789")) << chunkText;
            EXPECT_EQ (device->midiPorts->largeSysEx.load(), chunkText.getIntValue());

            if (! withTerminators)
            {
                EXPECT_EQ (TestSettings::texts (device->portSettings), defaults);
                EXPECT_EQ (TestSettings::readFile ("ravozad5plports.dat"), file) << "reading leaves the file";
            }
        }
    }
}
