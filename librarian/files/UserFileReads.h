#pragma once

#include <juce_core/juce_core.h>
#include <vector>
#include "engine/programs/ProgramRecord.h"
#include "librarian/files/UserFileIO.h"

// Whole reads of the user's program files: the file read with its size
// checked, then its programs taken out. Nothing is applied anywhere; the
// caller decides what to do with the programs, or shows the problem.
namespace UserFileReads
{
    struct Programs
    {
        std::vector<ByteArray> programs;   // 128 bytes each, in file order
        UserFileIO::Problem problem = UserFileIO::Problem::none;

        bool ok() const { return problem == UserFileIO::Problem::none; }
    };

    // The programs of a program group file, at most limit of them (the host's
    // 40 programs take no more); nothingFound when it holds no dump.
    Programs programGroupFile (const juce::File& file, int limit);

    // The program of a single program file (its first message).
    Programs singleProgramFile (const juce::File& file);

    // The 40 programs of an FX preset bank file; tooShort under 5144 bytes.
    Programs presetBankFile (const juce::File& file);

    // The program of an FX preset file; tooShort under 156 bytes.
    Programs presetFile (const juce::File& file);
}
