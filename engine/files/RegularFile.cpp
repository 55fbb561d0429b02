/*
 * Tells a plain file apart from folders, pipes and devices: stat with S_ISREG off Windows, JUCE's
 * existsAsFile on Windows.
 */
#include "engine/files/RegularFile.h"

#if ! JUCE_WINDOWS
 #include <sys/stat.h>
#endif

bool isRegularFile (const juce::File& file)
{
   #if JUCE_WINDOWS
    return file.existsAsFile();
   #else
    struct stat info;
    // stat follows links, so a link to a plain file passes; an empty path fails before stat is
    // called.
    return file.getFullPathName().isNotEmpty()
        && ::stat (file.getFullPathName().toRawUTF8(), &info) == 0
        && S_ISREG (info.st_mode);
   #endif
}
