/*
 * Tests the four readers of UserFileReads: program group, single program, preset bank and preset.
 * Each reader gets files built with the program's own file formats or by hand, and the test checks
 * the programs it returns or the Problem it reports. The second test fills a
 * VoxletAudioProcessor's program group and writes each format through UserFileIO. It then checks
 * that each reader returns what was written.
 */
#include <gtest/gtest.h>
#include "librarian/files/PresetFileFormat.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "librarian/files/SingleProgramFileFormat.h"
#include "librarian/files/UserFileReads.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "LibraryTestRecords.h"

using namespace LibraryTestRecords;
using Problem = UserFileIO::Problem;

namespace
{
// Gives record (k) for k from 0 to count - 1, in that order, so positions can be checked after a
// read.
std::vector<ByteArray> programs (int count)
{
    std::vector<ByteArray> list;
    for (int k = 0; k < count; ++k)
        list.push_back (record (k));
    return list;
}

// The first count entries of the list; count must not be larger than the list.
std::vector<ByteArray> slicePrograms (const std::vector<ByteArray>& list, size_t count)
{
    return std::vector<ByteArray> (list.begin(), list.begin() + (long) count);
}
}

TEST (UserFileReads, EachReaderGivesItsProgramsOrItsProblem)
{
    const auto folder = scratchFolder ("reads");
    const auto all = programs (45);
    // A bank built by hand: the header text, 41 programs one after another, then a trailing byte
    // 3. The case table expects the reader to return only the first 40.
    const auto bank = concat ({ text ("Ph_5VoxletBankVersion100"), join (slicePrograms (all, 41)), bytes ({ 3 }) });
    // A preset built by hand: the header text followed by program 7's block.
    const auto preset = concat ({ text ("Ph_5VoxletSettingsVersion100"), block (all[7]) });

    writeBytes (folder.getChildFile ("45.p5_b"), ProgramGroupFileFormat::image (all, 0));
    writeBytes (folder.getChildFile ("3.p5_b"), ProgramGroupFileFormat::image (slicePrograms (all, 3), 0));
    writeBytes (folder.getChildFile ("one.p5_p"), SingleProgramFileFormat::image (all[5]));
    writeBytes (folder.getChildFile ("bank.fxb"), bank);
    // short.fxb keeps only the first 5143 bytes of the bank, and presetBankFile must report it as
    // tooShort.
    writeBytes (folder.getChildFile ("short.fxb"), slice (bank, 0, 5143));
    writeBytes (folder.getChildFile ("preset.fxp"), preset);
    writeBytes (folder.getChildFile ("short.fxp"), slice (preset, 0, 155));
    writeBytes (folder.getChildFile ("noise.bin"), text ("no programs in here at all"));
    folder.getChildFile ("folder.fxb").createDirectory();
    {
        juce::FileOutputStream out (folder.getChildFile ("huge.fxb"));
        // The same sparse-file trick as in UserFileIOTest: one byte past maxFileSize.
        out.setPosition (UserFileIO::maxFileSize);
        out.writeByte (1);
    }

    using Reader = UserFileReads::Programs (*) (const juce::File&);
    // A lambda with no capture converts to the Reader function pointer. The 40 caps how many
    // programs come back: 45.p5_b gives its first 40, while 3.p5_b gives all 3.
    const Reader group40 = [] (const juce::File& f) { return UserFileReads::programGroupFile (f, 40); };

    struct Case { const char* name; Reader read; Problem problem; std::vector<ByteArray> expected; };
    // noise.bin is tried with two readers, and both must report nothingFound. huge.fxb is also
    // given to presetFile, which must report tooLarge before it looks at the content.
    const Case cases[] =
    {
        { "45.p5_b",      group40,                         Problem::none,         slicePrograms (all, 40) },
        { "3.p5_b",       group40,                         Problem::none,         slicePrograms (all, 3) },
        { "noise.bin",    group40,                         Problem::nothingFound, {} },
        { "one.p5_p",     UserFileReads::singleProgramFile, Problem::none,        { all[5] } },
        { "noise.bin",    UserFileReads::singleProgramFile, Problem::nothingFound, {} },
        { "bank.fxb",     UserFileReads::presetBankFile,   Problem::none,         slicePrograms (all, 40) },
        { "short.fxb",    UserFileReads::presetBankFile,   Problem::tooShort,     {} },
        { "folder.fxb",   UserFileReads::presetBankFile,   Problem::isFolder,     {} },
        { "huge.fxb",     UserFileReads::presetBankFile,   Problem::tooLarge,     {} },
        { "missing.fxb",  UserFileReads::presetBankFile,   Problem::missing,      {} },
        { "preset.fxp",   UserFileReads::presetFile,       Problem::none,         { all[7] } },
        { "short.fxp",    UserFileReads::presetFile,       Problem::tooShort,     {} },
        { "huge.fxb",     UserFileReads::presetFile,       Problem::tooLarge,     {} },
    };

    for (auto& c : cases)
    {
        const auto read = c.read (folder.getChildFile (c.name));
        EXPECT_EQ (read.problem, c.problem) << c.name;
        // The vectors are compared as they stand, so order and count both matter, not only
        // content.
        EXPECT_EQ (read.programs, c.expected) << c.name;
    }
}

TEST (UserFileReads, EveryWrittenFileReadsBack)
{
    const auto folder = scratchFolder ("readBack");
    const auto forty = programs (40);

    VoxletAudioProcessor processor;
    auto& group = *processor.deviceModel.programGroup;
    // Fills the processor's 40 programs, which bankImage and presetImage then write.
    for (int k = 0; k < 40; ++k)
        group.setProgramBlock (k, block (forty[(size_t) k]));

    const auto groupFile = folder.getChildFile ("g.p5_b");
    const auto singleFile = folder.getChildFile ("s.p5_p");
    const auto bankFile = folder.getChildFile ("b.fxb");
    const auto presetFile = folder.getChildFile ("p.fxp");

    ASSERT_TRUE (UserFileIO::writeUserFile (groupFile, ProgramGroupFileFormat::image (forty, 1)));
    ASSERT_TRUE (UserFileIO::writeUserFile (singleFile, SingleProgramFileFormat::image (forty[9])));
    ASSERT_TRUE (UserFileIO::writeUserFile (bankFile, PresetFileFormat::bankImage (processor)));
    ASSERT_TRUE (UserFileIO::writeUserFile (presetFile, PresetFileFormat::presetImage (processor)));

    // A limit of 1000 is above the 40 programs in the file, so all 40 come back.
    EXPECT_EQ (UserFileReads::programGroupFile (groupFile, 1000).programs, forty);
    EXPECT_EQ (UserFileReads::singleProgramFile (singleFile).programs, std::vector<ByteArray> { forty[9] });
    EXPECT_EQ (UserFileReads::presetBankFile (bankFile).programs, forty);
    // presetImage writes the processor's edit buffer, not one of the 40 programs, so the program
    // read back is compared with getEditBuffer.
    EXPECT_EQ (UserFileReads::presetFile (presetFile).programs, std::vector<ByteArray> { group.getEditBuffer() });
    // The bank written from 40 programs is 5273 bytes long.
    EXPECT_EQ (UserFileIO::readUserFile (bankFile).bytes.getSize(), 5273u);
}
