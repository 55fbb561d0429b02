/*
 * Every read goes through readWith. The file is read whole by readUserFile, whose problem is
 * passed on unchanged, and the bytes go to one format's parser. An empty list from the parser
 * becomes that format's refusal: nothingFound for program groups and single programs, tooShort for
 * preset files.
 */
#include "librarian/files/UserFileReads.h"
#include "librarian/files/PresetFileFormat.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "librarian/files/SingleProgramFileFormat.h"

namespace UserFileReads
{
using Problem = UserFileIO::Problem;

static Programs failed (Problem problem)
{
    // Only the problem is set, so a failed read carries no programs.
    Programs result;
    result.problem = problem;
    return result;
}

template <typename Parse>
static Programs readWith (const juce::File& file, Problem whenRefused, Parse&& parse)
{
    const auto read = UserFileIO::readUserFile (file);

    if (! read.ok())
        return failed (read.problem);

    Programs result;
    result.programs = parse (read.bytes);

    // Any program found counts as success, even when the parser took fewer than the file seemed to
    // hold.
    if (result.programs.empty())
        result.problem = whenRefused;

    return result;
}

Programs programGroupFile (const juce::File& file, int limit)
{
    return readWith (file, Problem::nothingFound, [limit] (const juce::MemoryBlock& bytes)
    {
        // The limit cuts the block of records before it is split, so records beyond it are never
        // copied.
        const auto records = ProgramGroupFileFormat::firstRecords (
            ProgramGroupFileFormat::records (ProgramGroupFileFormat::findDumps (bytes)), limit);
        auto* data = static_cast<const juce::uint8*> (records.getData());

        std::vector<ByteArray> programs;
        // Cuts one vector per record at each multiple of ProgramRecord::size, in file order.
        for (size_t at = 0; at < records.getSize(); at += ProgramRecord::size)
            programs.emplace_back (data + at, data + at + ProgramRecord::size);

        return programs;
    });
}

Programs singleProgramFile (const juce::File& file)
{
    return readWith (file, Problem::nothingFound, [] (const juce::MemoryBlock& bytes)
    {
        const auto program = SingleProgramFileFormat::read (bytes);
        return program.has_value() ? std::vector<ByteArray> { *program } : std::vector<ByteArray>();
    });
}

Programs presetBankFile (const juce::File& file)
{
    return readWith (file, Problem::tooShort, [] (const juce::MemoryBlock& bytes)
    {
        // A nullopt from bankPrograms becomes an empty list, which readWith reports as tooShort.
        return PresetFileFormat::bankPrograms (bytes).value_or (std::vector<ByteArray>());
    });
}

Programs presetFile (const juce::File& file)
{
    return readWith (file, Problem::tooShort, [] (const juce::MemoryBlock& bytes)
    {
        const auto program = PresetFileFormat::presetProgram (bytes);
        return program.has_value() ? std::vector<ByteArray> { *program } : std::vector<ByteArray>();
    });
}
}
