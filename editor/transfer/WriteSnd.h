#pragma once

#include "controls/buttons/StsBut.h"
#include "controls/common/RetiredPanels.h"
#include "controls/dialogs/RenameCnt.h"
#include "controls/grid/StsGrid.h"
#include "engine/programs/ProgramRecord.h"

class VoxletAudioProcessor;
class LCD_Comp;

// The write dialog: picks the group and slot the current program is written
// to, with its name and category. Ten group buttons and a program grid choose
// the slot, which the program display shows; a click on the display's name
// opens the rename box. WRITE and CANCEL (both id 999) and the display's
// clicks are heard by the owner. The current program is taken when the dialog
// is made: WRITE writes that one, whatever is current by then.
class WriteSnd : public juce::Component,
                 public stsbutListener,
                 public GridListener
{
public:
    WriteSnd (VoxletAudioProcessor* owner, int group, int program, const juce::String& name, int category);
    ~WriteSnd() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    // Places the dialog at (0, 24) over width x height; drawn smaller when that
    // is less than neededSize.
    void layoutWriteDialog (int width, int height);

    void stsButClicked (StsBut* button, int id) override;
    void gridEvent (StsGrid* grid) override;

    // The dialog's name becomes the text cut to 16 characters and padded to
    // 16 with blanks; the display shows the text as typed.
    void padProgramName (const juce::String& text);

    // Opens the rename box over the display with the display's name; does
    // nothing while the box is open.
    void openRenameBox();
    bool isRenameOpen() const noexcept                  { return renameBox != nullptr; }
    RenameCnt* getRenameBox() const noexcept            { return renameBox.get(); }

    StsGrid& getGrid() const noexcept                   { return *grid; }
    StsBut& getWriteButton() const noexcept             { return *writeButton; }
    StsBut& getCancelButton() const noexcept            { return *cancelButton; }
    LCD_Comp& getProgramDisplay() const noexcept        { return *programDisplay; }
    StsBut& getGroupButton (int group) const            { return *groupButtons[group]; }
    const juce::String& getName() const noexcept        { return name; }
    const ByteArray& getProgramToWrite() const noexcept { return programToWrite; }

    static constexpr int buttonId = 999;
    static constexpr int numGroups = 10;

    // The last group button's bottom and WRITE's right edge, with a margin.
    static constexpr juce::Point<int> neededSize { 660, 430 };

private:
    void closeRenameBox();
    void showOnDisplay (int group, int program, const juce::String& text);

    VoxletAudioProcessor* const owner;
    juce::OwnedArray<StsBut> groupButtons;
    std::unique_ptr<StsGrid> grid;
    std::unique_ptr<StsBut> writeButton, cancelButton;
    std::unique_ptr<LCD_Comp> programDisplay;
    std::unique_ptr<RenameCnt> renameBox;
    RetiredPanels retiredBoxes;   // rename boxes closed from their own buttons
    juce::String name;
    ByteArray programToWrite;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
