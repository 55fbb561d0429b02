/*
 * Builds the library page: its list, category panel, help line and eight buttons, and routes their
 * events. A table of button rows gives each button its caption, command id and hint, in
 * ButtonIndex order, and updateButtons and resized index the buttons by that position. Clicks
 * reach libButClicked, which hands off to the load, save, question and action methods in the other
 * member files and then refreshes which buttons show. List events refresh the category counts and
 * make the selected row the current program. Category choices rebuild the list rows through its
 * filter.
 */
#include "librarian/library/LibClass.h"
#include "engine/files/UnreadableFilesNotice.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/library/LibraryPromptId.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/window/LibraryCommandId.h"

namespace
{
// The caption, the command id a click sends, and the hint the help line shows while the mouse is
// over the button.
struct ButtonRow { const char* caption; int id; const char* hint; };

// Row i becomes buttons[i], so this order has to match ButtonIndex for makeButtons, updateButtons
// and resized to reach the right button.
constexpr ButtonRow buttonRows[] =
{
    { "LOAD",        LibraryCommandId::libraryLoad,   "Load Library or Bank Files" },
    { "SAVE",        LibraryCommandId::save,          "Save Library File" },
    { "CLEAR ALL",   LibraryCommandId::clearAll,      "Remove all items from Library" },
    { "APPLY",       LibraryCommandId::apply,         "Apply selected program and set as the current program" },
    { "RENAME",      LibraryCommandId::rename,        "Rename selected program in the Library" },
    { "DELETE",      LibraryCommandId::deleteProgram, "Delete selected program from the Library" },
    { "ADD CURRENT", LibraryCommandId::addCurrent,    "Add the current program to the Library" },
    { "DONE",        LibraryCommandId::done,          "" },
};

// Keeps the table and the enum the same length; with a row missing, the loops over numButtons
// would index past the owned buttons.
static_assert (std::size (buttonRows) == LibClass::numButtons, "one row per button");

// The list shows rowsShown rows of this height: 15 × 34 = 510 pixels tall in resized.
constexpr int rowHeight = 34;
constexpr int rowsShown = 15;
}

LibClass::LibClass (VoxletAudioProcessor* processor)
    : owner (processor),
      categoryLine (16.0f, juce::Colour (0xFF373535), juce::Font::bold, juce::Justification::centredLeft)
{
    addAndMakeVisible (list);
    list.addListener (this);
    list.setRowHeight (rowHeight);
    list.setListWidth (302);
    // The list asks through the page's prompt box before it overwrites a file; askBeforeReplacing
    // keeps the answer callback in replaceAnswer until YES or CANCEL.
    list.askBeforeReplacing = [this] (const juce::File& file, std::function<void (bool)> answer)
    {
        askBeforeReplacing (file, std::move (answer));
    };
    list.tellNotSaved = [this] (const juce::String& text)
    {
        // Sent with the message id and type 0, so the OK answer only hides the box and runs no
        // action.
        showMessage (text, {}, "OK", {}, LibraryPromptId::message, 0);
    };

    addChildComponent (categoryLine);
    makeButtons();

    setSize (500, 600);
    updateButtons();

    addChildComponent (categoryPanel);
    categoryPanel.addListener (this);
    categoryPanel.layoutButtons();
    // These bounds are fixed here and resized never moves them, so the panel stays put whatever
    // the page size.
    categoryPanel.setBounds (400, 140, 440, 380);
    categoryLine.setBounds (400, 16, 200, 20);
    categoryPanel.setVisible (true);
    categoryLine.setVisible (true);

    helpLine.setFont (juce::Font (15.0f));
    helpLine.setJustificationType (juce::Justification::centredLeft);
    helpLine.setColour (juce::Label::textColourId, juce::Colour (0xFFCEBDBD));
    helpLine.setSize (400, 24);
    addAndMakeVisible (helpLine);

    // The counts are right before any library is read.
    showCounts();
    // setSize above laid the page out before the category panel and help line were added, so
    // layout runs again now that every child exists.
    resized();
}

// Every change went to the default library file as it was made, or was undone.
LibClass::~LibClass() = default;

// Creates one LibBut per table row; the OwnedArray owns them and the page listens to each.
void LibClass::makeButtons()
{
    for (auto& row : buttonRows)
    {
        auto* button = buttons.add (new LibBut (row.caption, row.id, LibBut::defaultFontHeight));
        addAndMakeVisible (button);
        button->hintText = row.hint;
        button->addListener (this);
    }

    // APPLY never shows, because updateButtons always gives it false; selecting a row already
    // applies its program.
    buttons[applyButton]->setVisible (false);
}

// Binds the list to the default library file, then gathers every file that could not be read into
// one notice: those the device model reports plus the default file itself.
void LibClass::loadDefaultLibrary()
{
    list.useDefaultLibraryFile (getDefaultLibraryFile());

    // Without a processor only the default file can appear in the notice.
    auto unreadable = owner != nullptr ? owner->deviceModel.getUnreadableFiles() : juce::StringArray();

    if (list.defaultLibraryUnreadable())
        unreadable.add (getDefaultLibraryFile().getFileName());

    if (! unreadable.isEmpty())
        showMessage (unreadableFilesNotice (unreadable) + ".", {}, "OK", {}, LibraryPromptId::message, 0);
}

void LibClass::updateButtons()
{
    // Flags in ButtonIndex order: LOAD, ADD CURRENT and DONE always show; SAVE and CLEAR ALL need
    // at least one row; RENAME and DELETE need a valid selection; APPLY never shows.
    const auto hasRows = list.getRowCount() >= 1;
    const auto hasSelection = hasRows && list.hasValidSelection();
    const bool shown[numButtons] = { true, hasRows, hasRows, false, hasSelection, hasSelection, true, true };

    // Only buttons whose visibility differs are changed.
    for (int i = 0; i < numButtons; ++i)
        if (buttons[i]->isVisible() != shown[i])
            buttons[i]->setVisible (shown[i]);
}

void LibClass::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // Buttons sit 120 pixels in from the right edge. With a 500 wide, 600 high page, x is 380 and
    // DONE sits at y 560.
    const auto x = w - 120;

    list.setBounds (20, 10, 334, rowsShown * rowHeight);
    list.setListWidth (302);

    // The top group counts down from y 10 and the bottom group up from the bottom edge, so the
    // bottom group follows the height. APPLY's negative x puts it off to the left of the page.
    const juce::Point<int> places[numButtons] =
    {
        { x, 10 }, { x, 50 }, { x, 90 }, { -x, h - 90 },
        { x, h - 130 }, { x, h - 170 }, { x, h - 210 }, { x, h - 40 }
    };

    for (int i = 0; i < numButtons; ++i)
        buttons[i]->setBounds (places[i].x, places[i].y, 100, 34);

    updateButtons();
    helpLine.setBounds (400, h - 30, 400, 24);

    // An open prompt box fills the whole page and follows its new size. A hidden one stays where
    // hidePrompt parked it.
    if (prompt != nullptr && prompt->isVisible())
        prompt->setBounds (getLocalBounds());
}

void LibClass::paint (juce::Graphics& g)
{
    // The background, then a 2-pixel dark rule across the top.
    g.fillAll (background);
    g.setColour (juce::Colour (0xFF0A0A0A));
    g.fillRect (0, 4, getWidth(), 2);
}

// ---- buttons

void LibClass::libButClicked (LibBut*, int id)
{
    switch (id)
    {
        case LibraryCommandId::libraryLoad:   showLoadMenu(); break;
        case LibraryCommandId::save:          saveLibrary ([] (bool) {}); break;
        case LibraryCommandId::clearAll:
            // A non-empty library first asks whether to save (saveBeforeClear with saveType);
            // textMsgOk saves and then clears, and textMsgNo clears without saving. An empty
            // library is cleared at once.
            if (list.getRecordCount() > 0)
                showMessage ("Save Current Library?", "YES", "NO", "CANCEL",
                             LibraryPromptId::saveBeforeClear, LibraryPromptId::saveType);
            else
                list.clearLibrary();
            break;
        case LibraryCommandId::apply:         applySelectedProgram(); break;
        case LibraryCommandId::rename:        askRename(); break;
        case LibraryCommandId::deleteProgram: askDelete(); break;
        case LibraryCommandId::addCurrent:    askAddCurrent(); break;
        // Returns before updateButtons, so DONE changes nothing on this page.
        default: return;   // DONE belongs to the window
    }

    updateButtons();
}

void LibClass::libButMouseEnter (LibBut* button, int)
{
    // The hint follows the button under the mouse, and is emptied when there is no button.
    helpLine.setText (button != nullptr ? button->hintText : juce::String(), juce::dontSendNotification);
}

void LibClass::libButMouseExit (LibBut*, int)
{
    helpLine.setText ({}, juce::dontSendNotification);
}

// ---- the list and the filter

void LibClass::showCounts()
{
    // Each of the 26 category labels shows its record count, blank for zero; for example 3
    // programs in category 2 show "3" on label 2. The ALL label, at index allCategories, shows the
    // total.
    const auto& counts = list.getCategoryCounts();

    for (int i = 0; i < 26; ++i)
    {
        auto& label = categoryPanel.countLabel (i);
        label.text = counts[(size_t) i] > 0 ? juce::String (counts[(size_t) i]) : juce::String();
        label.repaint();
    }

    auto& all = categoryPanel.countLabel (allCategories);
    all.text = "Size: " + juce::String (list.getRecordCount());
    all.repaint();
}

void LibClass::stsFileEvent (int code, int)
{
    // Counts are redrawn only for countsRefreshed. Every event then updates the buttons and
    // applies the selected row, which does nothing when no row is selected.
    if (code == StsFileListener::countsRefreshed)
        showCounts();

    updateButtons();
    applySelectedProgram();
}

void LibClass::stsFileDoubleClicked (int, int)
{
    // As if DONE were pressed: the window hides itself.
    buttons[doneButton]->sendClick();
}

// ALL empties the category line and rebuilds the rows with 0, leaving the stored filter category
// as it was. Any other index shows its name, stores it as the filter and rebuilds with 1.
void LibClass::categorySelected (int index)
{
    if (index == allCategories)
    {
        categoryLine.text = {};
        categoryLine.repaint();
        list.rebuildRows (0);
        return;
    }

    categoryLine.text = categoryName (index);
    categoryLine.repaint();
    list.setFilterCategory (index);
    list.rebuildRows (1);
}

void LibClass::refreshFilter()
{
    // The stored filter category changes only when a category (not ALL) is
    // chosen, and is 0 until then.
    categorySelected (list.getFilterCategory());
}

void LibClass::mouseDown (const juce::MouseEvent&)
{
    // A click on the page outside its children applies the stored filter category again.
    refreshFilter();
}
