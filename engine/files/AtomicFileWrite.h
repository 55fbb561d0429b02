#pragma once

#include <juce_core/juce_core.h>
#include "engine/files/FileWriteSteps.h"

// Writes the bytes to a temporary file next to the target and syncs it to the
// disk, then renames it over the target and syncs the folder, creating missing
// folders on the way: after a power cut the target is the old file or the whole
// new one. The new file has the old file's permissions from its first moment;
// a file its owner may not write (read-only), a folder or anything else that
// is not a plain file is left alone. A target that is a symbolic link is
// written through to the file it links to. When any step fails the old file is
// left as it was and false is returned.
bool writeFileAtomically (const juce::File& target, const juce::MemoryBlock& bytes);

// The same write, saying why it did not replace the target.
WriteOutcome writeFileAtomicallySayingWhy (const juce::File& target, const juce::MemoryBlock& bytes);

// Removes the file a write to target would replace, unless it is read-only or
// not a plain file, and syncs the folder; a missing file counts as removed.
WriteOutcome removeWrittenFile (const juce::File& target);

// The file a write to target replaces: target itself, or where its symbolic links lead.
juce::File resolveLinkedFile (const juce::File& target);

// The temporary file this process uses for the target: a short name of fixed
// length, so a target of any legal length can be written.
juce::File temporaryFileFor (const juce::File& target);

// Removes temporary files of this system's naming that a write interrupted by
// a crash left in the folder: those older than a minute.
void removeStaleTemporaryFiles (const juce::File& folder);
