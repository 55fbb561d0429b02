#include "editor/settings/MIDI_Setup.h"
#include "controls/menus/MenuShowing.h"
#include "engine/ports/MidiDeviceSeam.h"

namespace
{
    juce::Array<juce::MidiDeviceInfo> devicesFor (int code)
    {
        return code == midiSetupInputChosen ? MidiDevices::availableInputs() : MidiDevices::availableOutputs();
    }

    bool isPortCode (int code)
    {
        return code == midiSetupInputChosen || code == midiSetupOutputChosen;
    }
}

void MIDI_Setup::setPortNames (const juce::StringArray& inputNames, const juce::StringArray& outputNames)
{
    inputs.setNames (inputNames);
    outputs.setNames (outputNames);
    repaint();
}

void MIDI_Setup::setSelectedPorts (int inputIndex, int outputIndex)
{
    inputs.setSelected (inputIndex);
    outputs.setSelected (outputIndex);
    repaintPortArea();
}

void MIDI_Setup::setPortOpenFlags (bool isInputOpen, bool isOutputOpen)
{
    inputOpen = isInputOpen;
    outputOpen = isOutputOpen;
    repaintPortArea();
}

void MIDI_Setup::repaintPortArea()
{
    repaint (panelArea);
}

// The field rows: inputs at y + 40 to y + 64, outputs at y + 90 to y + 114.
void MIDI_Setup::mouseDown (const juce::MouseEvent& e)
{
    const int x = panelArea.getX(), y = panelArea.getY();

    if (e.x <= x + 20 || e.x >= x + 310)
        return;

    if (e.y > y + 40 && e.y < y + 64)
        showPortMenu (midiSetupInputChosen);
    else if (e.y > y + 90 && e.y < y + 114)
        showPortMenu (midiSetupOutputChosen);
}

// The menu lists the devices there are when it opens.
juce::PopupMenu MIDI_Setup::buildPortMenu (int code)
{
    if (! isPortCode (code))
        return {};

    auto& choices = choicesFor (code);
    choices.refresh (devicesFor (code));
    repaintPortArea();
    return choices.size() < 2 ? juce::PopupMenu() : choices.buildMenu();
}

void MIDI_Setup::showPortMenu (int code)
{
    auto menu = buildPortMenu (code);

    if (menu.getNumItems() == 0)
        return;

    juce::Component::SafePointer<MIDI_Setup> safeThis (this);
    MenuShowing::showAsync (std::move (menu), nullptr, [safeThis, code] (int id)
    {
        if (safeThis != nullptr)
            safeThis->portMenuChosen (code, id);
    });
}

// The chosen device is found again by the identifier the menu was built with,
// wherever it lies in the list now; a device that went away opens nothing.
void MIDI_Setup::portMenuChosen (int code, int id)
{
    if (! isPortCode (code) || id < 1)
        return;

    auto& choices = choicesFor (code);
    const auto devicesNow = devicesFor (code);
    const int position = choices.resolve (id, devicesNow);

    if (position < 0)
        return;

    choices.refresh (devicesNow);
    choices.setSelected (position);
    repaintPortArea();
    sendSetupCode (code, position);
}
