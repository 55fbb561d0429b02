/*
 * Handles the banks panel: row events from its grid, the right-click program menu, and the group,
 * group-file and transfer menus that the panel opens. gridEvent first records the clicked slot as
 * deviceModel's current group and program, then opens the category menu, opens the program menu or
 * selects the program. Each menu captures its group, and its program where it has one, when shown.
 * Most Chosen methods and file callbacks look the group up again before acting. Changes to a
 * stored group refill the banks grid only while it is open, then post GroupDataChanged.
 */
#include "editor/main/MainComp.h"

#include "controls/grid/GridCode.h"
#include "controls/grid/StsGrid.h"
#include "editor/banks/BankComp.h"
#include "editor/menus/CategoryMenuPurpose.h"
#include "editor/menus/EditorFileSteps.h"
#include "editor/menus/EditorMenuBuilders.h"
#include "editor/menus/EditorMenuTables.h"
#include "editor/menus/OwnedMenu.h"
#include "engine/processor/VoxletAudioProcessor.h"

// The banks panel's menus and its grid's row events.

//==============================================================================
void MainComp::gridEvent (StsGrid* grid)
{
    // Events from any grid other than the banks panel's are ignored.
    if (grid == nullptr || grid != &banksPanel->getGrid())
        return;

    const int group = grid->getGroup();
    const int program = grid->getProgram();

    // Both the group and the slot index must be valid before the current group and program are
    // changed.
    if (deviceModel.getGroup (group) == nullptr || ! juce::isPositiveAndBelow (program, ProgramRecord::programsPerGroup))
        return;

    // The current slot is updated for every event kind, including a category click or a
    // right-click.
    deviceModel.currentGroup = group;
    deviceModel.currentProgram = program;

    switch (grid->getGridCode())
    {
        case GridCode::categoryClicked:
            showCategoryMenu (CategoryMenuPurpose::storedProgram, group, program);
            break;

        case GridCode::rowRightClicked:
            showProgramMenu (group, program);
            break;

        case GridCode::rowSelected:
            // With useLoadedData off, the program is selected on the instrument by a flat index,
            // group * programsPerGroup + program; for example, group 2, program 5 at 40 per group
            // gives 85.
            if (! deviceModel.useLoadedData)
            {
                deviceModel.selectProgram (group * ProgramRecord::programsPerGroup + program, true, true);
                break;
            }

            // With useLoadedData on, the stored program is copied into the edit buffer instead,
            // and selectProgram is not called.
            deviceModel.programGroup->setEditBuffer (deviceModel.getGroup (group)->getProgram (program));
            deviceModel.postStateCode (StateCode::EditBufferChanged);
            break;

        default:
            break;
    }
}

//==============================================================================
void MainComp::showProgramMenu (int group, int program)
{
    OwnedMenu::show (*this, buildProgramMenu (group, program), nullptr,
                     [this, group, program] (int id) { programMenuChosen (id, group, program); });
}

juce::PopupMenu MainComp::buildProgramMenu (int group, int program)
{
    auto* source = deviceModel.getGroup (group);
    // A missing group gives an empty slot name for the menu.
    const auto slotName = source != nullptr ? source->getProgramName (program) : juce::String();
    return EditorMenus::programMenu (slotName, clipboardName());
}

void MainComp::programMenuChosen (int id, int group, int program)
{
    auto* source = deviceModel.getGroup (group);

    // The slot was captured when the menu opened, so the group is looked up again here and the
    // index rechecked.
    if (source == nullptr || ! juce::isPositiveAndBelow (program, ProgramRecord::programsPerGroup))
        return;

    switch (id)
    {
        case ProgramMenuId::copyProgram:
            copyToClipboard (source->getProgram (program));
            break;

        case ProgramMenuId::paste:
            // A first argument of 1 with a real group and program pastes into this stored slot.
            pasteProgram (1, group, program);
            break;

        case ProgramMenuId::saveSlot:
            EditorFileSteps::saveProgramDump (fileMan, source->getProgramAsSysEx (program), source->getProgramName (program));
            break;

        case ProgramMenuId::loadIntoSlot:
            loadProgramFileInto (group, program);
            break;

        default:
            break;
    }
}

void MainComp::loadProgramFileInto (int group, int program)
{
    // The group is looked up only after the file has been read, so a group that is gone by then
    // stops the load.
    fileMan.openSingleProgramFile ([this, group, program] (bool read)
    {
        const auto loaded = EditorFileSteps::loadedProgram (fileMan);
        auto* target = deviceModel.getGroup (group);

        if (! read || ! loaded.has_value() || target == nullptr)
            return;

        target->setProgram (program, *loaded);
        refillBanksGrid();
        deviceModel.postStateCode (StateCode::GroupDataChanged);
        // EditBufferChanged is posted as well, so views of the edit buffer also refresh.
        deviceModel.postStateCode (StateCode::EditBufferChanged);
    });
}

//==============================================================================
// The menu acts on the group it names, also when the current group changes
// while it is up.
void MainComp::showGroupMenu()
{
    const int group = deviceModel.currentGroup;
    // The menu hangs from the banks panel's child button named PRESETS.
    OwnedMenu::show (*this, buildGroupMenu (group), OwnedMenu::childButton (banksPanel.get(), "PRESETS"),
                     [this, group] (int id) { groupMenuChosen (id, group); });
}

juce::PopupMenu MainComp::buildGroupMenu (int group)
{
    return EditorMenus::groupMenu (group);
}

void MainComp::groupMenuChosen (int id, int group)
{
    auto* target = deviceModel.getGroup (group);

    if (target == nullptr)
        return;

    // Initialising applies only to user groups, those below numUserGroups; factory items map by
    // offset, so firstFactoryGroup loads factory bank 0 and the next id loads bank 1. Any other id
    // returns without refilling or posting.
    if (id == GroupMenuId::initialiseUserGroup && group < ProgramRecord::numUserGroups)
        target->initialise (Bank_Program::basicMode);
    else if (id >= GroupMenuId::firstFactoryGroup && id <= GroupMenuId::lastFactoryGroup)
        target->loadFactoryBank (id - GroupMenuId::firstFactoryGroup);
    else
        return;

    refillBanksGrid();
    deviceModel.postStateCode (StateCode::GroupDataChanged);
}

//==============================================================================
void MainComp::showGroupFileMenu()
{
    OwnedMenu::show (*this, buildGroupFileMenu(), OwnedMenu::childButton (banksPanel.get(), "FILE"),
                     [this] (int id) { groupFileMenuChosen (id); });
}

juce::PopupMenu MainComp::buildGroupFileMenu()
{
    return EditorMenus::groupFileMenu();
}

void MainComp::groupFileMenuChosen (int id)
{
    // Load ids and save ids form two ranges, and the offset from each range's start is the group:
    // firstLoad + 2 loads into group 2, and firstSave + 2 saves group 2.
    if (id >= GroupFileMenuId::firstLoad && id <= GroupFileMenuId::lastLoad)
        return loadGroupFileInto (id - GroupFileMenuId::firstLoad);

    if (id < GroupFileMenuId::firstSave || id > GroupFileMenuId::lastSave)
        return;

    const int group = id - GroupFileMenuId::firstSave;

    // A save for a group that does not exist does nothing.
    if (auto* source = deviceModel.getGroup (group))
        EditorFileSteps::saveProgramGroup (fileMan, *source, group);
}

void MainComp::loadGroupFileInto (int group)
{
    fileMan.openProgramGroupFile ([this, group] (bool read)
    {
        auto dumps = EditorFileSteps::loadedGroupDumps (fileMan);
        auto* target = deviceModel.getGroup (group);

        // A failed read, an empty dump list or a missing group leaves the group as it was.
        if (! read || dumps.isEmpty() || target == nullptr)
            return;

        target->loadFromSysExDumps (dumps);
        refillBanksGrid();
        deviceModel.postStateCode (StateCode::GroupDataChanged);
    });
}

void MainComp::refillBanksGrid()
{
    // The grid is refilled only while the banks panel is open; toggleProgramBanks fills it afresh
    // each time the panel opens.
    if (! banksOpen)
        return;

    banksPanel->getGrid().refill();
}

//==============================================================================
// The transmit submenu names the group it sends: that group is sent.
void MainComp::showTransferMenu()
{
    const int group = deviceModel.currentGroup;
    OwnedMenu::show (*this, buildTransferMenu (group), OwnedMenu::childButton (banksPanel.get(), "MIDI"),
                     [this, group] (int id) { transferMenuChosen (id, group); });
}

juce::PopupMenu MainComp::buildTransferMenu (int sourceGroup)
{
    return EditorMenus::transferMenu (sourceGroup);
}

void MainComp::transferMenuChosen (int id, int sourceGroup)
{
    // A negative kind means the id is not a transfer item; the captured source group goes along to
    // startTransfer with the chosen kind and group.
    const auto choice = EditorMenus::transferChoice (id);

    if (choice.kind >= 0)
        startTransfer (choice.kind, choice.group, sourceGroup);
}
