#include "editor/settings/MIDI_Setup.h"
#include "controls/look/Fonts.h"
#include "controls/menus/MenuShowing.h"
#include "editor/globals/GlobalsPlacement.h"
#include "editor/main/PanelFit.h"
#include "engine/device/ComputerKeyNotes.h"
#include "engine/device/MidiCntrState.h"
#include "engine/files/PreferencesLayout.h"

namespace
{
    constexpr float smallestTextHeight = 12.0f;   // the hint line, the SysEx size, the latency panel, the legend
}

MIDI_Setup::MIDI_Setup (MidiCntrState* deviceModel)
    : device (deviceModel)
{
    instructionsLabel.setText (instructionsText(), juce::dontSendNotification);
    instructionsLabel.setFont (Fonts::arial (14.0f));
    instructionsLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    instructionsLabel.setJustificationType (juce::Justification::centredLeft);
    instructionsLabel.setEditable (false);
    addAndMakeVisible (instructionsLabel);

    sysExSizeLabel.setTextAndFont ({}, "Arial", 12.0f);
    sysExSizeLabel.setBoxColours (juce::Colours::black, juce::Colour (0xff9f9f9f));
    sysExSizeLabel.setBounds (160, 162, 100, 16);
    showSysExSizeText();
    sysExSizeLabel.addChangeListener (this);
    addAndMakeVisible (sysExSizeLabel);

    okButton.setButtonBounds (326, 195, 60, 18, true);
    globalsButton.setButtonBounds (326, 145, 70, 18, true);
    okButton.addListener (this);
    globalsButton.addListener (this);
    addAndMakeVisible (okButton);
    addAndMakeVisible (globalsButton);

    statusLabel.setTextAndFont ("------", "Arial", 13.0f);
    addAndMakeVisible (statusLabel);

    clockSwitch.setup ("Clock ON/OFF", 0, 300, 14.0f);
    computerKeysSwitch.setup ("Play Notes Using Computer Keys", 0, 300, 14.0f);
    computerKeysSwitch.setChecked (device != nullptr
                                   && device->getPreferenceByte (PreferencesLayout::computerKeysEnabled) == 1);
    clockSwitch.addListener (this);
    computerKeysSwitch.addListener (this);
    addAndMakeVisible (clockSwitch);
    addAndMakeVisible (computerKeysSwitch);

    latencyPanel = std::make_unique<MIDI_Sync>();
    addAndMakeVisible (*latencyPanel);

    layoutPanel();
    setSize (740, 240);
}

MIDI_Setup::~MIDI_Setup()
{
    stopTimer();

    if (globalsPanel != nullptr)
        globalsPanel->removeListener (this);
}

juce::String MIDI_Setup::instructionsText()
{
    return juce::StringArray { "Dorizar~5/10 Global Settings should be set manually as follows:", "",
                               "MIDI Channel = ALL", "Param Xmit = NRPN", "Param Rcv = NRPN", "MIDI Control = ON",
                               "MIDI SysEx = USB or MIDI depending on connection",
                               "MIDI Out = USB or MIDI depending on connection" }
        .joinIntoString ("\n");
}

// The instructions and the key legend lie under the frame, over the editor; in
// the compact layout the frame reaches down around them, the legend moved in.
void MIDI_Setup::layoutPanel()
{
    const int x = panelArea.getX(), y = panelArea.getY(), h = panelArea.getHeight();
    const int c = x + 354;

    statusLabel.setBounds (x, y + 6, 400, 14);
    instructionsLabel.setBounds (compact ? juce::Rectangle<int> (x + 10, y + h, 340, 160)
                                         : juce::Rectangle<int> (20, y + h, 360, 160));
    legendOrigin = { compact ? 370 : 420, 290 };
    latencyPanel->setBounds (x + 320, y + 150, 310, 80);
    clockSwitch.setBounds (x + 20, y + 190, 300, 18);
    okButton.setButtonBounds (x + 646, y + h - 30, 70, 18, true);
    globalsButton.setButtonBounds (x + 646, y + h - 60, 70, 18, true);
    computerKeysSwitch.setBounds (c, y + 44, 300, 18);
}

// Over the whole editor. A window too small for the dialog as designed shows it
// in its compact layout, drawn smaller where even that does not fit, but never
// so small that its smallest text no longer reads.
void MIDI_Setup::placeInEditor (int width, int height)
{
    const juce::Rectangle<int> area (0, 0, width, height);
    compact = width < designSize.x || height < designSize.y;
    layoutPanel();
    PanelFit::place (*this, area, PanelFit::scaleToFit (compact ? compactSize : designSize, area, smallestTextHeight));
    placeGlobalsPanel();
    repaint();
}

juce::Rectangle<int> MIDI_Setup::frameArea() const
{
    return compact ? panelArea.withBottom (compactFrameBottom) : panelArea;
}

void MIDI_Setup::resized()
{
    placeGlobalsPanel();
}

//==============================================================================
void MIDI_Setup::addListener (MIDI_SetupListener* listener)
{
    listeners.add (listener);
}

// The owner may delete the dialog from inside the call (OK closes it); then
// nothing of it is touched again.
void MIDI_Setup::sendSetupCode (int code, int value)
{
    listeners.call (*this, [code, value] (MIDI_SetupListener& l) { l.midiSetupChanged (code, value); });
}

void MIDI_Setup::setClockSwitch (bool isOn)
{
    clockSwitch.setChecked (isOn);
    repaint();
}

void MIDI_Setup::checkButToggled (Check_But* source, bool isChecked)
{
    if (source == &clockSwitch)
    {
        sendSetupCode (midiSetupClockToggled, isChecked ? 1 : 0);
        return;
    }

    if (source == &computerKeysSwitch && device != nullptr)
    {
        device->setPreferenceByte (PreferencesLayout::computerKeysEnabled, isChecked ? 1 : 0);

        if (! isChecked)
            ComputerKeyNotes::releaseAll (*device);
    }
}

void MIDI_Setup::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &sysExSizeLabel)
        showSysExSizeMenu();
}

void MIDI_Setup::stsButClicked (StsBut* button, int)
{
    if (button == &okButton)
    {
        sendSetupCode (midiSetupOkClicked, 0);
        return;
    }

    if (button == &globalsButton)
        toggleGlobalsPanel();
}

//==============================================================================
void MIDI_Setup::showSysExSizeMenu()
{
    juce::Component::SafePointer<MIDI_Setup> safeThis (this);
    MenuShowing::showAsync (buildSysExSizeMenu(), &sysExSizeLabel, [safeThis] (int id)
    {
        if (safeThis != nullptr)
            safeThis->sysExSizeMenuChosen (id);
    });
}

juce::PopupMenu MIDI_Setup::buildSysExSizeMenu()
{
    juce::PopupMenu menu;
    menu.addItem (1, "256");
    menu.addItem (2, "SySex Size");
    return menu;
}

void MIDI_Setup::sysExSizeMenuChosen (int id)
{
    if (id < 1 || id > 2 || device == nullptr || device->midiPorts == nullptr)
        return;

    device->midiPorts->largeSysEx = id - 1;
    showSysExSizeText();
}

void MIDI_Setup::showSysExSizeText()
{
    const bool large = device != nullptr && device->midiPorts != nullptr && device->midiPorts->largeSysEx.load() != 0;
    sysExSizeLabel.setText (large ? "SySex Size" : "256");
}

//==============================================================================
// Below the frame or beside OK and GLOBALS, in the narrow form where the full
// form would be drawn too small to read (GlobalsPlacement).
std::pair<juce::Rectangle<int>, float> MIDI_Setup::globalsPanelPlace() const
{
    const auto place = GlobalsPlacement::choose ({ { getWidth(), getHeight() }, panelArea,
                                                   juce::jmin (okButton.getX(), globalsButton.getX()),
                                                   PanelFit::drawnScale (*this) });
    return { place.bounds, place.scale };
}

juce::Rectangle<int> MIDI_Setup::globalsPanelBounds() const
{
    return globalsPanelPlace().first;
}

void MIDI_Setup::placeGlobalsPanel()
{
    if (globalsPanel == nullptr)
        return;

    const auto [bounds, scale] = globalsPanelPlace();
    PanelFit::place (*globalsPanel, bounds, scale);
}

// A click while the close box's close is still pending finishes that close
// first: the panel looked closed, so the click opens it again.
void MIDI_Setup::toggleGlobalsPanel()
{
    if (isTimerRunning())
    {
        closeGlobalsPanel();
        openGlobalsPanel();
        return;
    }

    if (globalsPanelOpen)
        closeGlobalsPanel();
    else
        openGlobalsPanel();
}

void MIDI_Setup::openGlobalsPanel()
{
    if (device == nullptr)
        return;

    globalsPanelOpen = true;
    instructionsLabel.setVisible (false);
    globalsPanel = std::make_unique<Global_Container> (*device);
    addAndMakeVisible (*globalsPanel);
    placeGlobalsPanel();
    globalsPanel->addListener (this);
    globalsPanel->setAlwaysOnTop (true);
    globalsPanel->toFront (false);
}

void MIDI_Setup::closeGlobalsPanel()
{
    stopTimer();
    globalsPanelOpen = false;

    if (globalsPanel != nullptr)
    {
        globalsPanel->removeListener (this);
        globalsPanel.reset();
    }

    instructionsLabel.setVisible (true);
}

// The close box: the panel goes out of sight at once and is deleted once its
// own mouse handler has returned.
void MIDI_Setup::globalContainerEvent (int code, int)
{
    if (code != Global_Listener::closeBoxClicked || globalsPanel == nullptr)
        return;

    globalsPanel->setVisible (false);
    startTimer (globalsCloseDelayMs);
}

void MIDI_Setup::timerCallback()
{
    stopTimer();
    closeGlobalsPanel();
}
