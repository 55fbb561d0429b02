/*
 * Reads and writes the default library file through UserFileIO and LibraryFileFormat, turning each
 * read's outcome into the Contents flags that DefaultLibrarySync acts on.
 */
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/files/LibraryFileFormat.h"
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
    // A missing file is no problem: it reads as a library with no records.
    contents.problem = result.problem == Problem::missing ? Problem::none : result.problem;
    contents.unreadable = contents.problem != Problem::none;
    contents.records = LibraryFileFormat::records (result.bytes);
    // Set only for a read that succeeded yet gave fewer bytes than LibraryFileFormat::minimumSize.
    contents.cutShort = result.ok() && result.bytes.getSize() < (size_t) LibraryFileFormat::minimumSize;
    return contents;
}

juce::MemoryBlock readRecords (const juce::File& file)
{
    return read (file).records;
}

UserFileIO::Problem write (const juce::File& file, const std::vector<juce::uint8>& records)
{
    // An empty library is kept as no file at all, so it is removed rather than written.
    if (records.empty())
        return UserFileIO::tryRemoveUserFile (file);

    return UserFileIO::tryWriteUserFile (file, LibraryFileFormat::image (records.data(), records.size()));
}
}
