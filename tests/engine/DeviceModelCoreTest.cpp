/*
 * Checks what a newly built MidiCntrState holds and how its core calls behave: the ten groups and
 * the program group, start values, state listeners, the bounded state code and host parameter
 * queues, program storage, sample rate codes and the MIDI channel menu with its saved preference.
 * The fixture clears the settings folder before each test body runs, so models start without saved
 * preferences. The exception is a test that first saves them through an earlier model.
 */
#include <gtest/gtest.h>
#include "engine/device/MidiCntrState.h"
#include "engine/programs/FactoryPrograms.h"
#include "support/RecordingStateListener.h"
#include "support/SettingsFolder.h"

namespace
{
struct DeviceModelCore : ::testing::Test
{
    DeviceModelCore()  { TestSettings::clear(); }
};
}

TEST_F (DeviceModelCore, BuildsTheGroupsAndTheProgramGroup)
{
    MidiCntrState model;

    const char* names[] { "User Bank 0", "User Bank 1", "User Bank 2", "User Bank 3", "User Bank 4",
                          "Factory Bank 5", "Factory Bank 6", "Factory Bank 7", "Factory Bank 8", "Factory Bank 9" };

    for (int g = 0; g < 10; ++g)
    {
        ASSERT_NE (model.getGroup (g), nullptr);
        EXPECT_EQ (model.getGroup (g)->getName(), names[g]);
        // Groups g and g + 5 start with the same factory data; for example, group 7 gets
        // factoryGroup (2).
        EXPECT_EQ (model.getGroup (g)->getProgramData(), FactoryPrograms::factoryGroup (g % 5)) << "group " << g;
    }

    // Indices outside 0 to 9 give nullptr.
    EXPECT_EQ (model.getGroup (10), nullptr);
    EXPECT_EQ (model.getGroup (-1), nullptr);
    EXPECT_EQ (model.programGroup->getName(), "Program Group");
    EXPECT_EQ (model.programGroup->getProgramData(), FactoryPrograms::factoryGroup (0));
    EXPECT_EQ (model.programGroup->getEditBuffer(), FactoryPrograms::basicProgram());
}

TEST_F (DeviceModelCore, StartValues)
{
    MidiCntrState model;
    EXPECT_TRUE (model.hostToDeviceThru.load()) << "forwarding is always on after start-up";
    EXPECT_EQ (model.heldNotes.size(), 128u);
    // Starts at -1; the LoadHostProgram test below shows loading turn it into 0.
    EXPECT_EQ (model.hostProgramIndex.load(), -1);
    EXPECT_EQ (model.transferMode.load(), -1);
    EXPECT_EQ (model.currentGroup.load(), 0);
    EXPECT_EQ (model.currentProgram.load(), 0);
    EXPECT_EQ (model.midiChannel.load(), 1);
    EXPECT_EQ (model.sampleRate.load(), 44100.0);
}

TEST_F (DeviceModelCore, ListenersAreCalledLastRegisteredFirst)
{
    MidiCntrState model;
    std::vector<int> order;
    RecordingStateListener first ([&] { order.push_back (1); });
    RecordingStateListener second ([&] { order.push_back (2); });

    model.addStateListener (&first);
    model.addStateListener (&second);
    // Adding a listener that is already present is ignored, so first is called once and the order
    // is 2, then 1.
    model.addStateListener (&first);   // already present: ignored
    model.postStateCode (StateCode::EditBufferChanged);

    EXPECT_EQ (order, (std::vector<int> { 2, 1 }));
    // Posting also queues the code, even after the listeners were called.
    EXPECT_EQ (model.takeStateCodes(), (std::vector<int> { StateCode::EditBufferChanged }));
}

TEST_F (DeviceModelCore, CodePostedWithoutListenersIsStillQueued)
{
    MidiCntrState model;
    RecordingStateListener listener;
    model.addStateListener (&listener);
    // After removal the listener is not called, yet the code is still queued.
    model.removeStateListener (&listener);

    model.postStateCode (StateCode::GroupDataChanged);

    EXPECT_EQ (listener.calls.load(), 0);
    EXPECT_EQ (model.takeStateCodes(), (std::vector<int> { StateCode::GroupDataChanged }));
    EXPECT_TRUE (model.takeStateCodes().empty());
}

TEST_F (DeviceModelCore, StateCodeQueueKeepsTheNewestWhenNobodyDrains)
{
    MidiCntrState model;
    // Posting codes 0 to posted - 1, with posted = max + 1000, keeps the newest max codes,
    // starting at posted - max, which is 1000.
    const int posted = (int) MidiCntrState::maxQueuedStateCodes + 1000;

    for (int i = 0; i < posted; ++i)
        model.postStateCode (i);

    const auto codes = model.takeStateCodes();
    ASSERT_EQ (codes.size(), MidiCntrState::maxQueuedStateCodes);
    EXPECT_EQ (codes.front(), posted - (int) MidiCntrState::maxQueuedStateCodes);
    EXPECT_EQ (codes.back(), posted - 1);
}

TEST_F (DeviceModelCore, HostParameterQueueIsBoundedAndKeepsPairsTogether)
{
    MidiCntrState model;
    // Each value is minus its code, so checking value == -code on every kept pair shows no pair
    // lost its partner when the oldest were dropped. The last code is the newest one, queued - 1.
    const int queued = (int) MidiCntrState::maxQueuedHostParameters + 10;

    for (int i = 0; i < queued; ++i)
        model.queueHostParameter (i, -i);

    const auto changes = model.takeHostParameterChanges();
    ASSERT_EQ (changes.size(), MidiCntrState::maxQueuedHostParameters);

    for (const auto& c : changes)
        ASSERT_EQ (c.value, -c.code);

    EXPECT_EQ (changes.back().code, queued - 1);
}

TEST_F (DeviceModelCore, StoreProgramIntoAGroupOrTheEditBuffer)
{
    MidiCntrState model;
    juce::MemoryBlock record (128);
    record.fillWith (42);

    // Storing into a group posts GroupDataChanged and then EditBufferChanged. Storing with false
    // writes only the edit buffer.
    model.storeProgram (true, 3, 7, record);
    EXPECT_EQ (model.getGroup (3)->getProgram (7), ByteArray (128, 42));
    EXPECT_EQ (model.takeStateCodes(), (std::vector<int> { StateCode::GroupDataChanged, StateCode::EditBufferChanged }));

    model.storeProgram (false, 0, 0, record);
    EXPECT_EQ (model.programGroup->getEditBuffer(), ByteArray (128, 42));
    EXPECT_EQ (model.takeStateCodes(), (std::vector<int> { StateCode::EditBufferChanged }));

    model.storeProgram (true, 12, 0, record);   // no such group: nothing stored
    // Group 12 does not exist, yet EditBufferChanged is still posted.
    EXPECT_EQ (model.takeStateCodes(), (std::vector<int> { StateCode::EditBufferChanged }));
}

TEST_F (DeviceModelCore, LoadHostProgramNormalisesTheIndex)
{
    MidiCntrState model;
    model.programGroup->setProgramName (0, "Zero");
    // hostProgramIndex starts at -1. Loading turns it into 0 and copies program 0 into the edit
    // buffer.
    model.loadHostProgram();

    EXPECT_EQ (model.hostProgramIndex.load(), 0);
    EXPECT_EQ (model.programGroup->getEditBuffer(), model.programGroup->getProgram (0));
    EXPECT_EQ (model.takeStateCodes(), (std::vector<int> { StateCode::EditBufferChanged }));
}

TEST_F (DeviceModelCore, SampleRateCodes)
{
    MidiCntrState model;
    // The standard rates from 44100 to 192000 map to codes 0 to 5. Unlisted rates such as 22050
    // and 0 get code 0, while sampleRate still keeps the raw rate.
    const std::pair<int, int> cases[] { { 44100, 0 }, { 48000, 1 }, { 88200, 2 }, { 96000, 3 },
                                        { 176400, 4 }, { 192000, 5 }, { 22050, 0 }, { 0, 0 } };

    for (auto [rate, code] : cases)
    {
        model.setHostSampleRate (rate);
        EXPECT_EQ (model.sampleRateCode.load(), code) << rate;
        EXPECT_EQ (model.sampleRate.load(), (double) rate);
    }
}

TEST_F (DeviceModelCore, MidiChannelMenu)
{
    MidiCntrState model;
    const auto menu = model.buildMidiChannelMenu();
    // There are sixteen items. Their ids equal the channel numbers 1 to 16, with text such as
    // Channel 9.
    ASSERT_EQ (menu.getNumItems(), 16);

    juce::PopupMenu::MenuItemIterator items (menu);

    for (int channel = 1; items.next(); ++channel)
    {
        EXPECT_EQ (items.getItem().itemID, channel);
        EXPECT_EQ (items.getItem().text, "Channel " + juce::String (channel));
    }

    model.takeStateCodes();
    model.midiChannelMenuItemChosen (1);   // the current channel: nothing changes
    EXPECT_TRUE (model.takeStateCodes().empty());

    model.midiChannelMenuItemChosen (9);
    EXPECT_EQ (model.midiChannel.load(), 9);
    // Preference byte 6 holds the chosen channel.
    EXPECT_EQ (model.getPreferenceByte (6), 9);
    EXPECT_EQ (model.takeStateCodes(), (std::vector<int> { StateCode::MidiChannelChanged }));

    // Ids outside 1 to 16 are ignored and leave channel 9 in place.
    for (int id : { 0, 17, -1 })
        model.midiChannelMenuItemChosen (id);

    EXPECT_EQ (model.midiChannel.load(), 9);
}

TEST_F (DeviceModelCore, SavedChannelOutsideTheRangeIsRepaired)
{
    // Saved channels outside 1 to 16 come back as 1, and the repaired value is written back to
    // byte 6. Values in range stay as they were.
    const std::pair<int, int> cases[] { { 0, 1 }, { 17, 1 }, { 255, 1 }, { 1, 1 }, { 16, 16 }, { 7, 7 } };

    for (auto [stored, expected] : cases)
    {
        {
            // The first model stores the bytes and is destroyed at the end of this scope, so the
            // second model is built from the saved preferences.
            MidiCntrState model;
            model.setPreferenceByte (6, stored);
            model.setPreferenceByte (4, 0);
        }

        MidiCntrState model;
        EXPECT_EQ (model.midiChannel.load(), expected) << stored;
        EXPECT_EQ (model.getPreferenceByte (6), expected) << stored;
        // Forwarding is on even though preference byte 4 was saved as 0.
        EXPECT_TRUE (model.hostToDeviceThru.load());
    }
}
