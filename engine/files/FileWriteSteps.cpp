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
static WriteOutcome outcomeOfError (int error)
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
            return outcomeOfError (errno);

        if (done == 0)
            return WriteOutcome::failed;

        data += done;
        left -= (size_t) done;
    }

    return WriteOutcome::written;
}

WriteOutcome writeWholeFile (const juce::File& file, const juce::MemoryBlock& bytes, int permissions)
{
    const auto path = file.getFullPathName();
    const auto descriptor = ::open (path.toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                                    (mode_t) permissionsOfNewFiles);

    if (descriptor < 0)
        return outcomeOfError (errno);

    // Before any byte is in it, so a private file is never readable by others on the way.
    // A file system without permissions refuses this; the bytes still count.
    if (permissions >= 0)
        ::fchmod (descriptor, (mode_t) permissions);

    auto outcome = writeAll (descriptor, bytes);

    // Some file systems report a full disk only here.
    if (::close (descriptor) != 0 && outcome == WriteOutcome::written)
        outcome = outcomeOfError (errno);

    return outcome;
}

WriteOutcome moveOver (const juce::File& from, const juce::File& to)
{
    if (::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0)
        return WriteOutcome::written;

    return outcomeOfError (errno);
}

WriteOutcome removeFile (const juce::File& file)
{
    if (::unlink (file.getFullPathName().toRawUTF8()) == 0 || errno == ENOENT)
        return WriteOutcome::written;

    return outcomeOfError (errno);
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
