/*
 * Checks how MainComp reacts to state codes posted to the device model. The fixture's post() posts
 * a code and then calls handleUpdateNowIfNeeded, so each effect is visible at once without running
 * the message loop. The codes move the keyboard panel's wheels and indicators, set the status line
 * in the keyboard and in the MIDI settings, open the finder and update the toolbar's channel
 * label. Ordering is checked when codes come from a second thread, and so are codes queued before
 * any editor exists and stray codes.
 */
#include "tests/editor/MainCompTestSupport.h"

#include "controls/keyboard/KeyBrd.h"
#include "controls/keyboard/OctaveKeyClass.h"
#include "controls/keyboard/VelIndClass.h"
#include "controls/keyboard/WheelCnt.h"
#include "controls/labels/StsLabel.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/toolbar/AppBar.h"
#include "tests/support/SettingsFolder.h"

namespace
{
    // Packs two MIDI data values into the event argument as first * 128 + second. For example,
    // controller 1 with value 64 gives 192.
    int hostMidi (int status, int first, int second)
    {
        return StateCode::midiEventCode (status, first * 128 + second);
    }
}

// Host MIDI event codes move the keyboard panel's wheels; nothing else does.
TEST_F (MainCompTest, MidiEventCodesMoveTheWheels)
{
    struct Case { const char* what; int code; int modulation, pitch; };
    // The channel nibble of the status does not matter (0xBF and 0xEF still act). For pitch bend,
    // the wheel takes the first argument: (127, 0) gives 127 and (0, 127) gives 0. Controller 7,
    // note on and poly pressure move neither wheel.
    const Case cases[] =
    {
        { "controller 1 = 64, channel 1",   hostMidi (0xB0, 1, 64), 64, 0 },
        { "controller 1 = 90, channel 16",  hostMidi (0xBF, 1, 90), 90, 0 },
        { "controller 7",                   hostMidi (0xB0, 7, 100), 0, 0 },
        { "pitch bend LSB 0, MSB 127",      hostMidi (0xE0, 127, 0), 0, 127 },
        { "pitch bend LSB 127, MSB 0",      hostMidi (0xE0, 0, 127), 0, 0 },
        { "pitch bend MSB 100, channel 16", hostMidi (0xEF, 100, 5), 0, 100 },
        { "note on",                        hostMidi (0x90, 1, 64), 0, 0 },
        { "poly pressure",                  hostMidi (0xA0, 1, 64), 0, 0 },
    };

    for (const auto& c : cases)
    {
        openEditor();
        auto& keyboard = *main().keyboard;
        keyboard.getModulationWheel().setValue (0, false);
        keyboard.getPitchWheel().setValue (0, false);

        post (c.code);
        EXPECT_EQ (keyboard.getModulationWheel().getValue(), c.modulation) << c.what;
        EXPECT_EQ (keyboard.getPitchWheel().getValue(), c.pitch) << c.what;
        closeEditor();
    }
}

TEST_F (MainCompTest, StatusLineFollowsTheGlobalsConversation)
{
    struct Case { std::vector<int> codes; const char* text; };
    // Only the last globals code posted decides the text, so a request that follows a reply takes
    // the line back to OFF-LINE.
    const Case cases[] =
    {
        { { StateCode::GlobalsRequested }, "OFF-LINE" },
        { { StateCode::GlobalsReceived }, "HALVERN:  DORIZAR~5/10 ON-LINE" },
        { { StateCode::GlobalsRequested, StateCode::GlobalsReceived }, "HALVERN:  DORIZAR~5/10 ON-LINE" },
        { { StateCode::GlobalsReceived, StateCode::GlobalsRequested }, "OFF-LINE" },
    };

    openEditor();
    EXPECT_EQ (main().keyboard->getStatusText(), "OFF-LINE");     // the editor asked when it opened

    for (const auto& c : cases)
    {
        for (auto code : c.codes)
            device().postStateCode (code);

        drain();
        EXPECT_EQ (main().keyboard->getStatusText(), c.text);
    }
}

TEST_F (MainCompTest, MidiSettingsShowTheStatusToo)
{
    openEditor();
    main().showMidiSettings();
    ASSERT_NE (main().midiSetup, nullptr);

    post (StateCode::GlobalsReceived);
    EXPECT_EQ (main().midiSetup->getStatusLabel().getText(), "HALVERN:  DORIZAR~5/10 ON-LINE");
    post (StateCode::GlobalsRequested);
    EXPECT_EQ (main().midiSetup->getStatusLabel().getText(), "OFF-LINE");
}

// Codes posted on another thread while the message thread drains arrive in order.
TEST_F (MainCompTest, CodesFromAnotherThreadArriveInOrder)
{
    openEditor();
    std::atomic<bool> done { false };

    // Posts 20 rounds of values 0 to 127 (2560 codes) and then 33. The wheel can end at 33 only if
    // the codes are handled in the order they were posted.
    std::thread midiThread ([this, &done]
    {
        for (int round = 0; round < 20; ++round)
            for (int v = 0; v < 128; ++v)
                device().postStateCode (hostMidi (0xB0, 1, v));

        device().postStateCode (hostMidi (0xB0, 1, 33));
        done = true;
    });

    auto& wheel = main().keyboard->getModulationWheel();
    // Waits until the thread has finished and no update is pending, with 10000 as the limit. The
    // join and the drain that follow handle anything still queued.
    MessageLoop::runUntil ([&] { return done.load() && ! main().isUpdatePending(); }, 10000);

    midiThread.join();
    drain();
    EXPECT_EQ (wheel.getValue(), 33);
}

TEST_F (MainCompTest, KeyboardIndicatorCodes)
{
    openEditor();
    device().setPreferenceByte (PreferencesLayout::keyboardVelocity, 77);
    device().setPreferenceByte (PreferencesLayout::keyboardBaseNote, 36);

    post (StateCode::VelocityIndicatorChanged);
    EXPECT_EQ (main().keyboard->getVelocityBar().getValue(), 77);
    // The velocity code leaves the octave chooser alone, which shows each indicator code rereads
    // only its own preference.
    EXPECT_NE (main().keyboard->getOctaveChooser().getBaseNote(), 36);

    post (StateCode::OctaveIndicatorChanged);
    EXPECT_EQ (main().keyboard->getOctaveChooser().getBaseNote(), 36);
}

TEST_F (MainCompTest, ProgramFinderRequestsOpenTheFinder)
{
    // The same code with 0x100000 added must also open the finder.
    for (int code : { StateCode::ProgramFinderRequested, StateCode::ProgramFinderRequested + 0x100000 })
    {
        openEditor();
        post (code);
        EXPECT_TRUE (main().finderOpen) << std::hex << code;
        closeEditor();
    }
}

TEST_F (MainCompTest, ChannelChangeShowsOnTheToolbar)
{
    openEditor();
    EXPECT_EQ (main().appBar->getChannelLabel().getText(), "Channel: 1");
    device().midiChannelMenuItemChosen (16);     // the channel menu, or a globals dump naming a new channel
    // The label changes only after the posted code has been handled, hence the drain.
    drain();
    EXPECT_EQ (main().appBar->getChannelLabel().getText(), "Channel: 16");
}

// Codes queued while no editor exists are handled by the next one.
TEST_F (MainCompTest, CodesQueuedWithoutAnEditorReachTheNextOne)
{
    device().postStateCode (hostMidi (0xB0, 1, 99));
    openEditor();
    // The code was posted before the editor existed. openEditor drains the queue, so the new
    // editor picks it up.
    EXPECT_EQ (main().keyboard->getModulationWheel().getValue(), 99);
}

// Late progress and unknown kinds change nothing and do not fail.
TEST_F (MainCompTest, StrayCodesAreIgnored)
{
    openEditor();

    // Progress with no transfer running, parameter changes, values of no known kind and a finish
    // with nothing to finish. None of them may open a progress box or change the transfer state.
    for (int code : { StateCode::transferProgress (2, 17), StateCode::parameterChanged (100, 5),
                      StateCode::parameterChanged (2047, 255), 0x47000000, 0x30000000, 0x7FFFFFFF,
                      StateCode::TransferFinished })
        post (code);

    EXPECT_EQ (main().progressBox, nullptr);
    EXPECT_FALSE (device().transferActive.load());
    EXPECT_EQ (device().transferMode.load(), -1);
}

TEST_F (MainCompTest, StatusLineTellsOfASettingsFileThatCannotBeRead)
{
    // The processor reads the settings file when it is constructed, so it is destroyed first and
    // rebuilt after the file is written.
    processor.reset();
    TestSettings::clear();
    // A zero-filled block one byte over 1 << 20, which the processor fails to read.
    juce::MemoryBlock tooLarge ((size_t) (1 << 20) + 1, true);
    TestSettings::writeFile ("Ph5_data.dat", tooLarge);
    processor = std::make_unique<VoxletAudioProcessor>();

    openEditor();
    const auto notice = "Could not read Ph5_data.dat: defaults in use, file left unchanged";
    EXPECT_EQ (main().keyboard->getStatusText(), juce::String ("OFF-LINE   ") + notice);

    post (StateCode::GlobalsReceived);
    EXPECT_EQ (main().keyboard->getStatusText(), juce::String ("HALVERN:  DORIZAR~5/10 ON-LINE   ") + notice);

    closeEditor();
    processor.reset();
    // Destroying the processor must leave the unreadable file byte for byte as it was written.
    EXPECT_EQ (TestSettings::readFile ("Ph5_data.dat"), tooLarge);
    TestSettings::clear();
}
