/*
 * Runs the LOAD menu and the imports it starts. The menu is built afresh on every showing, and its
 * choice reaches loadMenuChosen: ids in the group range import that device group, and the others
 * import a library file, a program group file or the preset bank. Each import leaves records
 * pending in the list, and finishImport then either commits them into an empty library or asks
 * whether to append.
 */
#include "librarian/library/LibClass.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/library/LibraryLoadMenu.h"
#include "librarian/library/LibraryPromptId.h"

void LibClass::fillLoadMenu (ParDes& items) const
{
    LibraryLoadMenu::fill (items, owner->deviceModel);
}

void LibClass::showLoadMenu()
{
    // A new menu replaces any earlier one and is kept as a member so that it outlives this call
    // while it is shown.
    loadMenu = std::make_unique<ParDes>();
    fillLoadMenu (*loadMenu);

    juce::Component::SafePointer<LibClass> safe (this);
    loadMenu->showMenu (buttons[loadButton], [safe] (int id)
    {
        // An id of 0 means the menu was dismissed, and the page may have gone by the time it
        // answers.
        if (safe != nullptr && id > 0)
            safe->loadMenuChosen (id);
    });
}

void LibClass::loadMenuChosen (int id)
{
    // Ids firstGroup to firstGroup + 9 match the ten group items fill adds. A group the device
    // model does not return imports nothing.
    if (id >= LibraryLoadMenu::firstGroup && id < LibraryLoadMenu::firstGroup + 10)
    {
        if (auto* group = owner->deviceModel.getGroup (id - LibraryLoadMenu::firstGroup))
        {
            list.importBank (*group, 40);
            finishImport();
        }
    }
    else if (id == LibraryLoadMenu::libraryFile)
    {
        importLibraryFile();
    }
    else if (id == LibraryLoadMenu::programGroupFile)
    {
        // A cancelled dialog leaves no problem behind; a file that gave nothing is told.
        list.lastProblem = UserFileIO::Problem::none;
        juce::Component::SafePointer<LibClass> safe (this);

        list.importProgramGroupFile ([safe] (int pending)
        {
            if (safe == nullptr)
                return;

            // Pending records go on to finishImport. With none, only a recorded problem is told,
            // so a cancelled dialog stays silent.
            if (pending > 0)
                safe->finishImport();
            else if (safe->list.lastProblem != UserFileIO::Problem::none)
                safe->tellProblem (safe->list.lastProblem);

            safe->updateButtons();
        });
    }
    else if (id == LibraryLoadMenu::presetBank)
    {
        importPresetBank();
    }

    // Runs at once; asynchronous imports update the buttons again in their callbacks.
    updateButtons();
}

void LibClass::importLibraryFile()
{
    juce::Component::SafePointer<LibClass> safe (this);
    list.importLibraryFile ([safe] (bool chosen)
    {
        if (safe == nullptr)
            return;

        // A file that gave nothing is told, and nothing is asked.
        if (chosen && safe->list.getPendingCount() == 0 && safe->list.lastProblem != UserFileIO::Problem::none)
            safe->tellProblem (safe->list.lastProblem);
        else if (chosen)
            safe->finishImport();

        safe->updateButtons();
    });
}

void LibClass::importPresetBank()
{
    list.importBank (*owner->deviceModel.programGroup, 40);
    finishImport();
}

void LibClass::finishImport()
{
    // A library with records asks "Append Programs?". NO on that leads to a question about saving
    // before the pending records replace the library.
    if (list.getRecordCount() > 0)
    {
        showMessage ("Append Programs?", "YES", "NO", "CANCEL",
                     LibraryPromptId::appendOrReplace, LibraryPromptId::appendType);
        return;
    }

    // An empty library takes the pending records without asking.
    list.commitPending (false);
    updateButtons();
}
