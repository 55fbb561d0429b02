/*
 * Checks how FileMan runs a file dialog and reads and writes the chosen files. A dialog's answer
 * goes through dialogClosed, which for saves adds the kind's extension and may ask before
 * replacing a file. The answer then reaches the action on a later message-loop pass, not inside
 * the dialog's own call, and a destroyed FileMan drops any action still pending. The read tests
 * give readProgramDumps and readSingleProgram one file holding both a single program and a program
 * group, plus damaged files that set lastProblem. runDialog and askBeforeReplacing are replaced by
 * lambdas, so no real dialog opens.
 */
#include <gtest/gtest.h>
#include "librarian/files/FileMan.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "engine/programs/SysExPacking.h"
#include "support/MessageLoop.h"
#include "LibraryTestRecords.h"

using namespace LibraryTestRecords;

namespace
{
// What the action of a dialog got: nothing yet, a file, or the cancel (an empty File).
struct Outcome
{
    bool called = false;
    juce::File file;

    // The returned callback writes through this pointer, so the Outcome must outlive every dialog
    // that may still call it.
    FileMan::Chosen record()
    {
        return [this] (const juce::File& f) { called = true; file = f; };
    }
};

// A packed single program (record 3) followed by a group image of records 1 and 2, so one file
// serves both read methods.
juce::MemoryBlock editBufferThenTwoDumps()
{
    return concat ({ SysExPacking::packSysEx7 (record (3)),
                     ProgramGroupFileFormat::image ({ record (1), record (2) }, 0) });
}
}

TEST (FileMan, ACancelledOrEmptyAnswerCountsAsCancelAndKeepsThePath)
{
    FileMan fileMan;
    fileMan.chosenPath = "/earlier/path.syx";
    Outcome outcome;

    // An empty File from the dialog reaches the action as the cancel and leaves chosenPath as it
    // was.
    fileMan.dialogClosed (FileMan::openMode, 3, juce::File(), outcome.record());

    EXPECT_TRUE (outcome.called);
    EXPECT_EQ (outcome.file, juce::File());
    EXPECT_EQ (fileMan.chosenPath, "/earlier/path.syx");
}

TEST (FileMan, ASaveGetsItsExtensionAndAsksBeforeReplacingAFileNobodyWarnedAbout)
{
    const auto folder = scratchFolder ("filemanSave");
    writeBytes (folder.getChildFile ("Old.p5_l"), bytes ({ 1 }));

    // A name without an extension gets the kind's .p5_l, and a name with any other extension keeps
    // it. An existing file typed in full is not asked about again. In each case chosenPath follows
    // the final file.
    struct Case { const char* typed; const char* expected; bool exists; };
    const Case cases[] =
    {
        { "New",      "New.p5_l", false },
        { "New.ab",   "New.ab",   false },
        { "Old.p5_l", "Old.p5_l", true },    // the platform asked about this one itself
    };

    for (auto& c : cases)
    {
        FileMan fileMan;
        Outcome outcome;
        bool asked = false;
        // The asker only records that it was called and never replies, so any question would also
        // leave the action without its file.
        fileMan.askBeforeReplacing = [&] (const juce::File&, std::function<void (bool)>) { asked = true; };

        fileMan.dialogClosed (FileMan::saveMode, 104, folder.getChildFile (c.typed), outcome.record());

        EXPECT_FALSE (asked) << c.typed;
        EXPECT_EQ (outcome.file, folder.getChildFile (c.expected)) << c.typed;
        EXPECT_EQ (fileMan.chosenPath, folder.getChildFile (c.expected).getFullPathName());
    }
}

TEST (FileMan, AppendingTheExtensionOntoAnExistingFileAsks)
{
    const auto folder = scratchFolder ("filemanReplace");
    const auto existing = folder.getChildFile ("Old.p5_l");
    writeBytes (existing, bytes ({ 1 }));

    for (bool answer : { true, false })
    {
        FileMan fileMan;
        Outcome outcome;
        juce::File askedAbout;
        // Typing "Old" becomes "Old.p5_l", which exists but was never shown by the platform's
        // dialog, so the asker is called with that file. Yes passes it to the action; no passes
        // the empty File.
        fileMan.askBeforeReplacing = [&] (const juce::File& f, std::function<void (bool)> reply) { askedAbout = f; reply (answer); };

        fileMan.dialogClosed (FileMan::saveMode, 104, folder.getChildFile ("Old"), outcome.record());

        EXPECT_EQ (askedAbout, existing);
        EXPECT_TRUE (outcome.called);
        EXPECT_EQ (outcome.file, answer ? existing : juce::File());
    }

    // Without an asker the replacement cannot be confirmed, so the action gets the cancel.
    FileMan nobodyToAsk;
    Outcome outcome;
    nobodyToAsk.dialogClosed (FileMan::saveMode, 104, folder.getChildFile ("Old"), outcome.record());
    EXPECT_TRUE (outcome.called);
    EXPECT_EQ (outcome.file, juce::File());
}

TEST (FileMan, TheDialogsAnswerReachesTheActionAfterTheDialogReturned)
{
    FileMan fileMan;
    juce::String shownTitle;
    juce::File shownStart;
    fileMan.runDialog = [&] (const juce::String& title, const juce::File& start, int, std::function<void (const juce::File&)> answer)
    {
        shownTitle = title;
        shownStart = start;
        // The fake dialog answers at once, inside runDialog, yet the action must wait until the
        // message loop runs.
        answer (start.getSiblingFile ("Pad v.12.fxp"));
    };

    Outcome outcome;
    ASSERT_TRUE (fileMan.chooseFile (FileMan::saveMode, 111, "Pad v.12", outcome.record()));
    EXPECT_FALSE (outcome.called);

    ASSERT_TRUE (MessageLoop::runUntil ([&] { return outcome.called; }));
    EXPECT_EQ (shownTitle, "Save FX Preset");
    // The suggested name "Pad v.12" gets ".fxp" added even though it already contains a dot.
    EXPECT_EQ (shownStart.getFileName(), "Pad v.12.fxp");
    EXPECT_EQ (outcome.file, shownStart);
}

TEST (FileMan, ADroppedFileManNeverActs)
{
    auto fileMan = std::make_unique<FileMan>();
    std::function<void (const juce::File&)> pendingAnswer;
    fileMan->runDialog = [&] (auto&, auto&, int, std::function<void (const juce::File&)> answer) { pendingAnswer = answer; };

    Outcome outcome;
    fileMan->chooseFile (FileMan::openMode, 3, {}, outcome.record());
    // FileMan is destroyed while its dialog is still open, so the answer that arrives afterwards
    // must do nothing, even after the message loop has run.
    fileMan.reset();
    pendingAnswer (juce::File ("/tmp/x.syx"));
    MessageLoop::runFor (20);

    EXPECT_FALSE (outcome.called);
}

// An answer that came and waits for the next pass goes with its FileMan:
// nothing of the action it was to run is kept, and it never runs.
TEST (FileMan, AnAnswerWaitingForTheNextPassGoesWithItsFileMan)
{
    auto fileMan = std::make_unique<FileMan>();
    fileMan->runDialog = [] (auto&, auto&, int, std::function<void (const juce::File&)> answer) { answer (juce::File ("/tmp/x.syx")); };

    bool called = false;
    auto token = std::make_shared<int> (0);
    // Once the local token is reset, only the action's capture holds it, so the weak pointer
    // expiring shows that destroying FileMan released the action.
    const std::weak_ptr<int> keptByTheAction (token);
    fileMan->chooseFile (FileMan::openMode, 3, {}, [&called, token] (const juce::File&) { called = true; });
    token.reset();

    fileMan.reset();
    EXPECT_TRUE (keptByTheAction.expired());
    MessageLoop::runFor (20);
    EXPECT_FALSE (called);
}

TEST (FileMan, ProgramGroupAndSingleProgramReadsOfOneFile)
{
    const auto file = scratchFolder ("filemanRead").getChildFile ("mixed.syx");
    writeBytes (file, editBufferThenTwoDumps());

    FileMan fileMan;
    ASSERT_TRUE (fileMan.readProgramDumps (file.getFullPathName()));
    // readProgramDumps passes over the single program and takes the group's two dumps, 159 bytes
    // each and 318 in all, into both programData and dataBlock.
    EXPECT_EQ (fileMan.loadedProgram->dumpCount, 2);
    EXPECT_EQ (fileMan.loadedProgram->programData.size(), 2u * 159);
    EXPECT_EQ (fileMan.dataBlock.getSize(), 2u * 159);

    // readSingleProgram on the same file picks the single program, record 3, from a 157-byte
    // message.
    ASSERT_TRUE (fileMan.readSingleProgram (file.getFullPathName()));
    EXPECT_EQ (fileMan.loadedProgram->programData, record (3));
    EXPECT_EQ (fileMan.messageBlock.getSize(), 157u);
}

TEST (FileMan, DamagedFilesGiveNothing)
{
    const auto folder = scratchFolder ("filemanDamaged");
    writeBytes (folder.getChildFile ("empty"), {});
    // Starts and ends like a SysEx message but holds only seven data bytes, and is expected to
    // yield nothing.
    writeBytes (folder.getChildFile ("nine"), bytes ({ 0xF0, 1, 2, 3, 4, 5, 6, 7, 0xF7 }));
    juce::MemoryBlock noise (3000);
    juce::Random (7).fillBitsRandomly (noise.getData(), noise.getSize());
    // Every byte of 0xF0 or above is zeroed, so the noise has no SysEx start or end bytes and can
    // hold no message.
    for (size_t i = 0; i < noise.getSize(); ++i)
        if (static_cast<juce::uint8*> (noise.getData())[i] >= 0xF0)
            static_cast<juce::uint8*> (noise.getData())[i] = 0;
    writeBytes (folder.getChildFile ("noise"), noise);
    folder.getChildFile ("folder").createDirectory();
    {
        // Writing one byte at position maxFileSize makes the file one byte larger than the limit.
        juce::FileOutputStream out (folder.getChildFile ("huge"));
        out.setPosition (UserFileIO::maxFileSize);
        out.writeByte ((char) 0x77);
    }

    using Problem = UserFileIO::Problem;
    const std::pair<const char*, Problem> cases[] =
    {
        { "empty", Problem::nothingFound }, { "nine", Problem::nothingFound }, { "noise", Problem::nothingFound },
        { "folder", Problem::isFolder }, { "huge", Problem::tooLarge }, { "missing", Problem::missing },
    };

    for (auto& [name, problem] : cases)
    {
        FileMan fileMan;
        const auto path = folder.getChildFile (name).getFullPathName();
        EXPECT_FALSE (fileMan.readProgramDumps (path)) << name;
        EXPECT_EQ (fileMan.lastProblem, problem) << name;
        EXPECT_EQ (fileMan.loadedProgram->dumpCount, 0) << name;
        EXPECT_FALSE (fileMan.readSingleProgram (path)) << name;
        EXPECT_EQ (fileMan.lastProblem, problem) << name;
    }

    FileMan fileMan;
    // Both reads refuse a relative path and an empty path.
    EXPECT_FALSE (fileMan.readProgramDumps ("relative/path.syx"));
    EXPECT_FALSE (fileMan.readSingleProgram (""));
}

TEST (FileMan, TheEditorsLoadsChooseThenRead)
{
    const auto file = scratchFolder ("filemanOpen").getChildFile ("mixed.syx");
    writeBytes (file, editBufferThenTwoDumps());

    for (const juce::File& answer : { file, juce::File() })
    {
        FileMan fileMan;
        // The fake dialog replies with the real file in the first round and with the cancel in the
        // second. Each load sets its own title and reports through its callback whether it read.
        fileMan.runDialog = [answer] (auto&, auto&, int, std::function<void (const juce::File&)> reply) { reply (answer); };

        std::optional<bool> groupRead, singleRead;
        fileMan.openProgramGroupFile ([&] (bool read) { groupRead = read; });
        ASSERT_TRUE (MessageLoop::runUntil ([&] { return groupRead.has_value(); }));
        EXPECT_EQ (*groupRead, answer == file);
        EXPECT_EQ (fileMan.title, "Load Dorizar~5/10 Program Group");

        fileMan.openSingleProgramFile ([&] (bool read) { singleRead = read; });
        ASSERT_TRUE (MessageLoop::runUntil ([&] { return singleRead.has_value(); }));
        EXPECT_EQ (*singleRead, answer == file);
        EXPECT_EQ (fileMan.title, "Load Single Dorizar~5/10 Program");
    }
}

TEST (FileMan, AFailedWriteIsReported)
{
    const auto folder = scratchFolder ("filemanWrite");
    // A folder with the target's name blocks the write.
    folder.getChildFile ("Bank.fxb").createDirectory();

    FileMan fileMan;
    EXPECT_FALSE (fileMan.writeFile (folder.getChildFile ("Bank.fxb"), bytes ({ 1 })));
    EXPECT_EQ (fileMan.lastProblem, UserFileIO::Problem::writeFailed);
    EXPECT_TRUE (fileMan.writeFile (folder.getChildFile ("Other.fxb"), bytes ({ 1 })));
    // A successful write resets lastProblem to none.
    EXPECT_EQ (fileMan.lastProblem, UserFileIO::Problem::none);
}

TEST (FileMan, ASaveWritesOnlyWhenAFileWasChosenAndSaysWhetherItWrote)
{
    const auto folder = scratchFolder ("filemanSaveFile");
    folder.getChildFile ("Blocked.fxp").createDirectory();

    struct Case { const char* what; juce::File answer; bool written; bool bytesMade; };
    // A cancel never calls the byte maker, but a failed write does, since a file was chosen.
    // "Lead" gets ".fxp" from kind 111.
    const Case cases[] =
    {
        { "chosen",        folder.getChildFile ("Lead"),    true,  true },
        { "cancelled",     juce::File(),                    false, false },
        { "write failed",  folder.getChildFile ("Blocked.fxp"), false, true },
    };

    for (auto& c : cases)
    {
        FileMan fileMan;
        fileMan.runDialog = [&c] (auto&, auto&, int, std::function<void (const juce::File&)> reply) { reply (c.answer); };
        bool bytesMade = false;
        std::optional<bool> written;

        fileMan.saveFile (111, "Lead", [&] { bytesMade = true; return bytes ({ 1, 2, 3 }); }, [&] (bool w) { written = w; });
        ASSERT_TRUE (MessageLoop::runUntil ([&] { return written.has_value(); })) << c.what;

        EXPECT_EQ (*written, c.written) << c.what;
        EXPECT_EQ (bytesMade, c.bytesMade) << c.what;
    }

    // Only the first case wrote, so Lead.fxp holds exactly its three bytes.
    EXPECT_BYTES (UserFileIO::readUserFile (folder.getChildFile ("Lead.fxp")).bytes, bytes ({ 1, 2, 3 }));
}
