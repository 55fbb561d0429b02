#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/store/RecordStore.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/files/UserFileIO.h"
#include "engine/files/SettingsPaths.h"

juce::File getDefaultLibraryFile()
{
    return SettingsPaths::settingsFolder().getChildFile ("default_Lib..p5_l");
}

namespace DefaultLibraryFile
{
juce::MemoryBlock readRecords (const juce::File& file)
{
    return LibraryFileFormat::records (UserFileIO::readUserFile (file).bytes);
}

bool store (const juce::File& file, const RecordStore& library)
{
    if (library.isEmpty())
        return ! file.existsAsFile() || file.deleteFile();

    const auto& bytes = library.bytes();
    return UserFileIO::writeUserFile (file, LibraryFileFormat::image (bytes.data(), bytes.size()));
}
}
