#pragma once

#include <juce_core/juce_core.h>
#include "engine/files/FileWriteSteps.h"

// Held while a file of the folder is read, changed and written back, so that
// no other writer of the folder (another instance in this process or another
// process of this user) writes between. It is a lock on a file of its own in
// that folder ("Quendrel.lock"), made for this user alone, so no other user's
// file can ever stand in its way. A writer that holds it is waited for up to
// the longest a write can take; a lock that still cannot be had is not held,
// and nothing may then be written.
class FolderWriteLock
{
public:
    static constexpr int longestWaitMs = 5000;
    static constexpr const char* lockFileName = "Quendrel.lock";

    explicit FolderWriteLock (const juce::File& folder, int waitMs = longestWaitMs);
    ~FolderWriteLock();

    bool isHeld() const noexcept              { return outcome == WriteOutcome::written; }

    // written while held; busy when another writer kept it for the whole wait;
    // otherwise what stopped the lock file from being made or opened.
    WriteOutcome getOutcome() const noexcept  { return outcome; }

private:
    WriteOutcome outcome = WriteOutcome::failed;
   #if JUCE_WINDOWS
    void* handle = nullptr;
   #else
    int descriptor = -1;
   #endif

    JUCE_DECLARE_NON_COPYABLE (FolderWriteLock)
};
