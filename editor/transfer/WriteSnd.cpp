/*
 * Builds and runs the write dialog. The constructor copies the edit buffer as the program to
 * write, pads the name, fills the grid with the starting group and shows the starting slot on the
 * display. Group buttons refill the grid. A selected grid row moves the display to that slot while
 * keeping the display's name and category. The rename box edits that name. layoutWriteDialog
 * places every child and lets PanelFit scale the whole dialog into the window. Children are added
 * hidden and made visible once their bounds are set.
 */
#include "editor/transfer/WriteSnd.h"
#include "editor/banks/GroupListing.h"
#include "editor/editbar/LCD_Comp.h"
#include "editor/main/PanelFit.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/ProgramNameCoding.h"

// With a null owner, the program to write is an empty array.
WriteSnd::WriteSnd (VoxletAudioProcessor* o, int group, int program, const juce::String& programName, int category)
    : owner (o),
      grid (std::make_unique<StsGrid> (o)),
      writeButton (std::make_unique<StsBut> ("WRITE", buttonId, StsBut::pictureStyle)),
      cancelButton (std::make_unique<StsBut> ("CANCEL", buttonId, StsBut::pictureStyle)),
      programDisplay (std::make_unique<LCD_Comp> (o, false)),
      name (ProgramNameCoding::padName (programName)),
      programToWrite (o != nullptr ? o->deviceModel.programGroup->getEditBuffer() : ByteArray())
{
    for (int i = 0; i < numGroups; ++i)
    {
        // Group buttons all carry id 0 and are told apart by their index in groupButtons.
        auto* b = groupButtons.add (new StsBut (GroupListing::groupButtonCaption (i), 0, StsBut::framedStyle));
        addChildComponent (b);
        b->addListener (this);
    }

    addChildComponent (*writeButton);
    addChildComponent (*cancelButton);

    addChildComponent (*grid);
    grid->addListener (this);
    GroupListing::setUpProgramGrid (*grid);
    grid->fillProgramGrid (StsGrid::groupList, group);

    addChildComponent (*programDisplay);
    programDisplay->setAll (group, program, category, programName, categoryName (category), {}, {});

    for (auto* b : groupButtons)
    {
        b->setButtonBounds (0, 0, 100, 18, true);
        b->setVisible (true);
    }

    for (auto* b : { writeButton.get(), cancelButton.get() })
    {
        b->setButtonBounds (0, 0, 70, 18, true);
        b->setVisible (true);
    }
}

WriteSnd::~WriteSnd()
{
    retiredBoxes.deleteAll();
}

void WriteSnd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141414));
}

// A window smaller than the dialog's buttons need shows the whole dialog smaller.
void WriteSnd::layoutWriteDialog (int width, int height)
{
    const juce::Rectangle<int> area (0, 24, width, height);
    const auto scale = PanelFit::scaleToFit (neededSize, area);
    // The grid height is then computed from the laid-out height at the chosen scale, not from the
    // raw window height.
    height = PanelFit::layoutSize (area, scale).y;

    for (int i = 0; i < groupButtons.size(); ++i)
        groupButtons[i]->setTopLeftPosition (72, 80 + 36 * i);

    programDisplay->setBounds (202, 18, 200, 48);
    programDisplay->repaint();
    programDisplay->setVisible (true);

    // The grid height is a whole number of 46-pixel rows. For example, a height of 500 gives (500
    // + 10 - 90) / 46 = 9 rows, or 414 pixels. A height that is too small gives 0.
    const auto gridHeight = juce::jmax (0, (height + 10 - 90) / 46 * 46);
    grid->setBounds (202, 74, 350, gridHeight);
    grid->setVisible (true);

    // WRITE's top sits 18 pixels above the grid's bottom, and CANCEL sits 36 pixels above WRITE.
    const auto d = 74 + gridHeight - 18;
    cancelButton->setTopLeftPosition (582, d - 36);
    writeButton->setTopLeftPosition (582, d);
    PanelFit::place (*this, area, scale);
}

//==============================================================================
void WriteSnd::stsButClicked (StsBut* button, int)
{
    // A group button only refills the grid. The display keeps its slot until a row is chosen.
    if (const auto i = groupButtons.indexOf (button); i >= 0)
    {
        grid->fillProgramGrid (StsGrid::groupList, i);
        return;
    }

    // WRITE and CANCEL are not handled here. Other buttons matter only while the rename box is
    // open.
    if (renameBox == nullptr)
        return;

    if (button == &renameBox->okButton)
    {
        padProgramName (renameBox->nameEditor.getText());
        closeRenameBox();
    }
    else if (button == &renameBox->cancelButton)
    {
        closeRenameBox();
    }
}

void WriteSnd::gridEvent (StsGrid* source)
{
    if (source != grid.get() || grid->getGridCode() != GridCode::rowSelected)
        return;

    // The display keeps its current name text, so a rename survives a change of slot.
    showOnDisplay (grid->getGroup(), grid->getProgram(), programDisplay->getNameText());
}

void WriteSnd::padProgramName (const juce::String& text)
{
    name = ProgramNameCoding::padName (text);
    // name holds the padded form, while the display shows the text as it was typed.
    showOnDisplay (programDisplay->getGroup(), programDisplay->getProgram(), text);
}

void WriteSnd::showOnDisplay (int group, int program, const juce::String& text)
{
    const auto category = programDisplay->getCategory();
    programDisplay->setAll (group, program, category, text, categoryName (category), {}, {});
}

//==============================================================================
void WriteSnd::openRenameBox()
{
    if (renameBox != nullptr)
        return;

    // The name is taken from the display, so an earlier rename carries over. The box receives it
    // with the trailing blanks trimmed.
    name = ProgramNameCoding::padName (programDisplay->getNameText());
    renameBox = std::make_unique<RenameCnt> (programDisplay->getX() + 72, programDisplay->getY() + 10,
                                             name.trimEnd());
    addAndMakeVisible (*renameBox);
    renameBox->okButton.addListener (this);
    renameBox->cancelButton.addListener (this);
}

// Called from the box's own buttons: hidden now, deleted on the next pass of the message loop.
void WriteSnd::closeRenameBox()
{
    // Deleting the box here would destroy it while its own button's click handler is still
    // running.
    retiredBoxes.retire (renameBox);
}
