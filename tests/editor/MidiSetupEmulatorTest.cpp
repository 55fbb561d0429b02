/*
 * Runs the editor's MIDI settings dialog against the instrument emulator on virtual MIDI devices.
 * The fixture clears the test settings, creates the emulator, then builds a processor and a
 * MainComp. stopPlugin and startPlugin let a test rebuild both to see what was saved. Ports are
 * chosen through the dialog's own port menu and portMenuChosen, and the status label is polled on
 * the message loop until it reads the expected off-line or on-line text.
 */
#include <gtest/gtest.h>

#include "controls/ControlMouse.h"
#include "controls/MouseAndRepaintProbe.h"
#include "controls/labels/StsLabel.h"
#include "editor/main/MainComp.h"
#include "editor/settings/MIDI_Setup.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "support/DorizarEmulator.h"
#include "support/MessageLoop.h"
#include "support/SettingsFolder.h"

// The MIDI settings in the editor, connected to the instrument emulator: a
// first start with no ports chosen, the user picking the instrument's ports.
namespace
{
struct MidiSetupEmulatorTest : ::testing::Test
{
    MidiSetupEmulatorTest()
    {
        // Clearing the settings before anything is built makes each test a first start with no
        // ports chosen.
        TestSettings::clear();
        // The emulator is created before the plugin, so its ports already exist on devices when
        // the plugin starts.
        emulator = std::make_unique<DorizarEmulator> (devices);
        startPlugin();
    }

    ~MidiSetupEmulatorTest() override
    {
        // Teardown runs in reverse order: the editor and processor go before the emulator they
        // talk to.
        stopPlugin();
        emulator.reset();
    }

    void startPlugin()
    {
        processor = std::make_unique<VoxletAudioProcessor>();
        editor = std::make_unique<MainComp> (*processor);
        editor->setSize (1000, 644);
    }

    void stopPlugin()
    {
        // The editor is destroyed before the processor it was built on.
        editor.reset();
        processor.reset();
    }

    MIDI_Setup& openSettings()
    {
        editor->showMidiSettings();
        EXPECT_NE (editor->midiSetup, nullptr);
        return *editor->midiSetup;
    }

    // Picks the emulator in a port menu, as the user does.
    void pickEmulator (MIDI_Setup& dialog, int code)
    {
        // The menu is built fresh and searched by the emulator's device name. The matching item's
        // id, not its position, goes to portMenuChosen, so the pick does not depend on where the
        // emulator sits in the list.
        const auto menu = dialog.buildPortMenu (code);

        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            if (it.getItem().text == emulator->getDeviceName())
            {
                dialog.portMenuChosen (code, it.getItem().itemID);
                return;
            }
        }

        // A missing emulator marks the test failed but lets it continue.
        ADD_FAILURE() << "the emulator is not in the menu of code " << code;
    }

    bool statusReads (MIDI_Setup& dialog, const juce::String& text)
    {
        // The status changes only as the message loop runs, so the label is polled rather than
        // read once.
        return MessageLoop::runUntil ([&] { return dialog.getStatusLabel().getText() == text; });
    }

    const juce::String& name() const   { return emulator->getDeviceName(); }

    VirtualMidiDevices devices;
    std::unique_ptr<DorizarEmulator> emulator;
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<MainComp> editor;
};
}

TEST_F (MidiSetupEmulatorTest, ChoosingTheInstrumentsPortsOpensThemAndTheStatusGoesOnLineOnItsAnswer)
{
    auto& dialog = openSettings();
    EXPECT_TRUE (statusReads (dialog, MainComp::offLineText));
    EXPECT_FALSE (dialog.isInputOpen());

    // These globals are set on the emulator before the ports open, so the 6 at index 17 can reach
    // the processor only through the instrument's answer.
    emulator->setGlobal (2, 1);
    emulator->setGlobal (17, 6);
    pickEmulator (dialog, midiSetupInputChosen);
    pickEmulator (dialog, midiSetupOutputChosen);

    EXPECT_TRUE (devices.isInputOpen (name()));
    EXPECT_TRUE (devices.isOutputOpen (name()));
    EXPECT_TRUE (dialog.isInputOpen());
    EXPECT_TRUE (dialog.isOutputOpen());
    EXPECT_EQ (dialog.getPortChoices (midiSetupOutputChosen).selectedName(), name());

    EXPECT_TRUE (statusReads (dialog, MainComp::onLineText));
    EXPECT_EQ (processor->deviceModel.getGlobals()[17], 6);
}

TEST_F (MidiSetupEmulatorTest, AGlobalEditInThePanelReachesTheInstrumentsGlobals)
{
    auto& dialog = openSettings();
    pickEmulator (dialog, midiSetupInputChosen);
    pickEmulator (dialog, midiSetupOutputChosen);
    ASSERT_TRUE (statusReads (dialog, MainComp::onLineText));

    dialog.toggleGlobalsPanel();
    ASSERT_NE (dialog.getGlobalsPanel(), nullptr);
    // Menu item ids run one above the value, so item 3 stores 2, the value checked on the emulator
    // below.
    dialog.getGlobalsPanel()->getControl (11).valueMenuChosen (2 + 1);     // SEQ JACK: Gate
    dialog.getGlobalsPanel()->getControl (1).setValue (61);                  // FINE +11

    // waitUntil waits on the emulator's side until both edits have arrived.
    EXPECT_TRUE (emulator->waitUntil ([&] { return emulator->getGlobal (11) == 2 && emulator->getGlobal (1) == 61; }));

    // What the instrument reports back shows in the same controls, painted at once.
    auto& panel = *dialog.getGlobalsPanel();
    auto& repaints = ControlProbe::RepaintProbe::attach (panel);
    // Repaints still pending from the edits run first and are then cleared, so only repaints
    // caused by the reply below are counted.
    MessageLoop::runFor (20);
    repaints.clear();
    // The emulator's value is changed directly and the globals are requested again, so the
    // control's 40 can come only from the instrument's reply.
    emulator->setGlobal (1, 40);
    processor->deviceModel.requestGlobals();
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return panel.getControl (1).getStoredValue() == 40 && repaints.wholeComponentRepainted(); }));
    // Control 11 still shows the 2 that the earlier edit sent to the emulator.
    EXPECT_EQ (panel.getControl (11).getStoredValue(), 2);
    ControlProbe::RepaintProbe::detach (panel);
}

TEST_F (MidiSetupEmulatorTest, APortChangeMadeInTheDialogSurvivesARestart)
{
    auto& dialog = openSettings();
    pickEmulator (dialog, midiSetupInputChosen);
    pickEmulator (dialog, midiSetupOutputChosen);
    // After the restart, item 2 of the SysEx size menu reads back as largeSysEx 1.
    dialog.sysExSizeMenuChosen (2);

    auto& ok = dialog.getOkButton();
    // OK is pressed with a mouse down and up on the button itself, and runUntil waits until
    // midiSetup becomes null.
    ok.mouseDown (ControlMouse::at (ok, { 5, 5 }));
    ok.mouseUp (ControlMouse::at (ok, { 5, 5 }, {}));
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return editor->midiSetup == nullptr; }));

    stopPlugin();
    // Stopping the plugin closes both ports. On restart they reopen from the saved choices alone.
    EXPECT_FALSE (devices.isInputOpen (name()));
    EXPECT_FALSE (devices.isOutputOpen (name()));

    startPlugin();
    EXPECT_TRUE (devices.isInputOpen (name()));
    EXPECT_TRUE (devices.isOutputOpen (name()));
    EXPECT_EQ (processor->deviceModel.midiPorts->largeSysEx.load(), 1);

    auto& reopened = openSettings();
    EXPECT_EQ (reopened.getPortChoices (midiSetupInputChosen).selectedName(), name());
    EXPECT_EQ (reopened.getPortChoices (midiSetupOutputChosen).selectedName(), name());
    EXPECT_TRUE (reopened.isInputOpen());
    EXPECT_EQ (reopened.getSysExSizeLabel().getText(), "SySex Size");
}

TEST_F (MidiSetupEmulatorTest, ChoosingNoneClosesThePortAndTheChoiceIsKept)
{
    auto& dialog = openSettings();
    pickEmulator (dialog, midiSetupOutputChosen);
    ASSERT_TRUE (devices.isOutputOpen (name()));

    // The menu is built before choosing from it, as it is when the user opens it.
    dialog.buildPortMenu (midiSetupOutputChosen);
    // Item 1 is "NONE": it closes the port and turns the status off-line. After the restart the
    // port stays closed, so the choice was saved.
    dialog.portMenuChosen (midiSetupOutputChosen, 1);
    EXPECT_FALSE (devices.isOutputOpen (name()));
    EXPECT_FALSE (dialog.isOutputOpen());
    EXPECT_EQ (dialog.getPortChoices (midiSetupOutputChosen).selectedName(), "NONE");
    EXPECT_TRUE (statusReads (dialog, MainComp::offLineText));

    editor->closeMidiSettings();
    stopPlugin();
    startPlugin();
    EXPECT_FALSE (devices.isOutputOpen (name()));
}

TEST_F (MidiSetupEmulatorTest, ClockSwitchTurnsTheClockOnAndTheSettingIsSavedAtOnce)
{
    auto& dialog = openSettings();
    auto& clock = dialog.getClockSwitch();
    ASSERT_FALSE (clock.isChecked());

    // A single mouse down toggles the switch. The preference byte and the settings file already
    // hold 1 before the dialog closes, so the setting is saved without pressing OK.
    clock.mouseDown (ControlMouse::at (clock, { 5, 5 }));
    EXPECT_TRUE (processor->deviceModel.clockOutputEnabled.load());
    EXPECT_EQ (processor->deviceModel.getPreferenceByte (PreferencesLayout::clockOutput), 1);

    const auto saved = TestSettings::readFile ("p5plugst.dat");
    // The file must be long enough to contain the clockOutput byte before that byte is indexed.
    ASSERT_GT (saved.getSize(), (size_t) PreferencesLayout::clockOutput);
    EXPECT_EQ (saved[PreferencesLayout::clockOutput], 1);

    // A second press turns the clock off, and a dialog reopened after closing shows the switch
    // unchecked.
    clock.mouseDown (ControlMouse::at (clock, { 5, 5 }));
    EXPECT_FALSE (processor->deviceModel.clockOutputEnabled.load());

    editor->closeMidiSettings();
    EXPECT_FALSE (openSettings().getClockSwitch().isChecked());
}
