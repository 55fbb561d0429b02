#include "engine/files/AtomicFileWrite.h"

static constexpr const char* temporaryPrefix = ".qd";
static constexpr const char* temporarySuffix = ".tmp";
static constexpr int tagLength = 8;

static juce::String hexOfLength (juce::uint32 value)
{
    return juce::String::toHexString ((juce::int64) value).paddedLeft ('0', tagLength);
}

// Distinct per process, so two hosts saving at once never share a temporary file.
static const juce::String& processTag()
{
    static const juce::String tag = hexOfLength ((juce::uint32) juce::Random::getSystemRandom().nextInt());
    return tag;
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

static bool writeWholeFile (const juce::File& file, const juce::MemoryBlock& bytes)
{
    juce::FileOutputStream stream (file);

    if (! stream.openedOk())
        return false;

    stream.setPosition (0);

    if (stream.truncate().failed())
        return false;

    if (bytes.getSize() > 0 && ! stream.write (bytes.getData(), bytes.getSize()))
        return false;

    stream.flush();
    return stream.getStatus().wasOk();
}

bool writeFileAtomically (const juce::File& target, const juce::MemoryBlock& bytes)
{
    const auto destination = resolveLinkedFile (target);

    if (destination.isDirectory() || destination.getParentDirectory().createDirectory().failed())
        return false;

    const auto temporary = temporaryFileFor (destination);

    if (temporary.isDirectory())
        return false;

    if (writeWholeFile (temporary, bytes) && temporary.replaceFileIn (destination))
        return true;

    temporary.deleteFile();
    return false;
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
