#include "engine/files/FileWriteSteps.h"

#if ! JUCE_WINDOWS
 #include <cerrno>
 #include <cstdio>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace FileWriteSteps
{
bool ownerMayWrite (int permissions)
{
    return (permissions & 0200) != 0;
}

#if ! JUCE_WINDOWS
WriteOutcome outcomeOfSystemError (int error)
{
    switch (error)
    {
        case ENOSPC: case EDQUOT: case EFBIG:   return WriteOutcome::noSpace;
        case EROFS: case EACCES: case EPERM:    return WriteOutcome::readOnlyFolder;
        case EISDIR:                            return WriteOutcome::notAFile;
        default:                                return WriteOutcome::failed;
    }
}

int permissionsOf (const juce::File& file)
{
    struct stat info;
    const auto path = file.getFullPathName();

    if (path.isEmpty() || ::stat (path.toRawUTF8(), &info) != 0)
        return -1;

    return (int) (info.st_mode & 0777);
}

static WriteOutcome writeAll (int descriptor, const juce::MemoryBlock& bytes)
{
    auto* data = static_cast<const char*> (bytes.getData());
    auto left = bytes.getSize();

    while (left > 0)
    {
        const auto done = ::write (descriptor, data, left);

        if (done < 0 && errno == EINTR)
            continue;

        if (done < 0)
            return outcomeOfSystemError (errno);

        if (done == 0)
            return WriteOutcome::failed;

        data += done;
        left -= (size_t) done;
    }

    return WriteOutcome::written;
}

static WriteOutcome syncToDisk (int descriptor)
{
    while (::fsync (descriptor) != 0)
        if (errno != EINTR)
            return outcomeOfSystemError (errno);

    return WriteOutcome::written;
}

WriteOutcome writeWholeFile (const juce::File& file, const juce::MemoryBlock& bytes, int permissions)
{
    const auto path = file.getFullPathName();
    const auto mode = permissions >= 0 ? permissions : permissionsOfNewFiles;

    // Created with its final mode: a private file is never readable by others on the way.
    const auto descriptor = ::open (path.toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, (mode_t) mode);

    if (descriptor < 0)
        return outcomeOfSystemError (errno);

    // The file-creation mask may have taken bits off: the old file's mode, exactly.
    // A file system without permissions refuses this; the bytes still count.
    if (permissions >= 0)
        ::fchmod (descriptor, (mode_t) permissions);

    auto outcome = writeAll (descriptor, bytes);

    // On the disk before it replaces anything, so a power cut leaves the old file or the whole new one.
    if (outcome == WriteOutcome::written)
        outcome = syncToDisk (descriptor);

    // Some file systems report a full disk only here.
    if (::close (descriptor) != 0 && outcome == WriteOutcome::written)
        outcome = outcomeOfSystemError (errno);

    return outcome;
}

// The folder's entry for a renamed or removed file goes to the disk too. The
// change has taken effect already; a file system that cannot sync a folder
// (some refuse) keeps it as it keeps any other change.
static void syncFolderOf (const juce::File& file)
{
    const auto folder = ::open (file.getParentDirectory().getFullPathName().toRawUTF8(),
                                O_RDONLY | O_DIRECTORY | O_CLOEXEC);

    if (folder < 0)
        return;

    syncToDisk (folder);
    ::close (folder);
}

WriteOutcome moveOver (const juce::File& from, const juce::File& to)
{
    if (::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) != 0)
        return outcomeOfSystemError (errno);

    syncFolderOf (to);
    return WriteOutcome::written;
}

WriteOutcome removeFile (const juce::File& file)
{
    if (::unlink (file.getFullPathName().toRawUTF8()) == 0)
    {
        syncFolderOf (file);
        return WriteOutcome::written;
    }

    return errno == ENOENT ? WriteOutcome::written : outcomeOfSystemError (errno);
}

#else
// The read-only attribute stands for the owner's write permission.
int permissionsOf (const juce::File& file)
{
    if (! file.existsAsFile())
        return -1;

    return file.hasWriteAccess() ? 0666 : 0444;
}

WriteOutcome writeWholeFile (const juce::File& file, const juce::MemoryBlock& bytes, int)
{
    juce::FileOutputStream stream (file);

    if (! stream.openedOk())
        return WriteOutcome::failed;

    stream.setPosition (0);

    if (stream.truncate().failed())
        return WriteOutcome::failed;

    if (bytes.getSize() > 0 && ! stream.write (bytes.getData(), bytes.getSize()))
        return WriteOutcome::failed;

    // The framework's flush writes the file through to the disk (FlushFileBuffers).
    stream.flush();
    return stream.getStatus().wasOk() ? WriteOutcome::written : WriteOutcome::failed;
}

WriteOutcome moveOver (const juce::File& from, const juce::File& to)
{
    return from.replaceFileIn (to) ? WriteOutcome::written : WriteOutcome::failed;
}

WriteOutcome removeFile (const juce::File& file)
{
    return ! file.exists() || file.deleteFile() ? WriteOutcome::written : WriteOutcome::failed;
}
#endif
}
