#include "engine/files/AtomicFileWrite.h"

// Distinct per process, so two hosts saving at once never share a temporary file.
static const juce::String& processTag()
{
    static const juce::String tag = juce::String::toHexString (juce::Random::getSystemRandom().nextInt64());
    return tag;
}

juce::File temporaryFileFor (const juce::File& target)
{
    return target.getSiblingFile ("." + target.getFileName() + "." + processTag() + ".tmp");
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
