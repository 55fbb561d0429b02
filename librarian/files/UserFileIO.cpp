/*
 * Gives every read, write and removal of a user file one Problem code. Reads check the path and
 * size before opening and cap the bytes taken. Writes and removals go through the atomic write
 * layer, and problemOf maps that layer's outcome to a Problem. problemText then gives each code
 * the message a page shows.
 */
#include "librarian/files/UserFileIO.h"
#include "engine/files/AtomicFileWrite.h"
#include "engine/files/RegularFile.h"

namespace UserFileIO
{
static Problem problemBeforeReading (const juce::File& file)
{
    // An empty path counts as missing before the file system is asked anything.
    if (file.getFullPathName().isEmpty() || ! file.exists())
        return Problem::missing;

    if (file.isDirectory())
        return Problem::isFolder;

    // A named pipe would block the reader, a device would never end.
    if (! isRegularFile (file))
        return Problem::notAFile;

    // The size is measured before the file is opened, so a file over 64 MiB is refused without a
    // byte read.
    if (file.getSize() > maxFileSize)
        return Problem::tooLarge;

    return Problem::none;
}

ReadResult readUserFile (const juce::File& file)
{
    ReadResult result;
    result.problem = problemBeforeReading (file);

    if (! result.ok())
        return result;

    juce::FileInputStream stream (file);

    if (! stream.openedOk())
    {
        result.problem = Problem::unreadable;
        return result;
    }

    // One byte past the cap, in case the file grew since it was measured.
    stream.readIntoMemoryBlock (result.bytes, (ssize_t) maxFileSize + 1);

    // The read asks for 67108865 bytes, one past the cap. Getting all of them means the file grew
    // past the cap after it was measured, so the partial bytes are dropped rather than handed on.
    if ((juce::int64) result.bytes.getSize() > maxFileSize)
    {
        result.bytes.reset();
        result.problem = Problem::tooLarge;
    }

    return result;
}

Problem problemOf (WriteOutcome outcome, const juce::File& file)
{
    switch (outcome)
    {
        case WriteOutcome::written:        return Problem::none;
        case WriteOutcome::readOnlyFile:   return Problem::fileReadOnly;
        case WriteOutcome::readOnlyFolder: return Problem::folderReadOnly;
        case WriteOutcome::noSpace:        return Problem::diskFull;
        // The write layer does not tell a folder from other non-files. Whatever resolveLinkedFile
        // returns for the path is asked whether it is a folder, which splits isFolder from
        // notAFile.
        case WriteOutcome::notAFile:       return resolveLinkedFile (file).isDirectory() ? Problem::isFolder : Problem::notAFile;
        case WriteOutcome::busy:           return Problem::busy;
        case WriteOutcome::failed:         return Problem::writeFailed;
    }

    // Reached only for a value outside the listed enumerators.
    return Problem::writeFailed;
}

Problem tryWriteUserFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // An empty path is refused before any write, with the same code as a failure that has no
    // better reason.
    if (file.getFullPathName().isEmpty())
        return Problem::writeFailed;

    // What the readers would refuse is never written.
    if ((juce::int64) bytes.getSize() > maxFileSize)
        return Problem::tooLargeToSave;

    return problemOf (writeFileAtomicallySayingWhy (file, bytes), file);
}

bool writeUserFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // Keeps only success or failure; callers that show the reason use tryWriteUserFile.
    return tryWriteUserFile (file, bytes) == Problem::none;
}

Problem tryRemoveUserFile (const juce::File& file)
{
    // As for writes, an empty path is refused before anything is removed.
    if (file.getFullPathName().isEmpty())
        return Problem::writeFailed;

    return problemOf (removeWrittenFile (file), file);
}

juce::String problemText (Problem problem)
{
    switch (problem)
    {
        case Problem::none:         return {};
        case Problem::missing:      return "The file was not found.";
        case Problem::isFolder:     return "The chosen item is a folder, not a file.";
        case Problem::notAFile:     return "The chosen item is not a regular file.";
        case Problem::tooLarge:     return "The file is too large to be read.";
        case Problem::unreadable:   return "The file could not be read.";
        case Problem::tooShort:     return "The file is too short to hold what it should.";
        case Problem::nothingFound: return "No program was found in the file.";
        case Problem::writeFailed:  return "The file could not be written.";
        case Problem::tooLargeToSave: return "The library is too large to be saved.";
        case Problem::diskFull:     return "The disk is full: the file could not be written.";
        case Problem::fileReadOnly: return "The file is read-only: it was not written.";
        case Problem::folderReadOnly: return "The folder is read-only: the file could not be written.";
        case Problem::busy:         return "Another instance kept the folder busy: the file was not written.";
    }

    // Reached only for a value outside the listed enumerators.
    return {};
}
}
