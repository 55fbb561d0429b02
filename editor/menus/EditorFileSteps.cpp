/*
 * Saves one program or a whole group through the FileMan's save dialogs, and reads back what its
 * loads left in loadedProgram. Before any save, prepare installs the replace question the first
 * time. The bytes to write are made by a lambda handed to saveFile, and done is swapped for a
 * no-op when empty.
 */
#include "editor/menus/EditorFileSteps.h"
#include "engine/programs/Bank_Program.h"
#include "engine/programs/SysExPacking.h"
#include "librarian/files/FileDialogKind.h"
#include "librarian/files/FileMan.h"
#include "librarian/files/ProgramGroupFileFormat.h"

namespace EditorFileSteps
{
static void prepare (FileMan& files)
{
    // A hook already in place is kept, so the lambda is installed only once per FileMan.
    if (files.askBeforeReplacing != nullptr)
        return;

    // The function lives in the FileMan it names.
    files.askBeforeReplacing = [&files] (const juce::File& file, std::function<void (bool)> answer)
    {
        askBeforeReplacing (files, file, std::move (answer));
    };
}

static Done orNothing (Done done)
{
    // Gives the FileMan a callable done even when the caller passed none.
    return done != nullptr ? done : [] (bool) {};
}

void saveProgramDump (FileMan& files, const juce::MemoryBlock& dump, const juce::String& name, Done done)
{
    prepare (files);
    // The dump is held by value in the lambda, and trailing spaces are trimmed from the proposed
    // name.
    files.saveFile (FileDialogKind::saveSingleProgram, name.trimEnd(),
                    [dump] { return dump; }, orNothing (std::move (done)));
}

void saveProgramGroup (FileMan& files, const Bank_Program& group, int groupIndex, Done done)
{
    prepare (files);
    // The groups live as long as the device model, which outlives the editor and its FileMan.
    const auto* source = &group;

    // Only a pointer and the index are captured, so the programs are read when the FileMan calls
    // the lambda, not at this call.
    files.saveFile (FileDialogKind::saveProgramGroup, group.getName(), [source, groupIndex]
    {
        std::vector<ByteArray> programs;

        // One entry per slot, in slot order.
        for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
            programs.push_back (source->getProgram (slot));

        return ProgramGroupFileFormat::image (programs, groupIndex);
    }, orNothing (std::move (done)));
}

std::optional<ByteArray> loadedProgram (const FileMan& files)
{
    // Nothing unless the load read exactly one program record's worth of bytes.
    if (files.loadedProgram == nullptr || files.loadedProgram->programData.size() != (size_t) ProgramRecord::size)
        return std::nullopt;

    return files.loadedProgram->programData;
}

juce::MemoryBlock loadedGroupDumps (const FileMan& files)
{
    if (files.loadedProgram == nullptr)
        return {};

    const auto& dumps = files.loadedProgram->programData;
    // Only whole dumps count; a partial dump at the end is dropped.
    const auto whole = dumps.size() / (size_t) SysExPacking::programDumpSize;
    // Example: data holding 2.5 dumps with a dumpCount of 5 gives min(2, 5, 40) = 2 dumps.
    const auto count = juce::jmin (whole, (size_t) files.loadedProgram->dumpCount,
                                   (size_t) ProgramRecord::programsPerGroup);

    // The dumps are copied from the start of the data, back to back.
    return juce::MemoryBlock (dumps.data(), count * (size_t) SysExPacking::programDumpSize);
}

void askBeforeReplacing (FileMan& files, const juce::File& file, std::function<void (bool)> answer)
{
    auto* question = juce::LookAndFeel::getDefaultLookAndFeel()
                         .createAlertWindow ("Replace File", "\"" + file.getFileName() + "\" already exists. Replace it?",
                                             "Replace", "Cancel", {}, juce::MessageBoxIconType::WarningIcon, 2, nullptr);

    // "Replace" gives 1, "Cancel" (and a question closed with the FileMan) 0.
    files.closesWithThis (question);
    // The alert is deleted when dismissed, and answer sees true only for result 1.
    question->enterModalState (true, juce::ModalCallbackFunction::create ([answer] (int result) { answer (result == 1); }),
                               true);
}
}
