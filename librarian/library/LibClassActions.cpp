/*
 * Adds the current program to the library, renames and deletes records, applies the selected
 * record to the processor and saves the library. Each ask method opens a question and then stores
 * the record it names in promptedRecord. The answer, given later through textMsgOk, finds that
 * record by content with the store's indexOf, so a selection change while the box is open does not
 * redirect it. A record applied to the processor is first prefixed with the program state header.
 */
#include "librarian/library/LibClass.h"
#include "engine/processor/StateBlocks.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/ProgramRecord.h"
#include "librarian/library/LibraryPromptId.h"

namespace
{
// Byte 93; 0 for a program too short to hold it.
int categoryOf (const juce::MemoryBlock& program)
{
    // The category byte exists only when the block is longer than its offset; a block of exactly
    // categoryOffset bytes still gives 0.
    if (program.getSize() <= (size_t) ProgramRecord::categoryOffset)
        return 0;

    return (int) static_cast<const juce::uint8*> (program.getData())[ProgramRecord::categoryOffset];
}
}

// ---- adding the current program

void LibClass::askAddCurrent()
{
    const auto& group = *owner->deviceModel.programGroup;
    const auto current = group.getEditBufferBlock();
    const auto name = group.getEditBufferName();

    // Duplicates are found by the whole program's bytes, not by its name.
    if (list.libraryContains (current))
    {
        // The library's own record of it is selected, never some other row.
        selectHeldRecord (list.getStore().indexOf (current));
        showMessage (name + " " + " Program already exists in the library.", {}, "OK", {}, LibraryPromptId::message, 0);
        return;
    }

    // The prompt opens with the current name, a trailing space and the program's own category.
    showPrompt ("Program name:", name + " ", categoryOf (current), "OK", "CANCEL", LibraryPromptId::programName);
    // Set only after the box opens, because openPromptBox keeps the previous value with any
    // question this one covers.
    promptedRecord = current;
}

// The program the prompt was opened for, whatever is current by the answer.
void LibClass::addCurrentProgram (juce::String name, int category)
{
    auto program = promptedRecord;
    // Truncates or zero-pads the copy to exactly one record, so the category byte written next
    // always exists.
    program.setSize (ProgramRecord::size, true);
    program[ProgramRecord::categoryOffset] = (char) category;

    if (name.isEmpty())
        name = "Untitled";

    list.addProgram (name, program);
    updateButtons();
}

// ---- renaming and deleting

void LibClass::askRename()
{
    // Needs a selected row; without one no question is asked.
    if (list.getRowCount() < 1 || ! list.hasValidSelection())
        return;

    const auto record = list.getSelectedRecord();
    const auto name = list.getRecordName (record);
    showPrompt ("Rename " + name + " " + ":", name, list.getStore().category (record),
                "OK", "CANCEL", LibraryPromptId::renameRecord);
    // Held by content so the answer renames this record even if the selection moves before OK.
    promptedRecord = list.getLibraryRecord (record);
}

void LibClass::renameSelected()
{
    const auto text = prompt != nullptr ? prompt->getNameText() : juce::String();

    // The record the prompt named, wherever the selection went since.
    const auto record = list.getStore().indexOf (promptedRecord);

    if (text.isNotEmpty() && record >= 0)
    {
        list.changeRecord (record, text, prompt->getCategory());
        // The category may have changed, so the stored filter is applied again to show or hide the
        // row.
        refreshFilter();
        list.repaint();
    }

    updateButtons();
}

void LibClass::askDelete()
{
    if (list.getRowCount() < 1 || ! list.hasValidSelection())
        return;

    const auto record = list.getSelectedRecord();
    showMessage ("Delete " + list.getRecordName (record) + " " + " ?", "OK", {}, "CANCEL",
                 LibraryPromptId::deleteRecord, 0);
    // Kept for textMsgOk, which deletes the record found by these bytes rather than the selected
    // row.
    promptedRecord = list.getLibraryRecord (record);
    updateButtons();
}

// ---- applying and saving

void LibClass::applySelectedProgram()
{
    if (list.getRowCount() < 1 || ! list.hasValidSelection())
        return;

    // The state handed to the processor is the header followed by exactly ProgramRecord::size
    // bytes of the selected record.
    juce::MemoryBlock state (StateBlocks::programStateHeader(), (size_t) StateBlocks::programHeaderSize);
    state.append (list.getStore().record (list.getSelectedRecord()), (size_t) ProgramRecord::size);
    owner->setCurrentProgramStateInformation (state.getData(), (int) state.getSize());
    updateButtons();
}

void LibClass::saveLibrary (std::function<void (bool)> done)
{
    // If the page is deleted while the dialog is open, the result is dropped and done is never
    // called.
    juce::Component::SafePointer<LibClass> safe (this);
    list.saveLibraryAs ([safe, done] (bool saved)
    {
        if (safe == nullptr)
            return;

        // A failed write is told through the prompt box before done runs.
        safe->tellIfWriteFailed (saved);
        safe->updateButtons();
        done (saved);
    });
}
