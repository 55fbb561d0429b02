#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "controls/buttons/Check_But.h"
#include "controls/buttons/StsBut.h"
#include "controls/common/ControlListenerList.h"
#include "controls/labels/StsLabel.h"
#include "editor/globals/Global_Container.h"
#include "editor/settings/MIDI_SetupListener.h"
#include "editor/settings/MIDI_Sync.h"
#include "editor/settings/PortChoiceList.h"

class MidiCntrState;

// The MIDI settings dialog: the instrument's input and output ports, the SysEx
// chunk size, MIDI clock output, computer-key playing, the latency sub-panel,
// the global settings the instrument needs and the key legend. GLOBALS opens
// the instrument's global-settings panel over it. Port and clock choices go to
// the owner as MidiSetupCodes; the computer-key switch and the SysEx chunk
// flag are written directly.
//
// Member definitions: MIDI_Setup.cpp (construction, codes, buttons, globals
// panel), MIDI_SetupPorts.cpp (port fields and menus), MIDI_SetupPaint.cpp.
class MIDI_Setup : public juce::Component,
                   public Global_Listener,
                   public juce::Timer,
                   public stsbutListener,
                   public juce::ChangeListener,
                   private Check_ButListener
{
public:
    enum ButtonId
    {
        okButtonId = 1111,
        globalsButtonId = 999
    };

    static constexpr int globalsCloseDelayMs = 100;

    // What the dialog needs as designed: the frame, and the instructions and key
    // legend under it, with margins. The compact layout keeps them all inside the
    // frame, which reaches down to compactFrameBottom.
    static constexpr juce::Point<int> designSize { 815, 450 };
    static constexpr juce::Point<int> compactSize { 780, 460 };
    static constexpr int compactFrameBottom = 440;

    explicit MIDI_Setup (MidiCntrState* device);
    ~MIDI_Setup() override;

    void addListener (MIDI_SetupListener* listener);

    // Both name lists, "NONE" first.
    void setPortNames (const juce::StringArray& inputNames, const juce::StringArray& outputNames);
    void layoutPanel();

    // Over the editor's whole area: as designed when it has designSize, else
    // compact, and drawn smaller when the area is less than compactSize.
    void placeInEditor (int editorWidth, int editorHeight);
    bool isCompact() const noexcept                   { return compact; }

    // The frame as drawn, and the legend's boxes with its title, in the dialog.
    juce::Rectangle<int> frameArea() const;
    juce::Rectangle<int> legendBounds() const;
    void sendSetupCode (int code, int value);

    // Set by the owner when it opens the dialog and after each port choice.
    void setSelectedPorts (int inputIndex, int outputIndex);
    void setPortOpenFlags (bool isInputOpen, bool isOutputOpen);
    void setClockSwitch (bool isOn);
    void repaintPortArea();

    int getSelectedInput() const noexcept             { return inputs.getSelected(); }
    int getSelectedOutput() const noexcept            { return outputs.getSelected(); }
    bool isInputOpen() const noexcept                 { return inputOpen; }
    bool isOutputOpen() const noexcept                { return outputOpen; }
    const PortChoiceList& getPortChoices (int code) const   { return code == midiSetupInputChosen ? inputs : outputs; }

    // The port menus: built from the devices there are now (300 inputs, 302
    // outputs); a choice sends the code with the chosen device's position.
    void showPortMenu (int code);
    juce::PopupMenu buildPortMenu (int code);
    void portMenuChosen (int code, int id);

    // The SysEx chunk size: 1 "256", 2 "SySex Size".
    void showSysExSizeMenu();
    static juce::PopupMenu buildSysExSizeMenu();
    void sysExSizeMenuChosen (int id);

    // The global-settings panel.
    void toggleGlobalsPanel();
    void closeGlobalsPanel();
    bool isGlobalsPanelOpen() const noexcept          { return globalsPanelOpen; }
    Global_Container* getGlobalsPanel() noexcept      { return globalsPanel.get(); }
    juce::Rectangle<int> globalsPanelBounds() const;     // where it shows, in the dialog

    StsLabel& getStatusLabel() noexcept               { return statusLabel; }
    MIDI_Sync& getLatencyPanel() noexcept             { return *latencyPanel; }
    Check_But& getClockSwitch() noexcept              { return clockSwitch; }
    Check_But& getComputerKeysSwitch() noexcept       { return computerKeysSwitch; }
    StsLabel& getSysExSizeLabel() noexcept            { return sysExSizeLabel; }
    StsBut& getOkButton() noexcept                    { return okButton; }
    StsBut& getGlobalsButton() noexcept               { return globalsButton; }
    juce::Label& getInstructionsLabel() noexcept      { return instructionsLabel; }

    static juce::String instructionsText();

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void resized() override;
    void stsButClicked (StsBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void globalContainerEvent (int code, int value) override;
    void timerCallback() override;

private:
    void checkButToggled (Check_But* source, bool isChecked) override;
    void openGlobalsPanel();
    void placeGlobalsPanel();
    std::pair<juce::Rectangle<int>, float> globalsPanelPlace() const;
    void showSysExSizeText();
    void paintPortField (juce::Graphics& g, int fieldY, const juce::String& name, bool isOpen);
    void paintLegend (juce::Graphics& g);
    PortChoiceList& choicesFor (int code)             { return code == midiSetupInputChosen ? inputs : outputs; }

    MidiCntrState* device;
    ControlListenerList<MIDI_SetupListener> listeners;
    StsLabel statusLabel;
    std::unique_ptr<MIDI_Sync> latencyPanel;
    bool inputOpen = false, outputOpen = false;
    PortChoiceList inputs, outputs;
    Check_But clockSwitch, computerKeysSwitch;
    juce::Rectangle<int> panelArea { 20, 30, 740, 240 };
    bool compact = false;
    std::unique_ptr<Global_Container> globalsPanel;
    bool globalsPanelOpen = false;
    StsLabel sysExSizeLabel;
    juce::Point<int> legendOrigin { 420, 290 };
    StsBut okButton { "OK", okButtonId, StsBut::pictureStyle };
    StsBut globalsButton { "GLOBALS", globalsButtonId, StsBut::pictureStyle };
    juce::Label instructionsLabel { "glbLabel" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
