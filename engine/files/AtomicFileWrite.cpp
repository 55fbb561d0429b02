#include "engine/files/AtomicFileWrite.h"
#include "engine/files/RegularFile.h"

#if ! JUCE_WINDOWS
 #include <unistd.h>
#endif

static constexpr const char* temporaryPrefix = ".qd";
static constexpr const char* temporarySuffix = ".tmp";
static constexpr int tagLength = 8;

static juce::String hexOfLength (juce::uint32 value)
{
    return juce::String::toHexString ((juce::int64) value).paddedLeft ('0', tagLength);
}

// Distinct per process, so two hosts saving at once never share a temporary
// file: a random number drawn once, and the process id, which also tells apart
// a process from the one it was forked from.
static juce::String processTag()
{
    static const auto drawn = (juce::uint32) juce::Random::getSystemRandom().nextInt();
   #if JUCE_WINDOWS
    return hexOfLength (drawn);
   #else
    return hexOfLength (drawn ^ (juce::uint32) ::getpid());
   #endif
}

juce::File temporaryFileFor (const juce::File& target)
{
    const auto nameTag = hexOfLength ((juce::uint32) target.getFileName().hashCode());
    return target.getSiblingFile (temporaryPrefix + processTag() + nameTag + temporarySuffix);
}

juce::File resolveLinkedFile (const juce::File& target)
{
    auto file = target;

    // A bounded number of steps, so a loop of links ends.
    for (int step = 0; step < 16 && file.isSymbolicLink(); ++step)
        file = file.getLinkedTarget();

    return file;
}

// Why the file at destination must be left as it is; written when nothing
// stands against replacing or removing it. A file its owner may not write is
// the user's way of keeping it as it is.
static WriteOutcome reasonToLeaveAlone (const juce::File& destination, int permissions)
{
    if (destination.isDirectory() || (destination.exists() && ! isRegularFile (destination)))
        return WriteOutcome::notAFile;

    if (permissions >= 0 && ! FileWriteSteps::ownerMayWrite (permissions))
        return WriteOutcome::readOnlyFile;

    return WriteOutcome::written;
}

WriteOutcome writeFileAtomicallySayingWhy (const juce::File& target, const juce::MemoryBlock& bytes)
{
    const auto destination = resolveLinkedFile (target);
    const auto permissions = FileWriteSteps::permissionsOf (destination);

    if (const auto refused = reasonToLeaveAlone (destination, permissions); refused != WriteOutcome::written)
        return refused;

    if (destination.getParentDirectory().createDirectory().failed())
        return WriteOutcome::failed;

    const auto temporary = temporaryFileFor (destination);

    if (temporary.isDirectory())
        return WriteOutcome::failed;

    // One a crash left behind may carry permissions that forbid writing it again.
    temporary.deleteFile();

    // The replacement gets the old file's permissions.
    auto outcome = FileWriteSteps::writeWholeFile (temporary, bytes, permissions);

    if (outcome == WriteOutcome::written)
        outcome = FileWriteSteps::moveOver (temporary, destination);

    if (outcome != WriteOutcome::written)
        temporary.deleteFile();

    return outcome;
}

bool writeFileAtomically (const juce::File& target, const juce::MemoryBlock& bytes)
{
    return writeFileAtomicallySayingWhy (target, bytes) == WriteOutcome::written;
}

WriteOutcome removeWrittenFile (const juce::File& target)
{
    const auto destination = resolveLinkedFile (target);

    if (const auto refused = reasonToLeaveAlone (destination, FileWriteSteps::permissionsOf (destination));
        refused != WriteOutcome::written)
        return refused;

    return FileWriteSteps::removeFile (destination);
}

//==============================================================================
static bool isHex (const juce::String& text)
{
    return text.isNotEmpty() && text.containsOnly ("0123456789abcdef");
}

// ".qd" and two tags of 8 hex digits, or the longer name earlier versions
// used: "." + target name + "." + up to 16 hex digits + ".tmp".
static bool hasTemporaryName (const juce::String& name)
{
    if (! name.startsWithChar ('.') || ! name.endsWith (temporarySuffix))
        return false;

    const auto stem = name.dropLastCharacters (4);

    if (stem.startsWith (temporaryPrefix) && stem.length() == 3 + 2 * tagLength && isHex (stem.substring (3)))
        return true;

    const auto tag = stem.fromLastOccurrenceOf (".", false, false);
    return stem.lastIndexOfChar ('.') > 1 && tag.length() <= 16 && isHex (tag);
}

void removeStaleTemporaryFiles (const juce::File& folder)
{
    const auto staleBefore = juce::Time::getCurrentTime() - juce::RelativeTime::minutes (1);

    // A younger one may belong to a write still running in another instance.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFiles))
    {
        const auto& file = entry.getFile();

        if (hasTemporaryName (file.getFileName()) && ! file.isSymbolicLink() && entry.getModificationTime() < staleBefore)
            file.deleteFile();
    }
}
