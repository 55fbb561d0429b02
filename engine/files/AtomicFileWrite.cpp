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
    if (target.isDirectory() || target.getParentDirectory().createDirectory().failed())
        return false;

    const auto temporary = temporaryFileFor (target);

    if (temporary.isDirectory())
        return false;

    if (writeWholeFile (temporary, bytes) && temporary.replaceFileIn (target))
        return true;

    temporary.deleteFile();
    return false;
}

