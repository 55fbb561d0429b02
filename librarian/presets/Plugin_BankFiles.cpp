/*
 * Loads and saves the page's preset and preset-bank files. Each file dialog gets a fresh FileMan
 * from newFileMan, which carries runDialog and sends FileMan's replace question to the page's
 * prompt box. openFile and saveFile run the chooser and pass the chosen file to a plain action; an
 * empty juce::File ends the dialog with nothing done. Loads go through loadStateFile (read, size
 * check, own-format check, then a restore callback followed by a PresetBankChanges call). Saves
 * build an image and write it. Every problem is told in the prompt box through tellProblem or
 * showMessage.
 */
#include "librarian/presets/Plugin_Bank.h"
#include "engine/processor/StateBlocks.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/files/FileDialogKind.h"
#include "librarian/files/PresetFileFormat.h"
#include "librarian/presets/PresetBankChanges.h"

using Problem = UserFileIO::Problem;

FileMan& Plugin_Bank::newFileMan()
{
    // Assigning the unique_ptr destroys the previous FileMan, so the page keeps only the one for
    // the latest dialog.
    fileMan = std::make_unique<FileMan>();
    fileMan->runDialog = runDialog;
    // The replace question goes to the page's prompt box; its answer is held in pendingReplace
    // until OK or CANCEL is pressed.
    fileMan->askBeforeReplacing = [this] (const juce::File& file, std::function<void (bool)> answer)
    {
        askBeforeReplacing (file, std::move (answer));
    };
    return *fileMan;
}

bool Plugin_Bank::tellProblem (Problem problem)
{
    // The result is true only for Problem::none, so callers can return it directly once any
    // problem has been shown.
    if (problem != Problem::none)
        showMessage (UserFileIO::problemText (problem));

    return problem == Problem::none;
}

// ---- loading

void Plugin_Bank::openFile (int kind, std::function<bool (const juce::File&)> load)
{
    newFileMan().chooseFile (FileMan::openMode, kind, {}, [this, load] (const juce::File& file)
    {
        if (file == juce::File())
            return;   // cancelled

        // The action's bool is not used here because it has already told its own problem; the list
        // and buttons are refreshed either way.
        load (file);
        list->repaint();
        updateButtons();
    });
}

// Into the slot that is the current program now, whatever is current when the file is chosen.
void Plugin_Bank::loadPresetFile()
{
    // The slot is captured before the dialog opens, so the preset goes into that slot even if the
    // host changes program meanwhile.
    const auto slot = currentSlot();
    openFile (FileDialogKind::loadPreset, [this, slot] (const juce::File& f) { return loadPresetFrom (f, slot); });
}

void Plugin_Bank::loadPresetBankFile()
{
    openFile (FileDialogKind::loadPresetBank, [this] (const juce::File& f) { return loadPresetBankFrom (f); });
}

// The whole file, refused (and told) when it cannot be read or is shorter than its format.
static UserFileIO::ReadResult readAtLeast (const juce::File& file, int minimumSize)
{
    auto read = UserFileIO::readUserFile (file);

    // The size is checked only after a successful read, so a failed read keeps its own problem. A
    // readable file shorter than minimumSize becomes tooShort.
    if (read.ok() && read.bytes.getSize() < (size_t) minimumSize)
        read.problem = Problem::tooShort;

    return read;
}

// Only this plug-in's own files of the kind are taken; nothing of any other is.
bool Plugin_Bank::loadStateFile (const juce::File& file, PresetFileFormat::FileKind kind,
                                 std::function<void (const void*, int)> restore)
{
    // Bank files are measured against the bank minimum; every other kind is measured against the
    // preset minimum.
    const auto minimumSize = kind == PresetFileFormat::FileKind::presetBank ? PresetFileFormat::minimumBankFileSize()
                                                                            : PresetFileFormat::minimumPresetFileSize();
    const auto read = readAtLeast (file, minimumSize);

    if (! tellProblem (read.problem))
        return false;

    // This runs after the size check, so isOwnFile always sees at least minimumSize bytes.
    if (! PresetFileFormat::isOwnFile (read.bytes, kind))
    {
        showMessage (PresetFileFormat::notOwnFileText (kind));
        return false;
    }

    // restore gets the whole file, header included; each restore callback decides how much of it
    // to use.
    restore (read.bytes.getData(), (int) read.bytes.getSize());
    list->repaint();
    return true;
}

bool Plugin_Bank::loadPresetFrom (const juce::File& file, int slot)
{
    return loadStateFile (file, PresetFileFormat::FileKind::preset, [this, slot] (const void* data, int size)
    {
        // For the current slot the whole file goes through the processor's state restore, which
        // also updates the working copy.
        if (slot == currentSlot())
            return processor->setCurrentProgramStateInformation (data, size);

        const auto program = static_cast<const char*> (data) + StateBlocks::programHeaderSize;
        // For another slot only the program record that follows the header is stored. The working
        // copy is untouched, so namesChanged is enough here instead of programsReplaced.
        processor->deviceModel.programGroup->setProgramBlock (slot, juce::MemoryBlock (program, (size_t) ProgramRecord::size));
        PresetBankChanges::namesChanged (*processor);
    });
}

// A preset bank brings the 40 programs; the current program's index stays and
// its working copy follows the new program in its slot.
bool Plugin_Bank::loadPresetBankFrom (const juce::File& file)
{
    return loadStateFile (file, PresetFileFormat::FileKind::presetBank, [this] (const void* data, int size)
    {
        processor->restorePresetBankPrograms (data, size);
        // The range 0..numHostPrograms covers every host slot, so the current program's working
        // copy is always reloaded from its new program.
        PresetBankChanges::programsReplaced (*processor, 0, VoxletAudioProcessor::numHostPrograms);
    });
}

// ---- saving

void Plugin_Bank::saveFile (int kind, const juce::String& defaultName, std::function<bool (const juce::File&)> save)
{
    newFileMan().chooseFile (FileMan::saveMode, kind, defaultName, [this, save] (const juce::File& file)
    {
        if (file == juce::File())
            return;   // cancelled, or replacing refused

        // The result is ignored because savePresetTo and savePresetBankTo tell their own problems.
        // The list is not repainted because saving changes no program.
        save (file);
        updateButtons();
    });
}

void Plugin_Bank::savePresetFile (int slot)
{
    // The slot's name is proposed as the default file name.
    saveFile (FileDialogKind::savePreset, slotName (slot),
              [this, slot] (const juce::File& f) { return savePresetTo (f, slot); });
}

void Plugin_Bank::savePresetBankFile()
{
    saveFile (FileDialogKind::savePresetBank, FileDialogKind::presetBankName,
              [this] (const juce::File& f) { return savePresetBankTo (f); });
}

// The current program's working copy, stored into its slot as the host's
// state does; any other slot's program as stored.
juce::MemoryBlock Plugin_Bank::presetImageOf (int slot)
{
    // The current slot is saved from the processor's working copy, so unsaved edits go into the
    // file.
    if (slot == currentSlot())
        return PresetFileFormat::presetImage (*processor);

    // For any other slot the image is the program state header followed by the stored record. This
    // is the layout loadPresetFrom reads back by skipping programHeaderSize.
    juce::MemoryBlock image (StateBlocks::programStateHeader(), (size_t) StateBlocks::programHeaderSize);
    image.append (processor->deviceModel.programGroup->getProgramBlock (slot).getData(), (size_t) ProgramRecord::size);
    return image;
}

bool Plugin_Bank::savePresetTo (const juce::File& file, int slot)
{
    // A false result from writeUserFile is reported as writeFailed.
    const auto written = UserFileIO::writeUserFile (file, presetImageOf (slot));
    return tellProblem (written ? Problem::none : Problem::writeFailed);
}

bool Plugin_Bank::savePresetBankTo (const juce::File& file)
{
    const auto written = UserFileIO::writeUserFile (file, PresetFileFormat::bankImage (*processor));
    return tellProblem (written ? Problem::none : Problem::writeFailed);
}

// ---- replacing a file the platform's dialog did not warn about

void Plugin_Bank::askBeforeReplacing (const juce::File& file, std::function<void (bool)> answer)
{
    // The box is opened before pendingReplace is set, so that openPrompt's keptPrompts captures
    // the answer of any replace question it covers. replacePrompt is the id that textMsgOk,
    // textMsgNo and textMsgCancel check.
    openPrompt (false).setup ("Replace " + file.getFileName() + "?", {}, "CANCEL", "OK", {}, -1, replacePrompt, 0);
    pendingReplace = std::move (answer);
}

void Plugin_Bank::answerReplace (bool replace)
{
    // The answer is moved out and cleared before it is called. If the answer opens a new replace
    // question, that question's pendingReplace is not wiped, and a second call finds nothing to
    // answer.
    auto answer = std::move (pendingReplace);
    pendingReplace = nullptr;

    if (answer != nullptr)
        answer (replace);
}
