/*
 * Fills the pending records from memory, from a bank, from a program group file or from a library
 * file, and writes the library to a file. File work goes through a new FileMan for each dialog;
 * its callbacks run later and report through lastProblem and done. Each import empties or replaces
 * the pending records before it reads, so a failed read leaves none pending.
 */
#include "librarian/store/StsFile.h"
#include "engine/programs/Bank_Program.h"
#include "librarian/files/FileDialogKind.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "librarian/files/UserFileIO.h"

void StsFile::importRecords (const juce::MemoryBlock& bytes, int start)
{
    // A negative start is taken as 0.
    store.importRecords (bytes.getData(), bytes.getSize(), (size_t) juce::jmax (0, start));
}

void StsFile::importBank (const Bank_Program& group, int count)
{
    // A count below 0 gives an empty block and the loop does not run; otherwise program k lands at
    // byte k * 128.
    juce::MemoryBlock joined ((size_t) juce::jmax (0, count) * RecordStore::recordSize);

    for (int k = 0; k < count; ++k)
        joined.copyFrom (group.getProgramBlock (k).getData(), k * RecordStore::recordSize, RecordStore::recordSize);

    importRecords (joined, 0);
}

FileMan& StsFile::newFileMan()
{
    // The previous one may still be running the callback that got here: drop it later.
    retiredFileMen.retire (fileMan);
    fileMan = std::make_unique<FileMan>();
    // The current runDialog and askBeforeReplacing are copied at creation, so later changes to
    // those members reach only the next FileMan.
    fileMan->runDialog = runDialog;
    fileMan->askBeforeReplacing = askBeforeReplacing;
    return *fileMan;
}

void StsFile::importProgramGroupFile (std::function<void (int)> done)
{
    store.clearPending();
    newFileMan().chooseFile (FileMan::openMode, FileDialogKind::loadProgramGroup, {},
                             [this, done] (const juce::File& file)
    {
        if (file != juce::File())
            importProgramGroupFrom (file);

        // Also called after a cancel, and then gives 0, because the pending records were emptied
        // first.
        done (store.pendingCount());
    });
}

std::optional<juce::MemoryBlock> StsFile::readForImport (const juce::File& file)
{
    store.clearPending();
    auto read = UserFileIO::readUserFile (file);
    // Set on every read, a successful one included, so a later failure reason never stays from an
    // earlier call.
    lastProblem = read.problem;

    if (! read.ok())
        return std::nullopt;

    return std::move (read.bytes);
}

bool StsFile::importProgramGroupFrom (const juce::File& file)
{
    const auto bytes = readForImport (file);

    if (! bytes.has_value())
        return false;

    const auto records = ProgramGroupFileFormat::records (ProgramGroupFileFormat::findDumps (*bytes));

    if (records.isEmpty())
    {
        // The file was read, but no records came out of it.
        lastProblem = UserFileIO::Problem::nothingFound;
        return false;
    }

    importRecords (records, 0);
    return true;
}

void StsFile::importLibraryFile (std::function<void (bool)> done)
{
    newFileMan().chooseFile (FileMan::openMode, FileDialogKind::loadLibrary, {},
                             [this, done] (const juce::File& file)
    {
        // Cleared inside the callback, so a cancelled dialog also leaves nothing pending; when a
        // file is chosen, readForImport clears again.
        store.clearPending();

        if (file == juce::File())
        {
            done (false);
            return;
        }

        importLibraryFileFrom (file);
        done (true);
    });
}

bool StsFile::importLibraryFileFrom (const juce::File& file)
{
    // The library dialog also lists program group files: those are read as such,
    // not cut into records from byte 13.
    if (file.hasFileExtension (".p5_b"))
        return importProgramGroupFrom (file);

    const auto bytes = readForImport (file);

    if (! bytes.has_value())
        return false;

    // Records are cut from byte tagSize on; a file with less than one whole record after that
    // point pends none and ends as tooShort.
    importRecords (*bytes, LibraryFileFormat::tagSize);

    if (store.pendingCount() > 0)
        return true;

    lastProblem = UserFileIO::Problem::tooShort;
    return false;
}

juce::MemoryBlock StsFile::buildLibraryImage() const
{
    return LibraryFileFormat::image (store.bytes().data(), store.bytes().size());
}

bool StsFile::writeLibraryFile (const juce::File& file)
{
    // An empty library writes nothing and leaves lastProblem as it was.
    if (store.isEmpty())
        return false;

    if (! fitsLibraryFile (store.bytes().size()))
    {
        lastProblem = UserFileIO::Problem::tooLargeToSave;
        return false;
    }

    lastProblem = UserFileIO::tryWriteUserFile (file, buildLibraryImage());
    return lastProblem == UserFileIO::Problem::none;
}

void StsFile::saveLibraryAs (std::function<void (bool)> done)
{
    newFileMan().chooseFile (FileMan::saveMode, FileDialogKind::saveLibrary, FileDialogKind::untitledName,
                             [this, done] (const juce::File& file)
    {
        // Reset first, so a cancel or an empty library reports no problem; the && skips the write
        // when nothing was chosen.
        lastProblem = UserFileIO::Problem::none;
        done (file != juce::File() && writeLibraryFile (file));
    });
}
