#pragma once

// The questions of the library page: an id, and a type that tells apart the
// two questions sharing id 256.
namespace LibraryPromptId
{
    constexpr int message = 0;              // a note with one OK button
    constexpr int appendOrReplace = 256;    // type 5: "Append Programs?", type 6: "Save the Current Library?"
    constexpr int saveBeforeClear = 768;    // type 6
    constexpr int deleteRecord = 1024;
    constexpr int renameRecord = 1280;
    constexpr int programName = 1536;
    constexpr int replaceFile = 1792;       // a save would replace an existing file

    constexpr int appendType = 5;
    constexpr int saveType = 6;
}
