#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/buttons/stsbutListener.h"

class VoxletAudioProcessor;
class StsBut;
class StsGrid;
class SwitchLED;
class EditSurface;

// The program-banks panel: group and category buttons, the program grid and a
// small preview of the front panel. Reports to its owner through panelCode.
class BankComp : public juce::Component,
                 public juce::ChangeListener,
                 public stsbutListener,
                 public juce::ChangeBroadcaster
{
public:
    explicit BankComp (VoxletAudioProcessor* owner);
    ~BankComp() override;

    void layoutPanel (int width, int height);

    // Builds the 0.4-scale preview once; later calls do nothing.
    void createPreview();

    int getPanelCode() const noexcept              { return panelCode; }
    StsGrid& getGrid() const noexcept              { return *grid; }
    StsBut& getOkButton() const noexcept           { return *okButton; }
    SwitchLED& getUseLoadedDataSwitch() const noexcept { return *useLoadedDataSwitch; }
    EditSurface* getPreview() const noexcept       { return preview.get(); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void stsButClicked (StsBut*, int) override {}

private:
    VoxletAudioProcessor* owner;
    std::unique_ptr<StsBut> okButton;
    std::unique_ptr<StsGrid> grid;
    std::unique_ptr<SwitchLED> useLoadedDataSwitch;
    int panelCode = 0;
    std::unique_ptr<EditSurface> preview;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BankComp)
};
