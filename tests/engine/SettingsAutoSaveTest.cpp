/*
 * The helpers read the preferences and the group store straight from disk, so each check sees what
 * reached the files rather than what the model holds in memory. Both closing orders of two
 * instances are run, since the one that closes last must not overwrite the other. Further cases
 * show that a steady stream of changes is still saved, and that programs reach disk on the save
 * delay alone while the instance is never destroyed.
 */
#include <gtest/gtest.h>

#include "engine/files/GroupStore.h"
#include "engine/files/PreferencesBlock.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/InstrumentLink.h"
#include "support/MessageLoop.h"
#include "support/SettingsFolder.h"

// The preferences and the group store are written soon after they change, and
// instances that share the settings folder keep each other's changes.
namespace
{
using TestSettings::preferencesName;
using TestSettings::groupStoreName;

ByteArray filled (int value)
{
    return ByteArray ((size_t) ProgramRecord::size, (juce::uint8) value);
}

juce::MemoryBlock blockOf (const ByteArray& bytes)
{
    return juce::MemoryBlock (bytes.data(), bytes.size());
}

// Reads one record from the group store file at the group's offset plus program times the record
// size. A missing or too short file gives an empty array, which differs from any stored record.
ByteArray storedProgram (int group, int program)
{
    const auto store = TestSettings::readFile (groupStoreName);
    const auto start = (size_t) (GroupStore::groupOffset (group) + ProgramRecord::size * program);

    if (store.getSize() < start + ProgramRecord::size)
        return {};

    auto* bytes = static_cast<const juce::uint8*> (store.getData()) + start;
    return ByteArray (bytes, bytes + ProgramRecord::size);
}

int storedPreferenceInt (int position)
{
    return PreferencesBlock::readInt (TestSettings::readFile (preferencesName), position);
}

// Clearing before and after keeps files from one test out of the next.
struct SettingsSaving : ::testing::Test
{
    void SetUp() override     { TestSettings::clear(); }
    void TearDown() override  { TestSettings::clear(); }
};
}

TEST_F (SettingsSaving, TwoInstancesKeepEachOthersPrograms)
{
    // Running both closing orders shows that the instance closing last does not drop what the
    // other already wrote.
    for (bool firstClosesFirst : { true, false })
    {
        SCOPED_TRACE (firstClosesFirst ? "first closes first" : "second closes first");
        TestSettings::clear();

        auto first = std::make_unique<VoxletAudioProcessor>();
        auto second = std::make_unique<VoxletAudioProcessor>();

        first->deviceModel.storeProgram (true, 1, 3, blockOf (filled (31)));
        first->deviceModel.setPreferenceInt (28, 1500);
        second->deviceModel.storeProgram (true, 2, 4, blockOf (filled (42)));
        second->deviceModel.setPreferenceByte (7, 1);

        // One saves while the other goes on, then both close.
        ASSERT_TRUE (first->deviceModel.saveSettings());
        // Program (2, 5) changes only after first's save, so it reaches the file only through
        // second's own save.
        second->deviceModel.storeProgram (true, 2, 5, blockOf (filled (43)));

        if (firstClosesFirst)
        {
            first.reset();
            second.reset();
        }
        else
        {
            second.reset();
            first.reset();
        }

        EXPECT_EQ (storedProgram (1, 3), filled (31));
        EXPECT_EQ (storedProgram (2, 4), filled (42));
        EXPECT_EQ (storedProgram (2, 5), filled (43));
        EXPECT_EQ (storedPreferenceInt (28), 1500);
        EXPECT_EQ (TestSettings::readFile (preferencesName)[7], 1);

        // A new instance loads its groups from the merged store.
        MidiCntrState next;
        EXPECT_EQ (next.getGroup (1)->getProgram (3), filled (31));
        EXPECT_EQ (next.getGroup (2)->getProgram (4), filled (42));
    }
}

TEST_F (SettingsSaving, ChangesAreWrittenAfterTheDelayWhileTheInstanceRuns)
{
    MidiCntrState device;
    // A 40 ms delay between the last change and the save keeps the test short.
    device.setSettingsSaveDelay (40);

    device.getGroup (4)->setProgram (9, filled (77));     // as the editor writes a group directly
    device.setPreferenceInt (32, 1);
    EXPECT_NE (storedProgram (4, 9), filled (77)) << "nothing is written before the message loop runs";

    // Waits up to 3000 ms for the record, then checks that the preference changed alongside it was
    // written too.
    EXPECT_TRUE (MessageLoop::runUntil ([] { return storedProgram (4, 9) == filled (77); }, 3000));
    EXPECT_EQ (storedPreferenceInt (32), 1);
}

TEST_F (SettingsSaving, ContinuousChangesAreStillSaved)
{
    MidiCntrState device;
    device.setSettingsSaveDelay (40);

    // Gives up after one second; the loop also ends as soon as program (0, 0) appears in the
    // store.
    const auto end = juce::Time::getMillisecondCounter() + 1000;
    int value = 0;

    // A change every 10 ms never leaves 40 ms of quiet; the save comes anyway.
    while (juce::Time::getMillisecondCounter() < end && storedProgram (0, 0).empty())
    {
        device.getGroup (0)->setProgram (0, filled (++value));
        MessageLoop::runFor (10);
    }

    EXPECT_FALSE (storedProgram (0, 0).empty()) << "saved although the changes never stopped";
}

// The host dies: the instance is never destroyed. What the instrument sent a
// moment before is already in the group store.
TEST (SettingsSavingCrash, ProgramsReceivedBeforeACrashAreInTheGroupStore)
{
    // Connects the device model to an emulated instrument. There is no fixture, so the test clears
    // the settings itself at the end.
    InstrumentLink link;
    ASSERT_TRUE (link.isConnected());
    auto& device = link.device();
    device.setSettingsSaveDelay (50);

    DorizarEmulator::Record sent;
    sent.fill (55);
    link.instrument().setProgram (3, 12, sent);
    // The instrument's reply raises EditBufferChanged and fills slot 12 of group 3.
    device.sendDeviceRequest (5, 3, 12);
    ASSERT_TRUE (link.waitForCode (StateCode::EditBufferChanged));
    ASSERT_EQ (device.getGroup (3)->getProgram (12), ByteArray (sent.begin(), sent.end()));

    // The instance is still alive here, so only the delayed save can have written the record.
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return storedProgram (3, 12) == ByteArray (sent.begin(), sent.end()); }, 3000));
    TestSettings::clear();
}
