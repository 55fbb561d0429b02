/*
 * Calls the EditorFileSteps save and load helpers directly on a FileMan whose runDialog is
 * replaced by answerWith, so each dialog answers at once with a fixed file in a fresh folder.
 * Saves report through a callback taking a success flag, and each test runs the message loop with
 * waitFor until that callback has run before looking at the file. What was written is read back
 * with FileMan's readers and the EditorFileSteps accessors. Group dumps then go through
 * Bank_Program::loadFromSysExDumps, so whole groups can be compared.
 */
#include "editor/menus/EditorFileSteps.h"
#include "engine/programs/Bank_Program.h"
#include "engine/programs/SysExPacking.h"
#include "librarian/files/FileMan.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "support/FreshFolder.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

// The save steps write what the load dialogs read back; a group file never
// gives a group more programs than it holds.
namespace
{
// Byte i is (n * 31 + i * 7) & 0xFF: for n 3, byte 0 is 93 and byte 20 is 233, so values above 127
// occur and nearby n give different records.
ByteArray numberedRecord (int n)
{
    ByteArray record (ProgramRecord::size);

    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (juce::uint8) ((n * 31 + (int) i * 7) & 0xFF);   // high bits too: the packing must carry them

    return record;
}

juce::File scratch (const char* name)
{
    return FreshFolder::forThisTest().getChildFile (name);
}

// Answers every dialog with the file given (the typed name, before any extension is added).
void answerWith (FileMan& files, const juce::File& typed)
{
    // The dialog's title, start file and flags are ignored; the answer runs inside runDialog,
    // before it returns.
    files.runDialog = [typed] (const juce::String&, const juce::File&, int, std::function<void (const juce::File&)> answer)
    {
        answer (typed);
    };
}

bool waitFor (const bool& flag)
{
    // Gives up after 5000 ms; flag is read by reference, so it must be the very variable the save
    // callback sets.
    return MessageLoop::runUntil ([&] { return flag; }, 5000);
}
}

TEST (EditorSaveSteps, AProgramDumpSavedWithoutExtensionGetsP5pAndReadsBackTheSameProgram)
{
    FileMan files;
    const auto typed = scratch ("Warm Brass");
    answerWith (files, typed);
    const auto record = numberedRecord (3);
    // finished shows that the callback ran at all, while written keeps its success flag apart.
    bool finished = false, written = false;

    // The record is packed to 7-bit SysEx first, and the name is padded with spaces to 16
    // characters; the read-back below shows that the high bits survive the packing.
    EditorFileSteps::saveProgramDump (files, SysExPacking::packSysEx7 (record), "Warm Brass      ",
                                      [&] (bool ok) { written = ok; finished = true; });

    ASSERT_TRUE (waitFor (finished));
    ASSERT_TRUE (written);
    const auto saved = typed.withFileExtension ("p5_p");
    // The file holds exactly one edit-buffer dump.
    EXPECT_EQ (saved.getSize(), SysExPacking::editBufferDumpSize);

    ASSERT_TRUE (files.readSingleProgram (saved.getFullPathName()));
    EXPECT_EQ (EditorFileSteps::loadedProgram (files), record);
}

TEST (EditorSaveSteps, AGroupSavedAsSyxHoldsItsFortyProgramDumpsInSlotOrder)
{
    Bank_Program group ("User Bank 2");
    for (int slot = 0; slot < ProgramRecord::programsPerGroup; ++slot)
        group.setProgram (slot, numberedRecord (slot));

    FileMan files;
    const auto typed = scratch ("Group.syx");
    answerWith (files, typed);
    bool finished = false, written = false;

    // The 2 passed here appears as byte 4 of every dump's header below.
    EditorFileSteps::saveProgramGroup (files, group, 2, [&] (bool ok) { written = ok; finished = true; });

    ASSERT_TRUE (waitFor (finished));
    ASSERT_TRUE (written);
    juce::MemoryBlock bytes;
    ASSERT_TRUE (typed.loadFileAsData (bytes));
    ASSERT_EQ (bytes.getSize(), 40u * SysExPacking::programDumpSize);

    auto* b = static_cast<const juce::uint8*> (bytes.getData());
    // Checks the first, a middle and the last slot: the dump for slot s starts s * programDumpSize
    // bytes in, and its sixth byte is s, so the dumps are in slot order.
    for (int slot : { 0, 17, 39 })
    {
        const auto* dump = b + slot * SysExPacking::programDumpSize;
        EXPECT_EQ (ByteArray (dump, dump + 6), (ByteArray { 0xF0, 0x01, 0x32, 0x02, 2, (juce::uint8) slot })) << slot;
    }

    ASSERT_TRUE (files.readProgramDumps (typed.getFullPathName()));
    auto dumps = EditorFileSteps::loadedGroupDumps (files);
    // A second group with another name, reset to basic mode before loading, must end with the
    // saved group's program data.
    Bank_Program loaded ("User Bank 0");
    loaded.initialise (Bank_Program::basicMode);
    loaded.loadFromSysExDumps (dumps);
    EXPECT_EQ (loaded.getProgramData(), group.getProgramData());
}

TEST (EditorSaveSteps, AGroupFileTakesAtMostFortyDumps)
{
    struct Case { int dumpsInFile; int dumpsTaken; };
    // Counts below, at and above 40; loadedGroupDumps keeps min(count, 40) dumps, so 45 dumps in
    // the file give 40 * programDumpSize bytes.
    const Case cases[] = { { 0, 0 }, { 1, 1 }, { 40, 40 }, { 45, 40 }, { 99, 40 } };

    for (const auto& c : cases)
    {
        std::vector<ByteArray> programs;
        for (int k = 0; k < c.dumpsInFile; ++k)
            programs.push_back (numberedRecord (k));

        const auto file = scratch ("many.p5_b");
        // Only the first dumpsInFile dumps of the image are written; with none there is nothing to
        // write, so the write's result is not required then.
        ASSERT_TRUE (file.replaceWithData (ProgramGroupFileFormat::image (programs, 0).getData(),
                                           (size_t) c.dumpsInFile * SysExPacking::programDumpSize)
                     || c.dumpsInFile == 0);

        FileMan files;
        // The read's own result is left unchecked; only what loadedGroupDumps returns is tested.
        files.readProgramDumps (file.getFullPathName());
        auto dumps = EditorFileSteps::loadedGroupDumps (files);
        EXPECT_EQ (dumps.getSize(), (size_t) c.dumpsTaken * SysExPacking::programDumpSize) << c.dumpsInFile;

        Bank_Program group ("User Bank 0");
        group.initialise (Bank_Program::basicMode);
        group.loadFromSysExDumps (dumps);
        // Whatever the file held, the group still has programsPerGroup programs: extra dumps add
        // none, and missing ones remove none.
        EXPECT_EQ (group.getNumPrograms(), ProgramRecord::programsPerGroup) << c.dumpsInFile;
    }
}

TEST (EditorSaveSteps, ACancelledSaveWritesNothing)
{
    FileMan files;
    // An empty juce::File answer is taken as a cancel: the callback still runs and reports false.
    answerWith (files, juce::File());
    // written starts true, so the test passes only if the callback sets it false.
    bool finished = false, written = true;

    EditorFileSteps::saveProgramDump (files, SysExPacking::packSysEx7 (numberedRecord (1)), "X",
                                      [&] (bool ok) { written = ok; finished = true; });

    ASSERT_TRUE (waitFor (finished));
    EXPECT_FALSE (written);
}
