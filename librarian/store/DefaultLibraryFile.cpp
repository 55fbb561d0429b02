#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/store/RecordStore.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/files/UserFileIO.h"
#include "engine/files/AtomicFileWrite.h"
#include "engine/files/SettingsPaths.h"

juce::File getDefaultLibraryFile()
{
    return SettingsPaths::settingsFolder().getChildFile ("default_Lib..p5_l");
}

namespace DefaultLibraryFile
{
Contents read (const juce::File& file)
{
    using Problem = UserFileIO::Problem;
    auto result = UserFileIO::readUserFile (file);

    Contents contents;
    contents.unreadable = result.problem == Problem::notAFile || result.problem == Problem::tooLarge
                       || result.problem == Problem::unreadable;
    contents.records = LibraryFileFormat::records (result.bytes);
    return contents;
}

juce::MemoryBlock readRecords (const juce::File& file)
{
    return read (file).records;
}

bool write (const juce::File& file, const std::vector<juce::uint8>& records)
{
    if (records.empty())
    {
        const auto target = resolveLinkedFile (file);
        return ! target.existsAsFile() || target.deleteFile();
    }

    return UserFileIO::writeUserFile (file, LibraryFileFormat::image (records.data(), records.size()));
}
}
