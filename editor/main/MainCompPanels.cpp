/*
 * Opens and closes the editor's overlay panels and the librarian window, and routes change, button
 * and MIDI-settings events from them. Each panel has an open flag. The program banks, MIDI
 * settings and program finder close the other panels before opening, while the about box opens
 * over whatever is shown. Every open here is refused while deviceModel.transferActive is set.
 * Closing clears the flag, removes the listeners the open added and passes the panel to
 * retiredPanels.retire, then sets the key context the keyboard strip uses. changeListenerCallback
 * tests each known broadcaster in turn and hands the event to the first handler that matches.
 */
#include "editor/main/MainComp.h"

#include "controls/buttons/SwitchLED.h"
#include "controls/displays/SevenSeg.h"
#include "controls/grid/StsGrid.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/keys/KeyContextId.h"
#include "controls/keys/KeyPlayClass.h"
#include "editor/about/AboutPanel.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/EditBar.h"
#include "editor/editbar/EnvPanel.h"
#include "editor/editbar/Envel.h"
#include "editor/finder/ContainerClass.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/main/GridReveal.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/settings/MIDI_Sync.h"
#include "editor/toolbar/AppBar.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "librarian/window/WinMovCan.h"

namespace
{
    constexpr const char* versionText = "1.4.1";
}

void MainComp::setKeyContext (int contextId)
{
    // The keyboard's key strip holds the context id that tells which panel the keys serve.
    keyboard->getKeyStrip().setContextId (contextId);
}

int MainComp::getKeyContext() const
{
    return keyboard->getKeyStrip().getContextId();
}

//==============================================================================
void MainComp::toggleProgramBanks()
{
    if (deviceModel.transferActive)
        return;

    if (banksOpen)
    {
        closeProgramBanks();
        return;
    }

    closeAbout();
    closeMidiSettings();
    closeWriteDialog();

    placeKeyboard (deviceModel.keyboardScale, deviceModel.getSavedEditorHeight() + 18, deviceModel.getSavedEditorWidth(), 172);
    // The edit area's height is kept before it shrinks to a 24-pixel strip, so closeProgramBanks
    // can restore it.
    keptEditAreaHeight = editorPanel->getHeight();
    editorPanel->setBounds (0, 0, getWidth(), 24);

    banksPanel->getUseLoadedDataSwitch().setOn (deviceModel.useLoadedData);
    auto& grid = banksPanel->getGrid();
    // The grid is filled for the current group in list mode 0, and the current program is selected
    // and scrolled into view.
    grid.fillProgramGrid (0, deviceModel.currentGroup);
    GridReveal::selectAndReveal (grid, deviceModel.currentProgram);

    banksPanel->setVisible (true);
    banksPanel->createPreview();
    banksPanel->refreshPreview();   // edits made while the panel was closed
    // The flag is set before layoutEditor runs, so the layout sees the banks as open.
    banksOpen = true;
    setKeyContext (KeyContextId::programBanks);
    layoutEditor();
}

void MainComp::closeProgramBanks()
{
    if (! banksOpen)
        return;

    banksOpen = false;
    banksPanel->setBounds (-20, 24, 10, 10);
    banksPanel->setVisible (false);
    // The edit area gets back the height kept when the banks opened.
    editorPanel->setBounds (0, 24, getWidth(), keptEditAreaHeight);
    setKeyContext (KeyContextId::main);
    layoutEditor();
}

//==============================================================================
void MainComp::showMidiSettings()
{
    if (deviceModel.transferActive)
        return;

    if (midiSetupOpen)
    {
        closeMidiSettings();
        return;
    }

    closeAbout();
    closeProgramBanks();
    closeWriteDialog();

    // The fields show the devices there are now, the open ports at their new places.
    auto& ports = *deviceModel.midiPorts;
    for (auto isInput : { true, false })
        ports.refreshDeviceList (isInput);
    ports.refreshInputNames();
    ports.refreshOutputNames();

    midiSetup = std::make_unique<MIDI_Setup> (&deviceModel);
    midiSetup->addListener (this);
    midiSetup->setPortNames (ports.inputNames, ports.outputNames);
    // The fields count one above the port indexes, so inputIndex 0 shows as field entry 1.
    midiSetup->setSelectedPorts (ports.inputIndex + 1, ports.outputIndex + 1);
    midiSetup->setPortOpenFlags (ports.isInputOpen(), ports.isOutputOpen());
    midiSetup->setClockSwitch (deviceModel.clockOutputEnabled);

    juce::Array<int> delays;
    // Each delay is read once with load() into a plain array for the panel.
    for (auto& delay : deviceModel.latencyDelays)
        delays.add (delay.load());

    midiSetup->getLatencyPanel().setLatencyValues (deviceModel.latencyMode, deviceModel.sampleRateCode, delays);
    // Changes from the latency panel come back through changeListenerCallback, which passes them
    // to setLatencySettings; closeMidiSettings removes this listener.
    midiSetup->getLatencyPanel().addChangeListener (this);

    addAndMakeVisible (*midiSetup);
    midiSetup->placeInEditor (getWidth(), getHeight());
    midiSetup->setAlwaysOnTop (true);
    midiSetup->toFront (false);
    midiSetupOpen = true;
    deviceModel.requestGlobals();
}

void MainComp::closeMidiSettings()
{
    if (! midiSetupOpen)
        return;

    midiSetupOpen = false;
    deviceModel.loadOrSavePortSettings (1);
    midiSetup->getLatencyPanel().removeChangeListener (this);
    retiredPanels.retire (midiSetup);
    setKeyContext (KeyContextId::main);
}

//==============================================================================
void MainComp::toggleAbout()
{
    if (deviceModel.transferActive)
        return;

    if (aboutOpen)
    {
        closeAbout();
        return;
    }

    // The about panel is given the version text, 0 and the stored panel model preference.
    aboutPanel = std::make_unique<AboutPanel> (versionText, 0, deviceModel.getPreferenceInt (PreferencesLayout::panelModel));
    addAndMakeVisible (*aboutPanel);
    aboutPanel->placeInEditor (getWidth(), getHeight());
    aboutPanel->setAlwaysOnTop (true);   // over the keyboard, which is kept on top too
    aboutPanel->toFront (false);
    aboutOpen = true;
    setKeyContext (KeyContextId::aboutBox);
    aboutPanel->addChangeListener (this);
    // The panel is modal; its change message reaches changeListenerCallback, which closes it.
    aboutPanel->enterModalState (true);
}

// The key context goes back to the panel the about box was opened over.
void MainComp::closeAbout()
{
    if (! aboutOpen)
        return;

    aboutOpen = false;

    // The panel's timer is stopped before the panel is retired.
    if (aboutPanel->isTimerRunning())
        aboutPanel->stopTimer();

    aboutPanel->removeChangeListener (this);
    retiredPanels.retire (aboutPanel);

    if (banksOpen)
        setKeyContext (KeyContextId::programBanks);
    else if (writeDialogOpen)
        setKeyContext (KeyContextId::writeDialog);
    else
        setKeyContext (KeyContextId::main);
}

//==============================================================================
void MainComp::openProgramFinder()
{
    // A second open while the finder is up is refused rather than toggled.
    if (deviceModel.transferActive || finderOpen)
        return;

    closeAbout();
    closeMidiSettings();
    closeWriteDialog();
    closeProgramBanks();

    finder = std::make_unique<ContainerClass> (&owner);
    addAndMakeVisible (*finder);
    finder->setBounds (0, 0, getWidth(), getHeight());
    finder->setAlwaysOnTop (true);
    // The listener is added before startSearch, so a change sent during the search reaches
    // changeListenerCallback, which closes the finder.
    finder->addChangeListener (this);
    finderOpen = true;
    finder->startSearch();
}

void MainComp::closeProgramFinder()
{
    if (! finderOpen)
        return;

    finderOpen = false;
    finder->removeChangeListener (this);
    retiredPanels.retire (finder);
}

//==============================================================================
void MainComp::showPresetManager()
{
    if (deviceModel.transferActive)
        return;

    // The window is created once and then kept; its listeners are added only on creation, so later
    // calls do not add them twice.
    if (librarianWindow == nullptr)
    {
        librarianWindow = std::make_unique<Lib_Manager_Win> (&owner);
        auto& content = librarianWindow->getContent();
        content.getCloseButton().addListener (this);
        content.getKeyStrip().addListener (this);
    }

    librarianWindow->setAlwaysOnTop (true);
    librarianWindow->setVisible (true);
    librarianWindow->toFront (true);

    auto& content = librarianWindow->getContent();

    if (content.isPresetBankPageShown())
    {
        content.showPresetBankPage();
        content.openSetCurrentDialog();
    }
}

void MainComp::winToolCommand (WinMovCan* source, int code)
{
    // Only the librarian content's close button is handled; code 122 hides the window without
    // destroying it, so showPresetManager can show it again.
    if (librarianWindow == nullptr || source != &librarianWindow->getContent().getCloseButton())
        return;

    if (code == 122)
        librarianWindow->setVisible (false);
}

//==============================================================================
void MainComp::refreshFromEditBuffer()
{
    editorPanel->getSurface()->refreshAllControls();
    editBar->getEnvPanel()->refreshFromProgram();
    editBar->refreshDisplay();

    if (banksOpen)
        banksPanel->refreshPreview();
}

//==============================================================================
void MainComp::midiSetupChanged (int code, int value)
{
    // 206 sets clock output on only for a value of 1, storing 1 or 0; 203 closes the panel; 300
    // and 302 select an input or an output port.
    switch (code)
    {
        case 206:
            deviceModel.clockOutputEnabled = value == 1;
            deviceModel.setPreferenceByte (PreferencesLayout::clockOutput, value == 1 ? 1 : 0);
            break;

        case 203:
            closeMidiSettings();
            break;

        case 300:
        case 302:
        {
            const bool isInput = code == 300;

            if (isInput)
                deviceModel.selectInputPort (value);
            else
                deviceModel.selectOutputPort (value);

            if (midiSetup != nullptr)
            {
                auto& ports = *deviceModel.midiPorts;
                // Only the side that changed takes the new value; the other side keeps the panel's
                // current selection.
                midiSetup->setSelectedPorts (isInput ? value : midiSetup->getSelectedInput(),
                                             isInput ? midiSetup->getSelectedOutput() : value);
                midiSetup->setPortOpenFlags (ports.isInputOpen(), ports.isOutputOpen());
                midiSetup->repaintPortArea();
            }
            break;
        }

        default:
            // Unknown codes return before globals are requested and preferences saved; all handled
            // codes end with both steps.
            return;
    }

    deviceModel.requestGlobals();
    deviceModel.loadOrSavePreferences (1);
}

//==============================================================================
void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Each match returns, so the order of the checks decides which handler a source reaches;
    // checks for panels also test the open flag first.
    if (source == &appBar->getMenuButton())
        return showPresetManager();

    if (source == &appBar->getChannelLabel())
    {
        deviceModel.showMidiChannelMenu (&appBar->getChannelLabel());
        return updateChannelLabel();
    }

    if (auto* graph = envelopeGraphFor (source))
        return applyEnvelopeEdit (graph);

    if (source == editorPanel->getSurface()->getLocationDisplay())
        return toggleProgramBanks();

    if (aboutOpen && source == aboutPanel.get())
        return closeAbout();

    if (midiSetupOpen && source == &midiSetup->getLatencyPanel())
    {
        const auto& latency = midiSetup->getLatencyPanel();
        return deviceModel.setLatencySettings (latency.getLatencyMode(), latency.getDelays());
    }

    // writeDialogDisplayChanged returns true when it has consumed the event.
    if (writeDialogDisplayChanged (source))
        return;

    if (banksOpen && source == banksPanel.get())
        return banksPanelEvent (banksPanel->getPanelCode());

    if (source == keyboard.get())
        return dockKeyboard();

    if (finderOpen && source == finder.get())
        closeProgramFinder();
}

Envel* MainComp::envelopeGraphFor (juce::ChangeBroadcaster* source) const
{
    auto* envelopes = editBar->getEnvPanel();

    for (auto* graph : { envelopes->getFilterGraph(), envelopes->getAmplifierGraph() })
        if (source == graph)
            return graph;

    return nullptr;
}

void MainComp::applyEnvelopeEdit (Envel* graph)
{
    editorPanel->getSurface()->applyEnvelopeEdit (graph);

    // The preview may be absent even while the banks are open, so it is checked before use.
    if (banksOpen)
        if (auto* preview = banksPanel->getPreview())
            preview->applyEnvelopeEdit (graph);
}

void MainComp::banksPanelEvent (int code)
{
    auto& grid = banksPanel->getGrid();

    switch (code)
    {
        // 200: the list value becomes the current group, and the same program number is selected
        // there at 40 programs per group (group 3, program 7 gives 127); the grid is then refilled
        // for the list.
        case 200:
            deviceModel.currentGroup = grid.getListValue();
            deviceModel.selectProgram (deviceModel.currentGroup * 40 + deviceModel.currentProgram, true, true);
            grid.fillProgramGrid (grid.getListMode(), grid.getListValue());
            break;

        case 201: showGroupMenu(); break;
        // The switch's state is copied to useLoadedData, which gridEvent reads when a row is
        // selected.
        case 206: deviceModel.useLoadedData = banksPanel->getUseLoadedDataSwitch().isOn(); break;
        case 890: showGroupFileMenu(); break;
        case 891: showTransferMenu(); break;
        default:  break;
    }
}
