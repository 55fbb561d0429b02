/*
 * Builds the preset-bank page: a Plugin_File list of slots, six buttons and a hint line. Selecting
 * a slot makes it the processor's current program. LOAD and SAVE open asynchronous popup menus
 * whose choices arrive in loadMenuChosen and saveMenuChosen; RENAME and SET CURRENT open their own
 * questions. A visible prompt or set-current dialog covers the whole page.
 */
#include "librarian/presets/Plugin_Bank.h"
#include "controls/menus/MenuShowing.h"
#include "engine/processor/VoxletAudioProcessor.h"

namespace
{
    // The caption, the command id a click sends, and the hint the hint line shows on hover.
    struct PageButton
    {
        const char* caption;
        int id;
        const char* hint;
    };

    // In the order of Plugin_Bank::ButtonIndex.
    constexpr PageButton pageButtons[] =
    {
        { "LOAD",        Plugin_Bank::loadId,       "Load Preset or preset bank from files." },
        { "SAVE",        Plugin_Bank::saveId,       "Save the current preset or preset bank." },
        { "APPLY",       Plugin_Bank::applyId,      "Apply the current preset from the preset bank." },
        { "RENAME",      Plugin_Bank::renameId,     "Rename the current preset." },
        { "SET CURRENT", Plugin_Bank::setCurrentId, "Import current preset to the preset bank." },
        { "DONE",        Plugin_Bank::doneId,       "" },
    };

    // The list shows 15 rows of 34 pixels, 510 pixels in all.
    constexpr int listRowHeight = 34;
    constexpr int listRowsShown = 15;
}

Plugin_Bank::Plugin_Bank (VoxletAudioProcessor* owner)
    : processor (owner)
{
    list = std::make_unique<Plugin_File> (processor);
    list->addListener (this);
    // Two column widths, 50 and 180 pixels.
    list->setColumns ({ 50, 180 });
    list->setRowHeight (listRowHeight);
    addAndMakeVisible (*list);

    for (const auto& row : pageButtons)
    {
        auto* b = buttons.add (new LibBut (row.caption, row.id, 12.0f));
        b->hintText = row.hint;
        b->addListener (this);
        addAndMakeVisible (b);
    }

    // APPLY never shows; updateButtons always gives it false.
    buttons[applyButton]->setVisible (false);
    setSize (500, 600);
    updateButtons();

    hintLabel.setFont (juce::Font (15.0f));
    hintLabel.setColour (juce::Label::textColourId, juce::Colour (0xFFCEBDBD));
    hintLabel.setJustificationType (juce::Justification::centredLeft);
    hintLabel.setEditable (false);
    hintLabel.setSize (400, 24);
    addAndMakeVisible (hintLabel);
}

Plugin_Bank::~Plugin_Bank() = default;

void Plugin_Bank::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF373535));
    g.setColour (juce::Colour (0xFF0A0A0A));
    g.fillRect (0, 4, getWidth(), 2);
}

void Plugin_Bank::resized()
{
    // Buttons sit 120 pixels in from the right edge; the bottom group counts up from the bottom,
    // so it follows the height.
    const int w = getWidth(), h = getHeight(), x = w - 120;
    list->setBounds (20, 10, 334, listRowsShown * listRowHeight);
    list->setListWidth (302);

    buttons[loadButton]->setBounds (x, 10, 100, 34);
    buttons[saveButton]->setBounds (x, 50, 100, 34);
    buttons[setCurrentButton]->setBounds (x, h - 170, 100, 34);
    buttons[renameButton]->setBounds (x, h - 130, 100, 34);
    buttons[doneButton]->setBounds (x, h - 40, 100, 34);
    // A negative x puts APPLY off to the left of the page.
    buttons[applyButton]->setBounds (-x, h - 90, 100, 34);
    updateButtons();
    hintLabel.setBounds (400, h - 30, 400, 24);

    // Whichever overlay is open fills the page at its new size; hidden ones are left as they are.
    for (juce::Component* overlay : { (juce::Component*) prompt.get(), (juce::Component*) setCurrentDialog.get() })
        if (overlay != nullptr && overlay->isVisible())
            overlay->setBounds (getLocalBounds());
}

void Plugin_Bank::updateButtons()
{
    const auto hasRows = list->getRowCount() > 0;
    // In ButtonIndex order: LOAD, SET CURRENT and DONE always show, SAVE needs a row, RENAME needs
    // a row with a selected slot, and APPLY never shows.
    const bool shown[numButtons] = { true, hasRows, false, hasRows && list->hasSelectedSlot(), true, true };

    for (int i = 0; i < numButtons; ++i)
        if (buttons[i]->isVisible() != shown[i])
            buttons[i]->setVisible (shown[i]);
}

void Plugin_Bank::libButClicked (LibBut*, int id)
{
    switch (id)
    {
        case loadId:       showLoadMenu(); break;
        case saveId:       showSaveMenu(); break;
        case renameId:     askRename(); break;
        case setCurrentId: showSetCurrentDialog(); break;
        // Unmatched ids do nothing here.
        default:           break;   // DONE: the window hides itself
    }
}

void Plugin_Bank::libButMouseEnter (LibBut* button, int)
{
    if (button != nullptr)
        hintLabel.setText (button->hintText, juce::dontSendNotification);
}

void Plugin_Bank::libButMouseExit (LibBut*, int)
{
    hintLabel.setText ({}, juce::dontSendNotification);
}

void Plugin_Bank::plugFileEvent (int, int)
{
    updateButtons();

    // Any list event with a selected slot makes that slot the processor's current program.
    if (list->hasSelectedSlot())
        processor->setCurrentProgram (list->getSelectedSlot());
}

void Plugin_Bank::plugFileDoubleClicked (int, int)
{
    buttons[doneButton]->sendClick();
}

void Plugin_Bank::revealHostProgram()
{
    // Shows the row of the host's current program index.
    list->revealRow (processor->deviceModel.getHostProgramIndex());
    updateButtons();
}

// ---- menus

juce::PopupMenu Plugin_Bank::buildLoadMenu() const
{
    juce::PopupMenu menu;
    menu.addItem (loadPresetItem, "Load Single Preset File");
    menu.addItem (loadPresetBankItem, "Load Preset Bank File");
    menu.addSeparator();
    menu.addItem (loadProgramGroupFileItem, "Load Program Group from File");

    // One item per group from firstGroupItem to lastGroupItem, with a separator before each run of
    // numUserGroups groups.
    for (int group = 0; group <= lastGroupItem - firstGroupItem; ++group)
    {
        if (group % ProgramRecord::numUserGroups == 0)
            menu.addSeparator();

        auto* source = processor->deviceModel.getGroup (group);
        menu.addItem (firstGroupItem + group, "Load From " + (source != nullptr ? source->getName() : juce::String()));
    }

    return menu;
}

// The menu gives no answer once its button, and so the page, has gone.
void Plugin_Bank::showLoadMenu()
{
    MenuShowing::showAsync (buildLoadMenu(), buttons[loadButton], [this] (int id) { loadMenuChosen (id); });
}

void Plugin_Bank::loadMenuChosen (int id)
{
    if (id == loadPresetItem)
        loadPresetFile();
    else if (id == loadPresetBankItem)
        loadPresetBankFile();
    else if (id == loadProgramGroupFileItem)
        loadProgramGroupFile();
    else if (id >= firstGroupItem && id <= lastGroupItem)
        list->copyGroupToPresetBank (id - firstGroupItem, Plugin_File::numSlots);

    list->repaint();
    updateButtons();
}

void Plugin_Bank::loadProgramGroupFile()
{
    // The list uses the page's dialog runner for this load.
    list->runDialog = runDialog;
    list->loadProgramGroupFile ([this] (bool loaded)
    {
        // When nothing is loaded, the list's lastProblem is told.
        if (! loaded)
            tellProblem (list->lastProblem);

        updateButtons();
    });
}

int Plugin_Bank::currentSlot() const
{
    return processor->deviceModel.getHostProgramIndex();
}

juce::String Plugin_Bank::slotName (int slot) const
{
    // Trailing spaces are trimmed so the SAVE caption reads "Save " + name + " Preset as" with
    // single spaces.
    return processor->deviceModel.programGroup->getProgramName (slot).trimEnd();
}

juce::PopupMenu Plugin_Bank::buildSaveMenu (int slot) const
{
    juce::PopupMenu menu;
    menu.addItem (savePresetItem, "Save " + slotName (slot) + " Preset as");
    menu.addItem (savePresetBankItem, "Save Preset Bank as");
    return menu;
}

// The menu gives no answer once its button, and so the page, has gone.
void Plugin_Bank::showSaveMenu()
{
    // The slot is taken when the menu opens, so the save targets that slot even if the host
    // program changes before the choice.
    const auto slot = currentSlot();
    MenuShowing::showAsync (buildSaveMenu (slot), buttons[saveButton], [this, slot] (int id) { saveMenuChosen (id, slot); });
}

void Plugin_Bank::saveMenuChosen (int id, int slot)
{
    if (id == savePresetItem)
        savePresetFile (slot);
    else if (id == savePresetBankItem)
        savePresetBankFile();

    updateButtons();
}
