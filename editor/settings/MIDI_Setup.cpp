#include "editor/settings/MIDI_Setup.h"
#include "controls/labels/StsLabel.h"
#include "editor/settings/MIDI_Sync.h"

MIDI_Setup::MIDI_Setup (MidiCntrState* deviceModel)
    : device (deviceModel),
      statusLabel (std::make_unique<StsLabel>()),
      latencyPanel (std::make_unique<MIDI_Sync>())
{
    statusLabel->setText ("------");
    addAndMakeVisible (*statusLabel);
    addAndMakeVisible (*latencyPanel);
    setSize (740, 240);
}

MIDI_Setup::~MIDI_Setup() = default;

void MIDI_Setup::addListener (MIDI_SetupListener* listener)  { listeners.addIfNotAlreadyThere (listener); }
void MIDI_Setup::setPortNames (const juce::StringArray&, const juce::StringArray&) {}

void MIDI_Setup::sendSetupCode (int code, int value)
{
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked (i)->midiSetupChanged (code, value);
}

void MIDI_Setup::setSelectedPorts (int in, int out)          { selectedInput = in; selectedOutput = out; }
void MIDI_Setup::setPortOpenFlags (bool in, bool out)        { inputOpen = in; outputOpen = out; }
void MIDI_Setup::setClockSwitch (bool on)                    { clockOn = on; }
void MIDI_Setup::repaintPortArea()                           { repaint (20, 30, 740, 240); }
