/*
 * Takes an exclusive, non-blocking lock on a lock file inside the folder, retrying with pauses
 * until a deadline, and keeps the handle open until the destructor releases it. The constructor
 * records in outcome whether the lock was had. On any failure the handle is closed, so the
 * destructor only unlocks a lock that was held. Windows locks one byte with LockFileEx; other
 * systems use flock.
 */
#include "engine/files/FolderWriteLock.h"

#if JUCE_WINDOWS
 #define WIN32_LEAN_AND_MEAN
 #define NOMINMAX
 #include <windows.h>
#else
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/file.h>
 #include <unistd.h>
#endif

namespace
{
bool hasPassed (juce::uint32 deadline)
{
    // The signed difference keeps the check right when the millisecond counter wraps.
    return (juce::int32) (juce::Time::getMillisecondCounter() - deadline) > 0;
}

// Tries until tryOnce says held or failed, or until the wait is over (busy).
template <typename TryOnce>
WriteOutcome waitFor (int waitMs, TryOnce tryOnce)
{
    const auto giveUpAt = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, waitMs);

    // Pauses double from 1 ms up to 20: 1, 2, 4, 8, 16, 20, 20 and so on.
    for (int pause = 1;; pause = juce::jmin (pause * 2, 20))
    {
        if (const auto outcome = tryOnce(); outcome != WriteOutcome::busy)
            return outcome;

        // The deadline is checked after a try, so a wait of zero still gets one attempt.
        if (hasPassed (giveUpAt))
            return WriteOutcome::busy;

        juce::Thread::sleep (pause);
    }
}
}

#if JUCE_WINDOWS
FolderWriteLock::FolderWriteLock (const juce::File& folder, int waitMs)
{
    if (folder.createDirectory().failed())
        return;

    const auto path = folder.getChildFile (lockFileName).getFullPathName();
    const auto opened = ::CreateFileW (path.toWideCharPointer(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);

    if (opened == INVALID_HANDLE_VALUE)
    {
        const auto error = ::GetLastError();
        // Refusals to create or open the file map to readOnlyFolder; any other error is a plain
        // failure.
        outcome = error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT ? WriteOutcome::readOnlyFolder
                                                                               : WriteOutcome::failed;
        return;
    }

    handle = opened;
    outcome = waitFor (waitMs, [opened]
    {
        OVERLAPPED start {};

        // Fail-immediately keeps each try from blocking, so waitFor alone decides how long to
        // wait.
        if (::LockFileEx (opened, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start))
            return WriteOutcome::written;

        return ::GetLastError() == ERROR_LOCK_VIOLATION ? WriteOutcome::busy : WriteOutcome::failed;
    });

    if (! isHeld())
    {
        ::CloseHandle (opened);
        handle = nullptr;
    }
}

FolderWriteLock::~FolderWriteLock()
{
    if (handle == nullptr)
        return;

    OVERLAPPED start {};
    ::UnlockFileEx (handle, 0, 1, 0, &start);
    ::CloseHandle (handle);
}

#else
FolderWriteLock::FolderWriteLock (const juce::File& folder, int waitMs)
{
    if (folder.createDirectory().failed())
        return;

    const auto path = folder.getChildFile (lockFileName).getFullPathName();
    // O_NOFOLLOW makes open fail when the lock file is a symbolic link; a new lock file gets mode
    // 0600.
    descriptor = ::open (path.toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);

    // One that is there can be locked through a descriptor that only reads.
    if (descriptor < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        descriptor = ::open (path.toRawUTF8(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);

    if (descriptor < 0)
    {
        outcome = FileWriteSteps::outcomeOfSystemError (errno);
        return;
    }

    // The lambda captures a copy of the descriptor rather than this.
    const auto held = descriptor;
    outcome = waitFor (waitMs, [held]
    {
        if (::flock (held, LOCK_EX | LOCK_NB) == 0)
            return WriteOutcome::written;

        // EINTR counts as busy, so an interrupted flock is simply tried again.
        return errno == EWOULDBLOCK || errno == EINTR ? WriteOutcome::busy : WriteOutcome::failed;
    });

    if (! isHeld())
    {
        ::close (descriptor);
        descriptor = -1;
    }
}

// Unlocked before it is closed, as a child forked meanwhile shares the descriptor.
FolderWriteLock::~FolderWriteLock()
{
    if (descriptor < 0)
        return;

    ::flock (descriptor, LOCK_UN);
    ::close (descriptor);
}
#endif
