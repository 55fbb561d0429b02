/*
 * Drives MainComp's panel commands on an editor opened by the MainCompTest fixture and checks the
 * open flags, key contexts and component lifetimes that follow. Opening one panel closes the
 * others. Every panel command is ignored while the device model's transferActive is set. A panel
 * closed from inside its own callback is hidden and detached at once, but deleted only on a later
 * message-loop pass.
 */
#include "tests/editor/MainCompTestSupport.h"

#include "controls/keys/KeyContextId.h"
#include "editor/about/AboutPanel.h"
#include "editor/banks/BankComp.h"
#include "editor/finder/ContainerClass.h"
#include "editor/settings/MIDI_Setup.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "librarian/window/WinMovCan.h"

// One panel at a time: opening one closes the others as the rules say.
TEST_F (MainCompTest, OnePanelAtATime)
{
    openEditor();
    main().toggleProgramBanks();
    main().showMidiSettings();
    EXPECT_TRUE (main().midiSetupOpen);
    // Showing the MIDI settings closed the banks panel opened just before. The about box then
    // opens over the settings, and the banks command closes both of them together.
    EXPECT_FALSE (main().banksOpen);

    main().toggleAbout();
    EXPECT_TRUE (main().aboutOpen);
    main().toggleProgramBanks();
    EXPECT_FALSE (main().aboutOpen);
    EXPECT_FALSE (main().midiSetupOpen);
    EXPECT_TRUE (main().banksOpen);

    main().openProgramFinder();
    EXPECT_TRUE (main().finderOpen);
    EXPECT_FALSE (main().banksOpen);
}

// While a transfer runs, panel commands are refused.
TEST_F (MainCompTest, PanelsRefusedDuringATransfer)
{
    openEditor();
    device().transferActive = true;

    main().toggleProgramBanks();
    main().showMidiSettings();
    main().toggleAbout();
    main().openProgramFinder();
    main().showPresetManager();

    EXPECT_FALSE (main().banksOpen);
    EXPECT_FALSE (main().midiSetupOpen);
    EXPECT_FALSE (main().aboutOpen);
    EXPECT_FALSE (main().finderOpen);
    // A null pointer shows that the preset manager command did not even create the librarian
    // window.
    EXPECT_EQ (main().librarianWindow, nullptr);
    device().transferActive = false;
}

// A panel closed from its own callback is hidden and detached at once and
// deleted on the next message-loop pass.
TEST_F (MainCompTest, PanelsClosedFromTheirOwnCallbacksAreDeletedLater)
{
    openEditor();

    main().showMidiSettings();
    juce::Component::SafePointer<juce::Component> settings (main().midiSetup.get());
    main().midiSetup->sendSetupCode (203, 0);
    EXPECT_FALSE (main().midiSetupOpen);
    // The safe pointer still holds the settings panel, so closing it has not deleted it yet.
    ASSERT_NE (settings, nullptr);
    EXPECT_FALSE (settings->isVisible());
    EXPECT_EQ (settings->getParentComponent(), nullptr);

    main().toggleAbout();
    juce::Component::SafePointer<juce::Component> about (main().aboutPanel.get());
    main().changeListenerCallback (main().aboutPanel.get());
    EXPECT_FALSE (main().aboutOpen);
    ASSERT_NE (about, nullptr);
    EXPECT_FALSE (about->isCurrentlyModal());

    main().openProgramFinder();
    juce::Component::SafePointer<juce::Component> finder (main().finder.get());
    main().changeListenerCallback (main().finder.get());
    EXPECT_FALSE (main().finderOpen);

    // Lets the deferred deletions run; each safe pointer goes null once its component is deleted.
    MessageLoop::runFor (20);
    EXPECT_EQ (settings, nullptr);
    EXPECT_EQ (about, nullptr);
    EXPECT_EQ (finder, nullptr);
}

// Closing the about box over the banks panel gives the keys back to the panel.
TEST_F (MainCompTest, AboutBoxReturnsTheKeysToThePanelBelow)
{
    openEditor();
    main().toggleProgramBanks();
    main().toggleAbout();
    EXPECT_EQ (main().getKeyContext(), KeyContextId::aboutBox);
    EXPECT_TRUE (main().aboutPanel->isCurrentlyModal());

    // Key 27, sent in the about box's context, closes the box. The key context then falls back to
    // the banks panel still open underneath, not to the main context.
    main().keyCommand (KeyContextId::aboutBox, 27, false, false, false, false);
    EXPECT_FALSE (main().aboutOpen);
    EXPECT_EQ (main().getKeyContext(), KeyContextId::programBanks);

    // This time the banks panel is closed while the about box is on top, so closing the box
    // afterwards finds no panel below and restores the main context.
    main().toggleAbout();
    main().closeProgramBanks();
    main().closeAbout();
    EXPECT_EQ (main().getKeyContext(), KeyContextId::main);
}

TEST_F (MainCompTest, MidiSettingsEvents)
{
    openEditor();
    main().showMidiSettings();

    struct Case { int value; bool clockOn; };
    // Code 206 turns the clock output on only for value 1; both 0 and 5 turn it off. Setting
    // globalsReceived to true beforehand lets the test see each event clear it by asking for the
    // globals again.
    for (const auto& c : { Case { 1, true }, Case { 0, false }, Case { 5, false } })
    {
        device().globalsReceived = true;
        main().midiSetupChanged (206, c.value);
        EXPECT_EQ (device().clockOutputEnabled.load(), c.clockOn) << c.value;
        EXPECT_EQ (device().getPreferenceByte (PreferencesLayout::clockOutput), c.clockOn ? 1 : 0) << c.value;
        EXPECT_FALSE (device().globalsReceived.load()) << "the globals are asked for again";
    }

    main().midiSetupChanged (300, 0);
    EXPECT_EQ (main().midiSetup->getSelectedInput(), 0);
    EXPECT_FALSE (device().midiPorts->isInputOpen());

    device().globalsReceived = true;
    main().midiSetupChanged (999, 1);      // unknown codes do nothing
    EXPECT_TRUE (device().globalsReceived.load());
}

// Only the librarian window's own close strip hides it.
TEST_F (MainCompTest, LibrarianWindowHidesOnlyForItsOwnStrip)
{
    openEditor();
    main().showPresetManager();
    auto& window = *main().librarianWindow;
    ASSERT_TRUE (window.isVisible());

    // This WinMovCan is not the window's own close strip, so its code 122 must leave the window
    // shown.
    WinMovCan stranger;
    main().winToolCommand (&stranger, 122);
    EXPECT_TRUE (window.isVisible());

    window.getContent().getCloseButton().sendCode (122);
    EXPECT_FALSE (window.isVisible());

    main().showPresetManager();
    EXPECT_TRUE (window.isVisible());
    EXPECT_EQ (main().librarianWindow.get(), &window);     // created once, kept
}
