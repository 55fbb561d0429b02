/*
 * Tests the MIDI settings dialog through its test hooks, with virtual MIDI devices added next to
 * whatever the system lists. Each fixture clears the test settings, adds one virtual input and two
 * outputs, and then builds a controller state and a dialog over it, in that order. A recording
 * listener collects every code and value pair the dialog reports. Menus are built and their
 * choices are fed back by item ID, not shown on screen. Some tests check what the dialog reports,
 * and others check what it writes into the state, the flag or its own layout.
 */
#include <gtest/gtest.h>

#include "controls/ControlMouse.h"
#include "editor/settings/KeyLegend.h"
#include "editor/settings/MIDI_Setup.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"
#include "support/MessageLoop.h"
#include "support/SettingsFolder.h"
#include "support/VirtualMidiDevices.h"

// The MIDI settings dialog on its own: what it reports to its owner and what
// it changes itself.
namespace
{
using Codes = std::vector<std::pair<int, int>>;

// Records each report from the dialog in order and can react to a given code while the dialog is
// still inside that call.
struct RecordingSetupListener : MIDI_SetupListener
{
    void midiSetupChanged (int code, int value) override
    {
        codes.push_back ({ code, value });

        // The hook runs after the pair is recorded, so a test that deletes the dialog here still
        // sees the report in codes.
        if (onCode)
            onCode (code);
    }

    Codes codes;
    std::function<void (int)> onCode;
};

// Flattens a popup menu into (item ID, text) pairs, in menu order, so a whole menu can be compared
// with one expectation.
std::vector<std::pair<int, std::string>> entriesOf (const juce::PopupMenu& menu)
{
    std::vector<std::pair<int, std::string>> entries;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        entries.push_back ({ it.getItem().itemID, it.getItem().text.toStdString() });

    return entries;
}

// What the system lists before the test's own devices.
std::vector<std::pair<int, std::string>> systemEntries (bool isInput)
{
    // Item IDs start at 1 with NONE. The first system device gets ID 2, because the ID is the
    // list's size plus one at the time it is added.
    std::vector<std::pair<int, std::string>> entries { { 1, "NONE" } };
    const auto devices = isInput ? juce::MidiInput::getAvailableDevices() : juce::MidiOutput::getAvailableDevices();

    for (const auto& d : devices)
        entries.push_back ({ (int) entries.size() + 1, d.name.toStdString() });

    return entries;
}

// The number of system devices of that kind, so a test can place its own devices after them: the
// first one has ID systemCount + 2.
int systemCount (bool isInput)
{
    return (isInput ? juce::MidiInput::getAvailableDevices() : juce::MidiOutput::getAvailableDevices()).size();
}

struct MidiSetupTest : ::testing::Test
{
    MidiSetupTest()
    {
        // Settings are cleared before the dialog reads its preferences. The virtual devices are
        // added before it is built, so they are listed from the start.
        TestSettings::clear();
        devices.addInput ("Synth In A");
        devices.addOutput ("Synth Out A", [] (const juce::MidiMessage&) {});
        devices.addOutput ("Synth Out B", [] (const juce::MidiMessage&) {});
        model = std::make_unique<MidiCntrState>();
        dialog = std::make_unique<MIDI_Setup> (model.get());
        dialog->addListener (&owner);
    }

    // The dialog goes first because it was built over the model and may still refer to it.
    ~MidiSetupTest() override
    {
        dialog.reset();
        model.reset();
    }

    VirtualMidiDevices devices;
    std::unique_ptr<MidiCntrState> model;
    std::unique_ptr<MIDI_Setup> dialog;
    RecordingSetupListener owner;
};
}

TEST_F (MidiSetupTest, OutputMenuListsNoneThenEveryOutputAndAChoiceSendsItsPosition)
{
    auto expected = systemEntries (false);
    // first is the ID of the last system entry, counting NONE. With two system outputs, first is
    // 3, Synth Out A is 4 and Synth Out B is 5.
    const int first = systemCount (false) + 1;
    expected.push_back ({ first + 1, "Synth Out A" });
    expected.push_back ({ first + 2, "Synth Out B" });

    EXPECT_EQ (entriesOf (dialog->buildPortMenu (midiSetupOutputChosen)), expected);

    // Picking item first + 2 reports first + 1, which is the ID minus one: the device's position
    // with NONE at 0. Picking NONE (ID 1) reports 0.
    dialog->portMenuChosen (midiSetupOutputChosen, first + 2);
    dialog->portMenuChosen (midiSetupOutputChosen, 1);
    // Item ID 0 means the menu closed with no pick, so nothing is reported and the selection stays
    // at NONE.
    dialog->portMenuChosen (midiSetupOutputChosen, 0);            // dismissed
    EXPECT_EQ (owner.codes, (Codes { { 302, first + 1 }, { 302, 0 } }));
    EXPECT_EQ (dialog->getSelectedOutput(), 0);
}

TEST_F (MidiSetupTest, InputMenuChoiceSendsTheInputCode)
{
    const int first = systemCount (true) + 1;
    EXPECT_EQ (entriesOf (dialog->buildPortMenu (midiSetupInputChosen)).back(), std::make_pair (first + 1, std::string ("Synth In A")));

    dialog->portMenuChosen (midiSetupInputChosen, first + 1);
    // The input reports the same ID-minus-one position as the outputs, but under its own code, and
    // the dialog keeps that position as the selected input.
    EXPECT_EQ (owner.codes, (Codes { { 300, first } }));
    EXPECT_EQ (dialog->getSelectedInput(), first);
    EXPECT_EQ (dialog->getPortChoices (midiSetupInputChosen).selectedName(), "Synth In A");
}

// The menu showed the devices as they were; the one picked is opened even when
// the list moved under it, and nothing when it went away.
TEST_F (MidiSetupTest, APickedDeviceIsFoundByWhatTheMenuShowedAfterTheListChanged)
{
    // The menu built next keeps the list it showed. The removal afterwards shifts Synth Out B from
    // first + 1 to first in the live list.
    const int first = systemCount (false) + 1;
    dialog->buildPortMenu (midiSetupOutputChosen);
    devices.removeOutput ("Synth Out A");

    // The pick is matched back to the device the menu showed, so the reported position is B's new
    // place, first, not the item's old one.
    dialog->portMenuChosen (midiSetupOutputChosen, first + 2);      // "Synth Out B", one place up now
    EXPECT_EQ (owner.codes, (Codes { { 302, first } }));
    EXPECT_EQ (dialog->getPortChoices (midiSetupOutputChosen).selectedName(), "Synth Out B");

    owner.codes.clear();
    dialog->buildPortMenu (midiSetupOutputChosen);
    devices.removeOutput ("Synth Out B");
    // After the rebuild, item first + 1 showed Synth Out B, which is now gone. Nothing is reported
    // and the shown name is left as it was.
    dialog->portMenuChosen (midiSetupOutputChosen, first + 1);
    EXPECT_EQ (owner.codes, Codes {});
    EXPECT_EQ (dialog->getPortChoices (midiSetupOutputChosen).selectedName(), "Synth Out B");
}

TEST_F (MidiSetupTest, PortFieldsShowTheSelectedNameOrNone)
{
    dialog->setPortNames ({ "In 1" }, { "Out 1", "Out 2" });
    // Position 5 lies past the single input name, so that field falls back to NONE. Position 2
    // counts NONE as 0 and so names "Out 2".
    dialog->setSelectedPorts (5, 2);              // the input: a saved port that is gone
    EXPECT_EQ (dialog->getPortChoices (midiSetupOutputChosen).selectedName(), "Out 2");
    EXPECT_EQ (dialog->getPortChoices (midiSetupInputChosen).selectedName(), "NONE");
}

TEST (PortChoiceList, OnlyNoneGivesNoMenuAndSelectionFollowsItsDevice)
{
    // A choice list always holds NONE at position 0 before the devices. resolve maps a menu ID
    // from the last refresh to a position in the current list, or to -1.
    PortChoiceList choices;
    choices.refresh ({});
    EXPECT_EQ (choices.size(), 1);
    EXPECT_EQ (choices.selectedName(), "NONE");
    // ID 2 would be the first device, and there is none. ID 1 is NONE, which resolves to position
    // 0 whatever the list.
    EXPECT_EQ (choices.resolve (2, {}), -1);
    EXPECT_EQ (choices.resolve (1, {}), 0);

    // a and b share a name, so only their identifiers tell them apart. This shows that matching is
    // by identifier.
    const juce::MidiDeviceInfo a ("Same Name", "id-a"), b ("Same Name", "id-b"), c ("Other", "id-c");
    choices.refresh ({ a, b });
    choices.setSelected (2);
    // b was selected at position 2 and is still at position 2 after the refresh, so the selection
    // stays.
    choices.refresh ({ c, b });                   // b moved: still selected
    EXPECT_EQ (choices.getSelected(), 2);
    // ID 2 showed c in the last refresh, and c is missing from the list passed in.
    EXPECT_EQ (choices.resolve (2, { b, a }), -1);   // c is gone
    // ID 3 showed b. In { b, a }, b sits at position 1 after NONE, even though a has the same
    // name.
    EXPECT_EQ (choices.resolve (3, { b, a }), 1);    // b by identifier, not by name
    choices.refresh ({ c });
    // b is gone, so the selection falls back to NONE.
    EXPECT_EQ (choices.getSelected(), 0);
}

TEST_F (MidiSetupTest, MousePressesOnTheFieldsOnly)
{
    // Presses outside the two fields open nothing (a menu would need devices listed first).
    for (auto p : { juce::Point<int> { 40, 80 }, { 330, 80 }, { 100, 70 }, { 100, 94 }, { 100, 120 }, { 100, 144 } })
        dialog->mouseDown (ControlMouse::at (*dialog, p));

    // None of the presses, left of, right of, above or below the fields, reports anything.
    EXPECT_EQ (owner.codes, Codes {});
}

TEST_F (MidiSetupTest, ClockSwitchReportsAndComputerKeysSwitchWritesThePreferenceOnly)
{
    // Each press toggles the clock switch. The first press turns it on and reports 206 with 1, and
    // the second reports 206 with 0.
    auto& clock = dialog->getClockSwitch();
    clock.mouseDown (ControlMouse::at (clock, { 5, 5 }));
    clock.mouseDown (ControlMouse::at (clock, { 5, 5 }));
    EXPECT_EQ (owner.codes, (Codes { { 206, 1 }, { 206, 0 } }));

    owner.codes.clear();
    auto& keys = dialog->getComputerKeysSwitch();
    // The byte is set to 0 first, so the presses below have a known starting state to toggle from.
    model->setPreferenceByte (PreferencesLayout::computerKeysEnabled, 0);
    keys.mouseDown (ControlMouse::at (keys, { 5, 5 }));
    EXPECT_EQ (model->getPreferenceByte (PreferencesLayout::computerKeysEnabled), 1);
    keys.mouseDown (ControlMouse::at (keys, { 5, 5 }));
    EXPECT_EQ (model->getPreferenceByte (PreferencesLayout::computerKeysEnabled), 0);
    // Only the preference byte changes for the computer keys switch. The owner hears nothing of
    // it.
    EXPECT_EQ (owner.codes, Codes {});
}

TEST_F (MidiSetupTest, ComputerKeysSwitchStartsFromThePreference)
{
    // A dialog built after the byte is set shows the switch checked. The fixture's dialog was
    // built before, so it shows only the clock default.
    model->setPreferenceByte (PreferencesLayout::computerKeysEnabled, 1);
    MIDI_Setup another (model.get());
    EXPECT_TRUE (another.getComputerKeysSwitch().isChecked());
    EXPECT_FALSE (dialog->getClockSwitch().isChecked());
}

TEST_F (MidiSetupTest, SysExSizeMenuSetsTheChunkFlagAndTheLabel)
{
    // The size menu is built without a dialog. Item 1 is the plain size and item 2 is the large
    // one, both given by their label texts.
    EXPECT_EQ (entriesOf (MIDI_Setup::buildSysExSizeMenu()),
               (std::vector<std::pair<int, std::string>> { { 1, "256" }, { 2, "SySex Size" } }));
    EXPECT_EQ (dialog->getSysExSizeLabel().getText(), "256");

    dialog->sysExSizeMenuChosen (2);
    EXPECT_EQ (model->midiPorts->largeSysEx.load(), 1);
    EXPECT_EQ (dialog->getSysExSizeLabel().getText(), "SySex Size");

    // A dismissed menu (ID 0) leaves the flag and the label as they were.
    dialog->sysExSizeMenuChosen (0);
    EXPECT_EQ (model->midiPorts->largeSysEx.load(), 1);

    dialog->sysExSizeMenuChosen (1);
    EXPECT_EQ (model->midiPorts->largeSysEx.load(), 0);
    EXPECT_EQ (dialog->getSysExSizeLabel().getText(), "256");

    // A new dialog takes its label from the flag, not from any earlier pick.
    model->midiPorts->largeSysEx = 1;
    MIDI_Setup another (model.get());
    EXPECT_EQ (another.getSysExSizeLabel().getText(), "SySex Size");
}

TEST_F (MidiSetupTest, OkReportsCloseAndAnOwnerDeletingTheDialogThenIsSafe)
{
    // The owner deletes the dialog from inside the OK report. The dialog must not touch its
    // members after that call returns.
    owner.onCode = [this] (int code)
    {
        if (code == midiSetupOkClicked)
            dialog.reset();
    };

    auto& ok = dialog->getOkButton();
    ok.mouseDown (ControlMouse::at (ok, { 5, 5 }));
    // The report comes on release, after a press. One pair (203, 0) recorded and a null dialog
    // show that the report came once and the deletion took effect.
    ok.mouseUp (ControlMouse::at (ok, { 5, 5 }, {}));
    EXPECT_EQ (owner.codes, (Codes { { 203, 0 } }));
    EXPECT_EQ (dialog, nullptr);
}

TEST_F (MidiSetupTest, InstructionsAndLayout)
{
    EXPECT_EQ (MIDI_Setup::instructionsText(),
               "Dorizar~5/10 Global Settings should be set manually as follows:\n\nMIDI Channel = ALL\n"
               "Param Xmit = NRPN\nParam Rcv = NRPN\nMIDI Control = ON\n"
               "MIDI SysEx = USB or MIDI depending on connection\nMIDI Out = USB or MIDI depending on connection");
    EXPECT_EQ (dialog->getInstructionsLabel().getName(), "glbLabel");
    EXPECT_EQ (dialog->getStatusLabel().getText(), "------");
    // At its default size the dialog is 740 x 240. Some children, such as the instructions at y
    // 270 and OK at y 240, lie outside those bounds.
    EXPECT_EQ (dialog->getBounds(), juce::Rectangle<int> (0, 0, 740, 240));

    struct Case { juce::Component* c; juce::Rectangle<int> bounds; };
    const Case cases[] =
    {
        { &dialog->getStatusLabel(),          { 20, 36, 400, 14 } },
        { &dialog->getInstructionsLabel(),    { 20, 270, 360, 160 } },
        { &dialog->getLatencyPanel(),         { 340, 180, 310, 80 } },
        { &dialog->getClockSwitch(),          { 40, 220, 300, 18 } },
        { &dialog->getOkButton(),             { 666, 240, 70, 18 } },
        { &dialog->getGlobalsButton(),        { 666, 210, 70, 18 } },
        { &dialog->getComputerKeysSwitch(),   { 374, 74, 300, 18 } },
        { &dialog->getSysExSizeLabel(),       { 160, 162, 100, 16 } },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.c->getBounds(), c.bounds) << c.c->getName();
}

//==============================================================================
struct MidiSetupGlobalsTest : MidiSetupTest
{
    // A full press and release on GLOBALS toggles the global-settings panel.
    void clickGlobals()
    {
        auto& b = dialog->getGlobalsButton();
        b.mouseDown (ControlMouse::at (b, { 5, 5 }));
        b.mouseUp (ControlMouse::at (b, { 5, 5 }, {}));
    }

    // Presses 20 px in from the panel's right edge and 15 px down, which is where the test expects
    // the close box.
    void clickCloseBox()
    {
        auto* panel = dialog->getGlobalsPanel();
        panel->mouseDown (ControlMouse::at (*panel, { panel->getWidth() - 20, 15 }));
    }
};

TEST_F (MidiSetupGlobalsTest, GlobalsOpensAndClosesThePanelAndTheInstructionsMakeWay)
{
    // At height 700 there is room below the frame, so the panel sits at y 285 at full size.
    dialog->setSize (1000, 700);
    clickGlobals();
    ASSERT_TRUE (dialog->isGlobalsPanelOpen());
    ASSERT_NE (dialog->getGlobalsPanel(), nullptr);
    EXPECT_EQ (dialog->getGlobalsPanel()->getBounds(), juce::Rectangle<int> (20, 285, 740, 400));
    // The dialog is the panel's one listener, which is how the close box reaches it.
    EXPECT_EQ (dialog->getGlobalsPanel()->getNumListeners(), 1);
    EXPECT_FALSE (dialog->getInstructionsLabel().isVisible());

    clickGlobals();
    EXPECT_FALSE (dialog->isGlobalsPanelOpen());
    EXPECT_EQ (dialog->getGlobalsPanel(), nullptr);
    EXPECT_TRUE (dialog->getInstructionsLabel().isVisible());
}

TEST_F (MidiSetupGlobalsTest, CloseBoxHidesAtOnceAndDeletesOnceItsClickHasReturned)
{
    clickGlobals();
    clickCloseBox();
    ASSERT_NE (dialog->getGlobalsPanel(), nullptr);
    EXPECT_FALSE (dialog->getGlobalsPanel()->isVisible());

    // The close box only hides the panel. Deletion waits until the click has returned, so the loop
    // runs for up to 2000 ms until the panel is gone.
    EXPECT_TRUE (MessageLoop::runUntil ([&] { return dialog->getGlobalsPanel() == nullptr; }, 2000));
    EXPECT_FALSE (dialog->isGlobalsPanelOpen());
    EXPECT_TRUE (dialog->getInstructionsLabel().isVisible());
}

TEST_F (MidiSetupGlobalsTest, GlobalsWhileACloseIsPendingOpensAPanelThatStaysOpen)
{
    clickGlobals();
    clickCloseBox();
    clickGlobals();

    ASSERT_TRUE (dialog->isGlobalsPanelOpen());
    auto* reopened = dialog->getGlobalsPanel();
    ASSERT_NE (reopened, nullptr);
    EXPECT_TRUE (reopened->isVisible());

    // Waiting three times the close delay lets any pending close fire. The new panel must survive
    // it, so a reopen cancels the close or the close skips the new panel.
    MessageLoop::runFor (3 * MIDI_Setup::globalsCloseDelayMs);
    EXPECT_TRUE (dialog->isGlobalsPanelOpen());
    EXPECT_EQ (dialog->getGlobalsPanel(), reopened);
    EXPECT_TRUE (reopened->isVisible());
}

// The panel is 400 high: below the frame where the dialog has room for it;
// else moved up into the gap but never over the frame, and drawn smaller to
// fit the height left; where that would be smaller than beside OK and GLOBALS
// (636 px wide), it goes there, from the frame's top. It never covers either.
TEST_F (MidiSetupGlobalsTest, PanelStaysOnTheEditorAndOffTheButtonsAtEveryHeight)
{
    // Worked numbers, with the frame's bottom at 270: 685 - 400 leaves y 285. At 670 the panel
    // moves up to 270. At 644, 374 / 400 = 0.935 and 740 x 0.935 rounds to 692. At 330 the scale
    // below the frame would be 60 / 400, so the panel goes beside the buttons at 300 / 400 = 0.75,
    // 555 x 300.
    struct Case { int dialogHeight; juce::Rectangle<int> shown; };
    const Case cases[] = {
        { 800, { 20, 285, 740, 400 } },
        { 685, { 20, 285, 740, 400 } },
        { 670, { 20, 270, 740, 400 } },
        { 644, { 20, 270, 692, 374 } },     // below the frame at 0.935
        { 620, { 20, 270, 648, 350 } },     // below the frame at 0.875
        { 330, { 20, 30, 555, 300 } },      // beside the buttons at 0.75
    };

    clickGlobals();

    for (const auto& c : cases)
    {
        dialog->setSize (1000, c.dialogHeight);
        const auto shown = dialog->getGlobalsPanel()->getBoundsInParent();
        EXPECT_EQ (shown, c.shown) << c.dialogHeight;
        EXPECT_FALSE (shown.intersects (dialog->getOkButton().getBounds())) << c.dialogHeight;
        EXPECT_FALSE (shown.intersects (dialog->getGlobalsButton().getBounds())) << c.dialogHeight;
    }

    // Reopening at 644 gives the same bounds as resizing to 644, so the placement is worked out
    // when the panel opens as well as when the dialog resizes.
    dialog->setSize (1000, 644);
    clickGlobals();
    clickGlobals();
    EXPECT_EQ (dialog->getGlobalsPanel()->getBoundsInParent(), juce::Rectangle<int> (20, 270, 692, 374));
}

// An editor with room for the dialog as designed (815 x 450: the frame, the
// instructions and the key legend under it) shows it so; a smaller one shows
// the compact layout, drawn smaller where even that (780 x 460) does not fit,
// but never below the scale at which its smallest text still reads.
TEST_F (MidiSetupTest, DialogIsDrawnSmallerInASmallEditor)
{
    // laidOut is the editor size divided by the scale. 585 x 345 is 0.75 of 780 x 460. At 1000 x
    // 230 the fit would be 230 / 460 = 0.5, which the floor raises to 7/12, so the layout is 1000
    // / (7/12) = 1714 by 230 x 12/7 = 394.
    struct Case { int width, height; bool compact; juce::Rectangle<int> laidOut; float scale; };
    const Case cases[] = {
        { 1000, 644, false, { 0, 0, 1000, 644 }, 1.0f },
        { 815, 450, false, { 0, 0, 815, 450 }, 1.0f },
        { 814, 644, true, { 0, 0, 814, 644 }, 1.0f },
        { 780, 460, true, { 0, 0, 780, 460 }, 1.0f },
        { 585, 345, true, { 0, 0, 780, 460 }, 0.75f },
        { 1000, 230, true, { 0, 0, 1714, 394 }, 7.0f / 12.0f },    // never so small that 12 px text reads under 7
    };

    for (const auto& c : cases)
    {
        dialog->placeInEditor (c.width, c.height);
        EXPECT_EQ (dialog->isCompact(), c.compact) << c.width << " x " << c.height;
        EXPECT_EQ (dialog->getBounds(), c.laidOut) << c.width << " x " << c.height;
        // Whatever the layout size, the transformed dialog fills exactly the editor's area.
        EXPECT_EQ (dialog->getBoundsInParent(), juce::Rectangle<int> (0, 0, c.width, c.height)) << c.width << " x " << c.height;
        // mat00 is the horizontal scale of the dialog's transform. The layout uses a single scale
        // for both axes.
        EXPECT_FLOAT_EQ (dialog->getTransform().mat00, c.scale) << c.width << " x " << c.height;
    }
}

// As designed, the instructions and the key legend lie under the frame; in the
// compact layout the frame holds them, every key of the legend with them, so
// that nothing of the dialog is drawn over the editor's knobs.
TEST_F (MidiSetupTest, CompactLayoutKeepsTheInstructionsAndTheKeyLegendInTheFrame)
{
    // The compact sizes are each below 815 in width or below 450 in height. The designed sizes are
    // at least 815 x 450.
    const juce::Point<int> designed[] = { { 1000, 644 }, { 2426, 644 }, { 815, 450 } };
    const juce::Point<int> compact[] = { { 454, 298 }, { 454, 644 }, { 760, 470 }, { 1000, 298 }, { 2426, 298 }, { 814, 644 } };

    for (const auto size : designed)
    {
        dialog->placeInEditor (size.x, size.y);
        EXPECT_EQ (dialog->frameArea(), juce::Rectangle<int> (20, 30, 740, 240));
        EXPECT_EQ (dialog->getInstructionsLabel().getBounds(), juce::Rectangle<int> (20, 270, 360, 160));
        EXPECT_EQ (dialog->legendBounds(), juce::Rectangle<int> (422, 290, 375 - 2, 107)) << size.toString();
    }

    for (const auto size : compact)
    {
        dialog->placeInEditor (size.x, size.y);
        const auto where = size.toString();
        // Shrunk by 2 px so that the legend and the instructions keep clear of the frame's line as
        // well as its outside.
        const auto inside = dialog->frameArea().reduced (2);       // within the frame's line
        const auto frameShown = dialog->frameArea().toFloat().transformedBy (dialog->getTransform());

        EXPECT_TRUE (dialog->isCompact()) << where;
        EXPECT_TRUE (inside.contains (dialog->legendBounds())) << where << ": " << dialog->legendBounds().toString();
        EXPECT_TRUE (inside.contains (dialog->getInstructionsLabel().getBounds())) << where;
        EXPECT_FALSE (dialog->legendBounds().intersects (dialog->getInstructionsLabel().getBounds())) << where;
        // The frame, mapped through the dialog's transform into editor pixels, must lie inside the
        // editor.
        EXPECT_TRUE (juce::Rectangle<float> ((float) size.x, (float) size.y).contains (frameShown)) << where;
    }
}

//==============================================================================
// Each box of the key legend names a key that does what the box says.
TEST_F (MidiSetupTest, KeyLegendNamesTheKeysThePlayerUses)
{
    // Key state is stubbed as always up, so each handleComputerKey call is judged only by the key
    // it gets.
    model->isComputerKeyDown = [] (int) { return false; };
    model->setPreferenceByte (PreferencesLayout::keyboardBaseNote, 48);
    model->setPreferenceByte (PreferencesLayout::keyboardVelocity, 64);

    const juce::StringArray notes { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    int noteBoxes = 0;

    for (const auto& key : KeyLegend::keys)
    {
        const juce::String function (key.function);
        // The legend shows capitals, and the handler is fed the lower-case character of the key's
        // first letter.
        const int ch = juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) key.letter[0]);
        SCOPED_TRACE (std::string (key.letter) + " " + key.function);

        // The base note and velocity are read again before each key, because earlier Oct and Vel
        // keys change them.
        const auto octaveBefore = model->getPreferenceByte (PreferencesLayout::keyboardBaseNote);
        const auto velocityBefore = model->getPreferenceByte (PreferencesLayout::keyboardVelocity);
        ASSERT_TRUE (model->handleComputerKey (ch));

        if (notes.contains (function))
        {
            const int semitone = notes.indexOf (function);
            // The slot at base note plus semitone holds 1 + semitone. With base 48, E (semitone 4)
            // puts 5 at index 52. Releasing the keys clears them for the next note.
            EXPECT_EQ (model->computerKeyNotes[(size_t) (octaveBefore + semitone)], 1 + semitone);
            model->releaseComputerKeys();
            ++noteBoxes;
        }
        else if (function == "Oct+")  EXPECT_GT (model->getPreferenceByte (PreferencesLayout::keyboardBaseNote), octaveBefore);
        else if (function == "Oct-")  EXPECT_LT (model->getPreferenceByte (PreferencesLayout::keyboardBaseNote), octaveBefore);
        else if (function == "Vel+")  EXPECT_GT (model->getPreferenceByte (PreferencesLayout::keyboardVelocity), velocityBefore);
        else if (function == "Vel-")  EXPECT_LT (model->getPreferenceByte (PreferencesLayout::keyboardVelocity), velocityBefore);
        else                          ADD_FAILURE() << "unknown function";
    }

    // All twelve note names must appear in the legend, besides the octave and velocity keys.
    EXPECT_EQ (noteBoxes, 12);
}
