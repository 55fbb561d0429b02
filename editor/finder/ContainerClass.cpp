/*
 * Runs the program finder overlay. startSearch shows the two read-only fields, takes the keyboard
 * focus and fills the FinderSearch with a display name for each program of every group. Alt plus a
 * character adds to the search, Delete or Backspace trims it, and Up and Down move the highlight;
 * showSearchState then copies the search's number and text into the fields. Return or Right
 * selects, through the device model, the program whose number the number field holds. Escape, any
 * click, and Return with a non-empty search send a change message to the owner.
 */
#include "editor/finder/ContainerClass.h"
#include "controls/look/Fonts.h"
#include "editor/finder/FinderKeys.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/ProgramDisplayName.h"

namespace
{
    constexpr int numPrograms = ProgramRecord::numGroups * ProgramRecord::programsPerGroup;

    void styleField (juce::TextEditor& field)
    {
        field.setMultiLine (false);
        field.setReadOnly (true);
        field.setFont (Fonts::arial (24.0f));
        field.setColour (juce::TextEditor::textColourId, juce::Colour (0xffe9e5e1));
        // The background's alpha is zero, so the finder's own painting shows through the fields.
        field.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00e9e5e1));
        field.setColour (juce::TextEditor::outlineColourId, juce::Colour (0));
        field.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0));
        field.setColour (juce::TextEditor::shadowColourId, juce::Colour (0));
        field.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xffe9e5e1));
        field.setColour (juce::CaretComponent::caretColourId, juce::Colour (0xffe5e5e3));
        field.setScrollbarsShown (false);
        field.setPopupMenuEnabled (false);

        // The finder keeps the keyboard and hears every click.
        field.setWantsKeyboardFocus (false);
        // Clicks pass through to the finder, whose mouseDown sends the change message.
        field.setInterceptsMouseClicks (false, false);
    }
}

ContainerClass::ContainerClass (VoxletAudioProcessor* ownerProcessor)
    : owner (ownerProcessor)
{
    styleField (keynum);
    // The number field takes at most three digits.
    keynum.setInputRestrictions (3, "0123456789");
    keynum.setCaretVisible (false);
    styleField (searchField);

    // addChildComponent keeps both fields hidden until startSearch shows them.
    addChildComponent (keynum);
    addChildComponent (searchField);
    setWantsKeyboardFocus (true);
}

ContainerClass::~ContainerClass() = default;

void ContainerClass::startSearch()
{
    prepareFields();

    // Focus is taken only while the finder is on screen.
    if (isShowing())
        grabKeyboardFocus();

    buildProgramList();
}

void ContainerClass::prepareFields()
{
    for (auto* field : { &keynum, &searchField })
    {
        field->setVisible (true);
        // The fields stay read-only each time the search starts; their text changes only through
        // setText in showSearchState.
        field->setReadOnly (true);
    }

    searchField.setCaretPosition (0);
}

void ContainerClass::buildProgramList()
{
    juce::StringArray names;
    auto& device = owner->deviceModel;

    for (int index = 0; index < numPrograms; ++index)
    {
        const auto* group = device.getGroup (index / ProgramRecord::programsPerGroup);
        // A missing group gives empty names, so each list position still equals the program
        // number.
        names.add (group != nullptr ? ProgramDisplayName::fromRecord (group->getProgram (index % ProgramRecord::programsPerGroup))
                                    : juce::String());
    }

    search.setPrograms (names);
}

void ContainerClass::runNameSearch (const juce::String& text)
{
    search.runNameSearch (text);
    showSearchState();
}

void ContainerClass::moveSelection (int delta)
{
    search.moveSelection (delta);
    showSearchState();
}

void ContainerClass::showSearchState()
{
    keynum.setText (search.getNumberText(), false);
    searchField.setText (search.getSearchText(), false);
    // Repaints from 5 px left of the number field to 400 px past the search field's width, over
    // the full height, to cover the match rows and category column.
    repaint (keynum.getX() - 5, 0, searchField.getWidth() + 400, getHeight());
}

void ContainerClass::selectProgramNumber (int n)
{
    // Numbers outside the program range are ignored. An empty number field parses as 0.
    if (n < 0 || n >= numPrograms)
        return;

    auto& device = owner->deviceModel;
    const auto group = n / ProgramRecord::programsPerGroup;
    const auto program = n % ProgramRecord::programsPerGroup;
    device.currentGroup = group;
    device.currentProgram = program;
    // The flat index is group × programsPerGroup + program, which equals n.
    device.selectProgram (group * ProgramRecord::programsPerGroup + program, true, true);
}

void ContainerClass::selectHighlighted()
{
    // The selection comes from the number field's text, which showSearchState keeps on the
    // highlighted match.
    selectProgramNumber (keynum.getText().getIntValue());
}

bool ContainerClass::keyPressed (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    const auto mods = key.getModifiers();

    if (code == juce::KeyPress::escapeKey)
    {
        sendChangeMessage();
        return true;
    }

    if (code == juce::KeyPress::returnKey)
    {
        // Return with an empty search does nothing, but the key is still consumed.
        if (searchField.getText().isNotEmpty())
        {
            selectHighlighted();
            sendChangeMessage();
        }

        return true;
    }

    // Tab and Left are consumed without effect.
    if (code == juce::KeyPress::tabKey || code == juce::KeyPress::leftKey)
        return true;

    if (code == juce::KeyPress::deleteKey || code == juce::KeyPress::backspaceKey)
    {
        runNameSearch (search.getSearchText().dropLastCharacters (1));
        return true;
    }

    // Insert is left to other handlers.
    if (code == juce::KeyPress::insertKey)
        return false;

    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        moveSelection (code == juce::KeyPress::upKey ? -1 : 1);
        return true;
    }

    if (code == juce::KeyPress::rightKey)
    {
        if (searchField.getText().isNotEmpty())
            selectHighlighted();

        return true;
    }

    auto& device = owner->deviceModel;

    // Shift plays the instrument from the letter keys; other shifted keys play nothing.
    if (mods.isShiftDown() && device.getPreferenceByte (PreferencesLayout::computerKeysEnabled) == 1)
    {
        const auto letter = FinderKeys::letterOf (key);
        // Returns false when the key has no letter or the device does not handle it, so the key
        // goes on to other handlers.
        return letter != 0 && device.handleComputerKey ((int) letter);
    }

    // Keys without Alt are not consumed.
    if (! mods.isAltDown())
        return false;

    // With Shift also down, the key's shifted character is added. An unmapped key adds an empty
    // string, so the search runs again unchanged.
    runNameSearch (search.getSearchText() + FinderKeys::keyCharacter (mods.isShiftDown(), key));
    return true;
}

bool ContainerClass::keyStateChanged (bool)
{
    // Any change in key state releases the held computer keys; the device's answer decides whether
    // the change counts as handled.
    return owner->deviceModel.releaseComputerKeys();
}

void ContainerClass::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void ContainerClass::mouseDoubleClick (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void ContainerClass::resized()
{
    // The search field's 320 px width is centred on the finder. The number field starts at the
    // same x, and the fields together reach 60 px further right: at width 800, a = 240 and the
    // search field spans 300-620.
    const auto a = (getWidth() - 320) / 2;
    const auto b = (getHeight() - 32) / 2;
    keynum.setBounds (a, b, 50, 32);
    searchField.setBounds (a + 60, b, 320, 32);

    // Too narrow for the category column beside the field: the field ends where the column starts.
    if (! categoryBesideNames())
        searchField.setBounds (searchField.getBounds().withRight (categoryColumn().getX() - categoryGap));
}

int ContainerClass::categoryOfProgram (int index) const
{
    const auto* group = owner->deviceModel.getGroup (index / ProgramRecord::programsPerGroup);
    // A missing group gives category 0.
    return group != nullptr ? ProgramDisplayName::categoryOf (group->getProgram (index % ProgramRecord::programsPerGroup)) : 0;
}
