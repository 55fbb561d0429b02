/*
 * Builds and tears down the editor's child parts and ties them to the device model. The
 * constructor builds every child, registers MainComp as a listener on each, and only then sets the
 * device model's editorReady flag; the destructor undoes this in a fixed order. The opening size
 * comes from the saved preferences, bounded by the display that holds the editor. The keyboard is
 * placed from the saved geometry before the first layout. Keys that reach MainComp while other
 * parts hold focus are also handed to the keyboard strip.
 */
#include "editor/main/MainComp.h"

#include "controls/buttons/StsBut.h"
#include "controls/buttons/SwitchLED.h"
#include "controls/displays/CorButton.h"
#include "controls/displays/ProgBar.h"
#include "controls/displays/SevenSeg.h"
#include "controls/grid/StsGrid.h"
#include "controls/keyboard/KeyBrd.h"
#include "controls/keys/KeyPlayClass.h"
#include "editor/about/AboutPanel.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/EditBar.h"
#include "editor/editbar/EnvPanel.h"
#include "editor/editbar/Envel.h"
#include "editor/finder/ContainerClass.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/main/EditorSizeRule.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/toolbar/AppBar.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/files/SavedGeometry.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/DZR_Program.h"
#include "librarian/window/Lib_Manager_Win.h"

MainComp::MainComp (VoxletAudioProcessor& p)
    : juce::AudioProcessorEditor (p), owner (p), deviceModel (p.deviceModel)
{
    createChildren();
    deviceModel.editorReady = true;
}

MainComp::~MainComp()
{
    deleteChildren();
}

void MainComp::createChildren()
{
    // The toolbar comes first because updateChannelLabel writes into its channel label and
    // createEditorPanel hooks its menu button.
    appBar = std::make_unique<AppBar> (24, &owner);
    addAndMakeVisible (*appBar);
    // getWidth() is still the size from before keepSizeRule here; layoutEditor at the end sets the
    // real bounds.
    appBar->setBounds (0, 0, getWidth(), 24);
    appBar->getChannelLabel().addChangeListener (this);
    updateChannelLabel();

    deviceModel.addStateListener (this);
    // The display area must be recorded before keepSizeRule, which reads its width and height from
    // it.
    recordDisplayArea();
    deviceModel.sharedImages.loadIcons();
    deviceModel.sharedImages.loadEnvelopeBackground();

    // Cleared here as in deleteChildren, so a new editor starts with no transfer, bulk receive or
    // pacing flagged.
    deviceModel.transferActive = false;
    deviceModel.bulkReceive = false;
    deviceModel.transmitPacing = false;

    banksPanel = std::make_unique<BankComp> (&owner);
    // Added hidden; the banks panel shows only when opened.
    addChildComponent (*banksPanel);
    banksPanel->getGrid().addListener (this);
    banksPanel->getOkButton().addListener (this);
    banksPanel->addChangeListener (this);

    createEditorPanel();

    editBar = std::make_unique<EditBar> (&owner);
    addAndMakeVisible (*editBar);
    editBar->setBounds (0, 0, getWidth(), 24);
    auto* envelopes = editBar->getEnvPanel();
    envelopes->getFilterGraph()->addChangeListener (this);
    envelopes->getAmplifierGraph()->addChangeListener (this);
    editBar->getEnvelopesButton()->addListener (this);
    // The device model keeps plain pointers to both graphs; deleteChildren nulls them under
    // deviceLock before editBar is deleted.
    deviceModel.filterEnvelopeDisplay = envelopes->getFilterGraph();
    deviceModel.amplifierEnvelopeDisplay = envelopes->getAmplifierGraph();

    keyboard = std::make_unique<KeyBrd> (&deviceModel);
    addChildComponent (*keyboard);
    keyboard->addChangeListener (this);
    keyboard->getKeyStrip().addListener (this);
    auto& keysFromElsewhere = keyboard->getKeyStrip().keysFromElsewhere();
    keysFromElsewhere.isActive = [this] { return ! finderOpen; };     // the finder takes its own keys
    // The about box's keys have a key context of their own; the progress box keeps every key.
    keysFromElsewhere.boxHandsKeysToStrip = [this] (const juce::Component& box) { return &box == aboutPanel.get(); };
    // MainComp itself carries this listener, so keys it receives reach keysFromElsewhere;
    // deleteChildren removes it while the keyboard still exists.
    addKeyListener (&keysFromElsewhere);
    // Kept above the other children so panels laid out later don't cover the keyboard.
    keyboard->setAlwaysOnTop (true);
    keyboard->setVisible (true);

    // Any unreadable file shows the off-line text from the start.
    if (! deviceModel.getUnreadableFiles().isEmpty())
        showStatusText (offLineText);

    // The size is set before the keyboard is placed because the second branch below uses
    // getWidth().
    keepSizeRule();

    deviceModel.keyboardScale = SavedGeometry::keyboardScale (deviceModel.getPreferenceInt (PreferencesLayout::keyboardScale));
    const int keyboardY = deviceModel.getSavedEditorHeight() + 18;

    // A saved keyboard Y under 25 counts as no saved position: the keyboard gets the saved editor
    // width and its base height of 172, otherwise the current width and the saved height. With a
    // saved editor height of 330 its top is at 348.
    if (deviceModel.getPreferenceInt (PreferencesLayout::keyboardY) < 25)
        placeKeyboard (deviceModel.keyboardScale, keyboardY, deviceModel.getSavedEditorWidth(), 172);
    else
        placeKeyboard (deviceModel.keyboardScale, keyboardY, getWidth(),
                       SavedGeometry::keyboardHeight (deviceModel.getPreferenceInt (PreferencesLayout::keyboardHeight)));

    // A first placement; layoutEditor below replaces it from the edit scale.
    editorPanel->setBounds (0, 24, getWidth(), 330);
    editorPanel->setVisible (true);

    refreshFromEditBuffer();
    // resized() does nothing until this is set, so the setSize calls above neither lay out nor
    // save geometry against half-built children.
    childrenBuilt = true;
    layoutEditor();
    deviceModel.requestGlobals();
}

void MainComp::createEditorPanel()
{
    editorPanel = std::make_unique<EditorPanel> (&owner);
    addChildComponent (*editorPanel);
    editorPanel->getResizeGrip()->addListener (this);
    editorPanel->getSurface()->getLocationDisplay()->addChangeListener (this);
    appBar->getMenuButton().addChangeListener (this);

    // stsButClicked sends each of these command buttons to runCommand with its id.
    for (auto* button : appBar->getCommandButtons())
        button->addListener (this);
}

// The usable area of the display that holds the editor, kept in the device model.
void MainComp::recordDisplayArea()
{
    // Kept as x, y, width and height in displayUserArea[0] to [3]; keepSizeRule reads [2] and [3].
    const auto area = EditorSizeRule::displayUserArea (getScreenBounds());
    deviceModel.displayUserArea[0] = area.getX();
    deviceModel.displayUserArea[1] = area.getY();
    deviceModel.displayUserArea[2] = area.getWidth();
    deviceModel.displayUserArea[3] = area.getHeight();
}

void MainComp::keepSizeRule()
{
    // The last saved width and height go through the size rule, which bounds them to its limits
    // and to this display.
    const auto size = EditorSizeRule::openingSize (deviceModel.getPreferenceInt (PreferencesLayout::editorWidth),
                                                   deviceModel.getPreferenceInt (PreferencesLayout::editorHeight),
                                                   deviceModel.displayUserArea[2], deviceModel.displayUserArea[3]);
    setSize (size.x, size.y);
}

// Closed panels go first, while all they may reach is there. Then a running
// transfer ends and MainComp leaves the device model's listener list before
// any child goes, so neither the MIDI input thread nor the envelope pointers
// can reach a deleted part.
void MainComp::deleteChildren()
{
    retiredPanels.deleteAll();
    deviceModel.removeStateListener (this);
    // Drops any queued handleAsyncUpdate so it can't run while the children are being deleted.
    cancelPendingUpdate();

    if (progressBox != nullptr && progressBox->isCurrentlyModal (false))
        progressBox->exitModalState (0);

    progressBox.reset();
    // Cleared before endTransfer so the librarian window, deleted just below, is not shown again
    // as the transfer ends.
    librarianHiddenForTransfer = false;
    endTransfer();

    deviceModel.transferActive = false;
    deviceModel.bulkReceive = false;
    deviceModel.transferMode = -1;
    deviceModel.transmitPacing = false;
    stopTimer();

    {
        // Under deviceLock, so code holding that lock while it uses the envelope pointers never
        // meets a freed graph.
        const juce::ScopedLock sl (deviceModel.deviceLock);
        deviceModel.filterEnvelopeDisplay = nullptr;
        deviceModel.amplifierEnvelopeDisplay = nullptr;
    }

    librarianWindow.reset();
    finder.reset();
    banksPanel.reset();
    editorPanel.reset();
    midiSetup.reset();

    if (aboutPanel != nullptr && aboutPanel->isCurrentlyModal (false))
        aboutPanel->exitModalState (0);

    aboutPanel.reset();
    writeDialog.reset();
    appBar.reset();
    editBar.reset();

    // The listener points into the keyboard's key strip, so it is removed before the keyboard is
    // deleted.
    if (keyboard != nullptr)
        removeKeyListener (&keyboard->getKeyStrip().keysFromElsewhere());

    keyboard.reset();
    programClipboard.reset();
}

// Whichever part had the keyboard, once none has it the keys held come up elsewhere.
void MainComp::focusOfChildComponentChanged (FocusChangeType)
{
    if (keyboard != nullptr)
        keyboard->getKeyStrip().keysFromElsewhere().holderFocusChanged (*this);
}
