/*
 * Runs the asynchronous open and save dialogs and reads program files. chooseFile sets the title
 * and patterns, then launch shows either runDialog or a juce::FileChooser. Each answer is queued
 * and handled on the next async update, where dialogClosed records chosenPath. For a save,
 * saveTargetChosen adds the extension and may ask before replacing. openAndRead and saveFile wrap
 * this path around readProgramDumps or readSingleProgram, and around writeFile; lastProblem
 * records how each read or write ended.
 */
#include "librarian/files/FileMan.h"
#include "librarian/files/FileDialogKind.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "librarian/files/SaveFileName.h"
#include "librarian/files/SingleProgramFileFormat.h"

#include <utility>

FileMan::FileMan() = default;

FileMan::~FileMan()
{
    // Cancels any queued pass, so no answer is handled while this object is being destroyed.
    cancelPendingUpdate();
    question.deleteAndZero();
}

void FileMan::closesWithThis (juce::Component* questionWindow)
{
    question.deleteAndZero();
    question = questionWindow;
}

static juce::File fileAt (const juce::String& path)
{
    // Only an absolute path names a file; any other path gives an empty File, which the callers
    // treat as no file.
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

void FileMan::setupDialog (int kind)
{
    // Cleared first, so an unknown kind leaves no patterns; title keeps its previous value.
    wildcards.clear();

    if (auto* row = FileDialogKind::find (kind))
    {
        wildcards = FileDialogKind::patterns (kind);
        title = row->title;
    }
}

bool FileMan::chooseFile (int mode, int kind, const juce::String& defaultName, Chosen onChosen)
{
    if (mode != openMode && mode != saveMode)
        return false;

    setupDialog (kind);
    juce::File start;

    // Only a save gets a starting file: the proposed name with the kind's extension, in the user's
    // documents folder. An open passes an empty File.
    if (mode == saveMode)
        start = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                    .getChildFile (SaveFileName::proposedFileName (defaultName, FileDialogKind::saveExtension (kind)));

    launch (mode, start, std::move (onChosen), kind);
    return true;
}

void FileMan::launch (int mode, const juce::File& start, Chosen onChosen, int kind)
{
    // The answer is acted on after the dialog's own callback has returned, so
    // the action may drop this FileMan and its chooser. An answer that comes
    // after this FileMan has gone does nothing.
    juce::WeakReference<FileMan> self (this);
    auto answer = [self, mode, kind, onChosen] (const juce::File& result)
    {
        if (auto* fileMan = self.get())
        {
            // Queued rather than handled here, so several answers that arrive before the next pass
            // are handled in order.
            fileMan->answers.push_back ({ mode, kind, result, onChosen });
            fileMan->triggerAsyncUpdate();
        }
    };

    // When runDialog is set it replaces the platform dialog, and no chooser is created.
    if (runDialog != nullptr)
    {
        runDialog (title, start, mode, answer);
        return;
    }

    using Flags = juce::FileBrowserComponent::FileChooserFlags;
    const auto chooserFlags = mode == saveMode ? Flags::saveMode | Flags::canSelectFiles | Flags::warnAboutOverwriting
                                        : Flags::openMode | Flags::canSelectFiles;

    // Kept in chooser so it stays alive until dialogClosed resets it. The final true asks for the
    // platform's native dialog.
    chooser = std::make_unique<juce::FileChooser> (title, start, FileDialogKind::filterText (wildcards), true);
    chooser->launchAsync (chooserFlags, [answer] (const juce::FileChooser& closed) { answer (closed.getResult()); });
}

// An action may drop this FileMan: the answers after it are then dropped too.
void FileMan::handleAsyncUpdate()
{
    juce::WeakReference<FileMan> self (this);

    // std::exchange moves the queue out first, so answers queued by an action wait for the next
    // pass instead of changing this loop.
    for (auto& answer : std::exchange (answers, {}))
    {
        if (self == nullptr)
            return;

        dialogClosed (answer.mode, answer.kind, answer.result, answer.onChosen);
    }
}

void FileMan::dialogClosed (int mode, int kind, const juce::File& result, Chosen onChosen)
{
    // The chooser is released on every answer, a cancel included.
    chooser.reset();

    // A cancelled dialog arrives as an empty path.
    if (result.getFullPathName().isEmpty())
    {
        onChosen ({});
        return;
    }

    chosenPath = result.getFullPathName();

    if (mode != saveMode)
    {
        onChosen (result);
        return;
    }

    saveTargetChosen (result, kind, std::move (onChosen));
}

void FileMan::saveTargetChosen (const juce::File& typed, int kind, Chosen onChosen)
{
    chosenPath = SaveFileName::withSaveExtension (typed.getFullPathName(), FileDialogKind::saveExtension (kind));
    const auto target = fileAt (chosenPath);

    // Proceeds at once when adding the extension left the name unchanged, so the dialog's own
    // overwrite check applied, or when no file has the extended name.
    if (target == typed || ! target.exists())
    {
        onChosen (target);
        return;
    }

    // The platform warned about the typed name, not about the name with the extension.
    if (target.isDirectory() || askBeforeReplacing == nullptr)
    {
        // A folder is never replaced, and without askBeforeReplacing an existing file is refused:
        // in both cases onChosen gets an empty File.
        onChosen ({});
        return;
    }

    // The answer may come after the owner of this FileMan has gone.
    juce::WeakReference<FileMan> self (this);
    // target is captured by value, so the answer acts on the name the user was asked about.
    askBeforeReplacing (target, [self, target, onChosen] (bool replace)
    {
        if (self != nullptr)
            onChosen (replace ? target : juce::File());
    });
}

juce::MemoryBlock FileMan::readFile (const juce::String& path)
{
    dataBlock.reset();
    auto read = UserFileIO::readUserFile (fileAt (path));
    lastProblem = read.problem;
    return std::move (read.bytes);
}

bool FileMan::readProgramDumps (const juce::String& path)
{
    // A new, empty program replaces the earlier one before the read, so a failed read leaves an
    // empty loadedProgram rather than the previous file's data.
    loadedProgram = std::make_unique<DZR_Program>();
    loadedProgram->programData.clear();
    loadedProgram->dumpCount = 0;

    dataBlock = readFile (path);
    auto dumps = ProgramGroupFileFormat::findDumps (dataBlock);

    if (dumps.count == 0)
    {
        // A file that was read but holds no dumps reports nothingFound; a problem from the read
        // itself is kept.
        if (lastProblem == UserFileIO::Problem::none)
            lastProblem = UserFileIO::Problem::nothingFound;
        return false;
    }

    auto* bytes = static_cast<const juce::uint8*> (dumps.bytes.getData());
    loadedProgram->programData.assign (bytes, bytes + dumps.bytes.getSize());
    loadedProgram->dumpCount = dumps.count;
    // In the end dataBlock holds only the dumps that were found, back to back, not the whole file.
    dataBlock = std::move (dumps.bytes);
    return true;
}

bool FileMan::readSingleProgram (const juce::String& path)
{
    dataBlock = readFile (path);
    const auto message = SingleProgramFileFormat::firstMessage (dataBlock);
    loadedProgram = std::make_unique<DZR_Program>();

    if (message.isEmpty())
    {
        if (lastProblem == UserFileIO::Problem::none)
            lastProblem = UserFileIO::Problem::nothingFound;
        return false;
    }

    // Appends the message to messageBlock; openSingleProgramFile empties messageBlock before each
    // dialog.
    messageBlock.append (message.getData(), message.getSize());

    if (loadedProgram->loadFromData (message))
        return true;

    // A message that does not load as a program also counts as nothingFound, replacing the outcome
    // of the read.
    lastProblem = UserFileIO::Problem::nothingFound;
    return false;
}

void FileMan::openAndRead (int kind, std::function<bool (const juce::String&)> read, std::function<void (bool)> done)
{
    chooseFile (openMode, kind, {}, [read, done] (const juce::File& file)
    {
        // read runs only for a non-empty File, so a cancelled dialog gives done false.
        done (file != juce::File() && read (file.getFullPathName()));
    });
}

void FileMan::openProgramGroupFile (std::function<void (bool)> done)
{
    openAndRead (FileDialogKind::loadProgramGroup,
                 [this] (const juce::String& path) { return readProgramDumps (path); },
                 std::move (done));
}

void FileMan::openSingleProgramFile (std::function<void (bool)> done)
{
    messageBlock.reset();
    openAndRead (FileDialogKind::loadSingleProgram,
                 [this] (const juce::String& path) { return readSingleProgram (path); },
                 std::move (done));
}

bool FileMan::writeFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
    const auto written = UserFileIO::writeUserFile (file, bytes);
    lastProblem = written ? UserFileIO::Problem::none : UserFileIO::Problem::writeFailed;
    return written;
}

void FileMan::saveFile (int kind, const juce::String& defaultName,
                        std::function<juce::MemoryBlock()> makeBytes, std::function<void (bool)> done)
{
    chooseFile (saveMode, kind, defaultName, [this, makeBytes, done] (const juce::File& file)
    {
        done (file != juce::File() && writeFile (file, makeBytes()));
    });
}
