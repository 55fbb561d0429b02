#pragma once

#include "engine/programs/ProgramRecord.h"

// What a program list shows of one 128-byte record. Records may be short
// (a group that holds fewer programs): missing bytes never cause a read.
namespace ProgramDisplayName
{
    // The 16 name bytes as text: each byte outside 32-126 (0 included) shows
    // as a blank, so a name is never cut short; trailing blanks are removed.
    juce::String fromRecord (const ByteArray& record);

    // The category byte (93); 0 when the record is too short to hold it.
    int categoryOf (const ByteArray& record);
}
