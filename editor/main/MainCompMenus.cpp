/*
 * Builds and answers the toolbar's file, edit, send, section and model menus and the category
 * menu. Each show method gathers what its menu needs, builds the menu through EditorMenus and
 * hands it to OwnedMenu::show with the toolbar button it hangs from and a callback. The callback
 * passes the values captured at opening on to a matching Chosen method. The program-naming menus
 * capture a NamedPrograms taken from deviceModel. Chosen items change the edit buffer or a stored
 * group and then post a state code, so other views refresh through the state-code drain rather
 * than here.
 */
#include "editor/main/MainComp.h"

#include "controls/buttons/StsBut.h"
#include "controls/menus/CategoryMenu.h"
#include "editor/banks/BankComp.h"
#include "editor/editbar/LCD_Comp.h"
#include "editor/frontpanel/EditorPanel.h"
#include "editor/menus/CategoryMenuPurpose.h"
#include "editor/menus/EditorFileSteps.h"
#include "editor/menus/EditorMenuBuilders.h"
#include "editor/menus/EditorMenuTables.h"
#include "editor/menus/NamedPrograms.h"
#include "editor/menus/OwnedMenu.h"
#include "editor/toolbar/AppBar.h"
#include "editor/toolbar/EditorCommand.h"
#include "editor/transfer/WriteSnd.h"
#include "controls/grid/StsGrid.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/SysExPacking.h"

// The toolbar's menus and the category menu. A menu that names a program
// acts on the program it named when it opened.

static StsBut* toolbarButton (AppBar& bar, int id)
{
    // Returns the first command button whose id matches, or nullptr when none does; the result is
    // passed on as the menu's anchor.
    for (auto* button : bar.getCommandButtons())
        if (button->getId() == id)
            return button;

    return nullptr;
}

//==============================================================================
void MainComp::showMainMenu()
{
    // named is captured by value in the callback, so mainMenuChosen receives the same
    // NamedPrograms the menu was built from.
    const auto named = NamedPrograms::takeFrom (deviceModel);
    OwnedMenu::show (*this, buildMainMenu (named), toolbarButton (*appBar, EditorCommand::file),
                     [this, named] (int id) { mainMenuChosen (id, named); });
}

juce::PopupMenu MainComp::buildMainMenu (const NamedPrograms& named)
{
    return EditorMenus::mainMenu (named.currentName());
}

void MainComp::mainMenuChosen (int id, const NamedPrograms& named)
{
    switch (id)
    {
        case MainMenuId::loadSingleProgram:
            // The result arrives later through this callback; a false read flag or an empty
            // optional from loadedProgram leaves the edit buffer untouched and posts nothing.
            fileMan.openSingleProgramFile ([this] (bool read)
            {
                const auto program = EditorFileSteps::loadedProgram (fileMan);

                if (! read || ! program.has_value())
                    return;

                deviceModel.programGroup->setEditBuffer (*program);
                // The panels pick up the new buffer from this state code, not from a direct
                // refresh here.
                deviceModel.postStateCode (StateCode::EditBufferChanged);
            });
            break;

        case MainMenuId::saveEditBuffer:
            // The captured program is packed by SysExPacking::packSysEx7 and saved under the
            // captured name.
            EditorFileSteps::saveProgramDump (fileMan, SysExPacking::packSysEx7 (named.current), named.currentName());
            break;

        case MainMenuId::about:
            toggleAbout();
            break;

        default:
            break;
    }
}

//==============================================================================
void MainComp::showEditMenu()
{
    const auto named = NamedPrograms::takeFrom (deviceModel);
    OwnedMenu::show (*this, buildEditMenu (named), toolbarButton (*appBar, EditorCommand::edit),
                     [this, named] (int id) { editMenuChosen (id, named); });
}

juce::PopupMenu MainComp::buildEditMenu (const NamedPrograms& named)
{
    return EditorMenus::editMenu (named.currentName(), clipboardName());
}

void MainComp::editMenuChosen (int id, const NamedPrograms& named)
{
    switch (id)
    {
        // The program copied is the one captured when the menu opened.
        case EditMenuId::copyProgram:         copyToClipboard (named.current); reapplyEditBuffer(); break;
        // The banks program menu passes 1 and a real slot; this edit-menu paste passes 0 with zero
        // group and program.
        case EditMenuId::paste:               pasteProgram (0, 0, 0); break;
        case EditMenuId::selectProgramByName: openProgramFinder(); break;
        default:                              break;
    }
}

//==============================================================================
void MainComp::showSendMenu()
{
    const auto named = NamedPrograms::takeFrom (deviceModel);
    OwnedMenu::show (*this, buildSendMenu (named), toolbarButton (*appBar, EditorCommand::send),
                     [this, named] (int id) { sendMenuChosen (id, named); });
}

juce::PopupMenu MainComp::buildSendMenu (const NamedPrograms& named)
{
    // The host program's name is read from the program group at build time, using the hostProgram
    // index held in named.
    return EditorMenus::sendMenu (named.currentName(), deviceModel.programGroup->getProgramName (named.hostProgram));
}

// The item's program becomes the edit buffer again and goes to the instrument.
void MainComp::sendMenuChosen (int id, const NamedPrograms& named)
{
    auto& group = *deviceModel.programGroup;

    // Only the two send items act; any other id returns before anything is posted or sent.
    if (id == SendMenuId::currentPreset)
        group.setEditBuffer (named.current);
    else if (id == SendMenuId::hostProgram)
        group.setEditBuffer (group.getProgram (named.hostProgram));
    else
        return;

    deviceModel.postStateCode (StateCode::EditBufferChanged);
    // The buffer is set first so that sendCurrentProgram sends the chosen program.
    sendCurrentProgram();
}

//==============================================================================
void MainComp::showSectionMenu()
{
    // The chosen id goes straight to scrollToSection as the section to show.
    OwnedMenu::show (*this, buildSectionMenu(), toolbarButton (*appBar, EditorCommand::param),
                     [this] (int id) { editorPanel->scrollToSection (id); });
}

juce::PopupMenu MainComp::buildSectionMenu()
{
    return EditorMenus::sectionMenu();
}

//==============================================================================
void MainComp::showModelMenu()
{
    OwnedMenu::show (*this, buildModelMenu(), toolbarButton (*appBar, EditorCommand::model),
                     [this] (int id) { modelMenuChosen (id); });
}

juce::PopupMenu MainComp::buildModelMenu()
{
    return EditorMenus::modelMenu();
}

void MainComp::modelMenuChosen (int id)
{
    // Only the two model items store a preference: the first stores 0, the second 1; the bar is
    // then repainted to show the change.
    if (id != ModelMenuId::dorizar5 && id != ModelMenuId::dorizar10)
        return;

    deviceModel.setPreferenceInt (PreferencesLayout::panelModel, id == ModelMenuId::dorizar5 ? 0 : 1);
    appBar->repaint();
}

//==============================================================================
void MainComp::showCategoryMenu (int purpose, int group, int program)
{
    // No toolbar button anchors this menu; purpose, group and program are captured so that the
    // choice reaches the slot or dialog that asked for it.
    OwnedMenu::show (*this, buildCategoryMenu(), nullptr,
                     [this, purpose, group, program] (int id) { categoryMenuChosen (id, purpose, group, program); });
}

juce::PopupMenu MainComp::buildCategoryMenu()
{
    return ::buildCategoryMenu();
}

void MainComp::categoryMenuChosen (int id, int purpose, int group, int program)
{
    constexpr int numMenuCategories = 26;
    // Menu ids start at 1: id 1 is category 0 and id 26 is category 25, while id 0 gives -1 and id
    // 27 gives 26, both outside the range and ignored.
    const int category = id - 1;

    if (! juce::isPositiveAndBelow (category, numMenuCategories))
        return;

    if (purpose == CategoryMenuPurpose::storedProgram)
        return setStoredCategory (group, program, category);

    // The dialog may have closed while the menu was up, so both the open flag and the pointer are
    // checked; a purpose that matches neither case does nothing.
    if (purpose == CategoryMenuPurpose::writeDialog && writeDialogOpen && writeDialog != nullptr)
        writeDialog->getProgramDisplay().setCategory (category, categoryName (category));
}

// Every grid that lists the group shows the new category; a category list may lose the program.
void MainComp::setStoredCategory (int group, int program, int category)
{
    auto* target = deviceModel.getGroup (group);

    // A slot past the group's end has no category to change.
    const int slots = target != nullptr ? juce::jmin (ProgramRecord::programsPerGroup, target->getNumPrograms()) : 0;

    // Example: a group holding 30 programs gives 30 slots, so program 30 is rejected; a missing
    // group gives 0 slots and rejects every program.
    if (! juce::isPositiveAndBelow (program, slots))
        return;

    // The category is written into a copy of the slot's raw block at categoryOffset and the block
    // is stored back; the one-byte cast cannot overflow because category is below 26.
    auto record = target->getProgramBlock (program);
    static_cast<juce::uint8*> (record.getData())[ProgramRecord::categoryOffset] = (juce::uint8) category;
    target->setProgramBlock (program, record);

    // Only the open banks grid is repainted directly; other views follow from GroupDataChanged.
    if (banksOpen)
        banksPanel->getGrid().repaint();

    deviceModel.postStateCode (StateCode::GroupDataChanged);
}

