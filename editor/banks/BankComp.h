#pragma once

#include "controls/buttons/StsBut.h"
#include "controls/buttons/SwitchLED.h"
#include "controls/grid/StsGrid.h"
#include "editor/banks/BankCompCode.h"
#include "editor/banks/BankLayout.h"
#include "editor/main/PanelScroller.h"

class VoxletAudioProcessor;
class EditSurface;

// The program banks panel, shown in place of the front panel: the program grid
// of one group or one category, the ten group buttons, the category buttons,
// FILE / MIDI / PRESETS, the "Use Loaded Data" switch, OK and a 0.4 preview of
// the front panel. It decides nothing itself: it leaves a BankCompCode in
// panelCode and tells its change listeners at once, one code per call, so no
// code is lost to coalescing. The owner also listens to the grid and to OK.
class BankComp : public juce::Component,
                 public juce::ChangeListener,
                 public stsbutListener,
                 public juce::ChangeBroadcaster,
                 private SwitchLEDListener
{
public:
    explicit BankComp (VoxletAudioProcessor* owner);
    ~BankComp() override;

    // Places the panel at (0, 24) and its children for the owner's width and the
    // height left to the panel, always at full size: in the narrow form below
    // the wide form's width, and scrolled where they do not fit (BankLayout).
    void layoutPanel (int width, int height);

    // Builds the 0.4-scale preview of the front panel once, showing the edit
    // buffer; later calls do nothing.
    void createPreview();

    // The preview shows the edit buffer as it is now (when it is built): the
    // owner calls this each time the panel opens, and when the edit buffer is
    // replaced while it is open.
    void refreshPreview();

    int getPanelCode() const noexcept                   { return panelCode; }
    StsGrid& getGrid() const noexcept                   { return *grid; }
    StsBut& getOkButton() const noexcept                { return *okButton; }
    SwitchLED& getUseLoadedDataSwitch() const noexcept  { return *useLoadedDataSwitch; }
    EditSurface* getPreview() const noexcept            { return preview.get(); }
    BankLayout::Form getForm() const noexcept           { return form; }
    PanelScroller& getScroller() noexcept               { return scroller; }

    StsBut& getGroupButton (int group) const            { return *groupButtons[group]; }
    StsBut& getCategoryButton (int category) const      { return *categoryButtons[category]; }
    StsBut& getFileButton() const noexcept              { return *fileButton; }
    StsBut& getMidiButton() const noexcept              { return *midiButton; }
    StsBut& getPresetsButton() const noexcept           { return *presetsButton; }

    void stsButClicked (StsBut* button, int id) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress&) override    { return false; }
    void resized() override {}
    void visibilityChanged() override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    static constexpr int numGroups = 10;
    static constexpr int numCategoryButtons = 28;
    static constexpr int numShownCategories = 20;
    static constexpr float previewScale = 0.4f;

private:
    void switchLedToggled (SwitchLED* source, bool isOn) override;
    void report (int code);
    void createGroupButtons();
    void createMenuButtons();
    void createGrid();
    void createCategoryButtons();
    void placeChildren();

    VoxletAudioProcessor* const owner;
    std::unique_ptr<StsBut> okButton;
    juce::OwnedArray<StsBut> groupButtons;
    std::unique_ptr<StsBut> fileButton, midiButton, presetsButton;
    std::unique_ptr<StsGrid> grid;
    std::unique_ptr<SwitchLED> useLoadedDataSwitch;
    int panelCode = BankCompCode::none;
    juce::OwnedArray<StsBut> categoryButtons;
    std::unique_ptr<EditSurface> preview;
    BankLayout::Form form = BankLayout::Form::wide;
    PanelScroller scroller { *this, [this] { placeChildren(); } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BankComp)
};
