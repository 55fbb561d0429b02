/*
 * Exercises the file side of the library list: imports from program group files, library files and
 * engine groups, and saving the library. runDialog is replaced so that dialogs answer at once with
 * a chosen file. Import and save calls report through callbacks, which the tests wait for by
 * pumping the message loop. Imports pend de-duplicated records, and commitPending(false) moves
 * them into the store for byte comparison.
 */
#include <gtest/gtest.h>
#include "StsFileTestSupport.h"
#include "engine/programs/Bank_Program.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "support/MessageLoop.h"

using namespace LibraryTestRecords;
using namespace StsFileTestSupport;

namespace
{
// Every dialog the list runs is answered with this file (an empty one cancels).
void answerDialogsWith (StsFile& list, const juce::File& answer)
{
    // The lambda ignores everything the dialog asks and replies with the captured file before
    // returning.
    list.runDialog = [answer] (auto&, auto&, int, std::function<void (const juce::File&)> reply) { reply (answer); };
}
}

TEST (StsFileFiles, AProgramGroupFilePendsItsProgramsOnceEach)
{
    const auto file = scratchFolder ("groupImport").getChildFile ("group.syx");
    writeBytes (file, ProgramGroupFileFormat::image ({ record (1), record (2), record (1), record (3) }, 0));

    ListFixture f;
    answerDialogsWith (f.list, file);
    std::optional<int> pending;
    f.list.importProgramGroupFile ([&] (int n) { pending = n; });
    // runUntil pumps the message loop until the callback has set pending; the ASSERT stops the
    // test if that never happens.
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return pending.has_value(); }));

    EXPECT_EQ (*pending, 3);
    f.list.commitPending (false);
    const auto& library = f.list.getStore().bytes();
    // Record 1 appears twice in the group, so three records pend and are committed in first-seen
    // order.
    EXPECT_BYTES (juce::MemoryBlock (library.data(), library.size()), join ({ record (1), record (2), record (3) }));
}

TEST (StsFileFiles, ACancelledImportLeavesNothingPending)
{
    ListFixture f;
    f.list.importRecords (join ({ record (1) }), 0);
    answerDialogsWith (f.list, {});

    std::optional<int> pending;
    f.list.importProgramGroupFile ([&] (int n) { pending = n; });
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return pending.has_value(); }));
    // The record pended before the cancelled dialog is dropped: the count reported is zero, not
    // one.
    EXPECT_EQ (*pending, 0);

    f.list.importRecords (join ({ record (1) }), 0);
    std::optional<bool> chosen;
    f.list.importLibraryFile ([&] (bool c) { chosen = c; });
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return chosen.has_value(); }));
    EXPECT_FALSE (*chosen);
    // Cancelling the library dialog likewise reports false and empties the pending set.
    EXPECT_EQ (f.list.getPendingCount(), 0);
}

TEST (StsFileFiles, LibraryFileImportsTakeRecordsFromByte13)
{
    const auto folder = scratchFolder ("libraryImport");
    const auto records = join ({ record (1), record (2), record (1) });
    writeBytes (folder.getChildFile ("good.p5_l"), LibraryFileFormat::image (records.getData(), records.getSize()));
    // 140 bytes is 13 leading bytes plus 127, one byte short of a record, so nothing pends.
    writeBytes (folder.getChildFile ("short.p5_l"), slice (LibraryFileFormat::image (records.getData(), records.getSize()), 0, 140));
    folder.getChildFile ("folder.p5_l").createDirectory();
    writeBytes (folder.getChildFile ("group.p5_b"), ProgramGroupFileFormat::image ({ record (4), record (5), record (6) }, 0));
    writeBytes (folder.getChildFile ("group.syx"), ProgramGroupFileFormat::image ({ record (4), record (5), record (6) }, 0));

    const std::pair<const char*, int> cases[] =
    {
        { "good.p5_l", 2 }, { "short.p5_l", 0 }, { "folder.p5_l", 0 }, { "missing.p5_l", 0 },
        { "group.p5_b", 3 },   // a program group file listed by the library dialog
        { "group.syx", 3 },    // any other name is cut from byte 13: 477 - 13 bytes give 3 records of dump bytes
    };

    for (auto& [name, expected] : cases)
    {
        ListFixture f;
        f.list.importRecords (join ({ record (9) }), 0);
        // Each list starts with one record pending, so an expected 0 also shows that a failed
        // import clears it; the return value is true exactly when something pends.
        EXPECT_EQ (f.list.importLibraryFileFrom (folder.getChildFile (name)), expected > 0) << name;
        EXPECT_EQ (f.list.getPendingCount(), expected) << name;
    }

    ListFixture g;
    g.list.importLibraryFileFrom (folder.getChildFile ("group.p5_b"));
    g.list.commitPending (false);
    // The .p5_b file is decoded as a group of programs rather than cut from byte 13, so the first
    // library record is record 4 itself.
    EXPECT_BYTES (g.list.getLibraryRecord (0), block (record (4)));
}

TEST (StsFileFiles, AGroupOfTheEngineIsImportedFromItsFirstPrograms)
{
    Bank_Program group ("User Bank 0");
    for (int k = 0; k < 40; ++k)
        group.setProgramBlock (k, block (record (k % 10)));

    ListFixture f;
    // The 40 programs hold only ten distinct records (k % 10), so ten pend.
    f.list.importBank (group, 40);
    EXPECT_EQ (f.list.getPendingCount(), 10);
}

TEST (StsFileFiles, SavingWritesTheImageOrReportsNothingSaved)
{
    const auto folder = scratchFolder ("librarySave");
    folder.getChildFile ("Taken.p5_l").createDirectory();

    struct Case { const char* what; juce::File answer; bool saved; const char* written; };
    const Case cases[] =
    {
        { "chosen",          folder.getChildFile ("Mine"),  true,  "Mine.p5_l" },
        { "cancelled",       juce::File(),                  false, nullptr },
        { "a folder there",  folder.getChildFile ("Taken"), false, nullptr },
    };

    for (auto& c : cases)
    {
        ListFixture f;
        f.fill (3);
        // "Mine" is saved as Mine.p5_l because the extension is added; "Taken" becomes Taken.p5_l,
        // which is a folder, so that save reports false.
        answerDialogsWith (f.list, c.answer);

        std::optional<bool> saved;
        f.list.saveLibraryAs ([&] (bool s) { saved = s; });
        ASSERT_TRUE (MessageLoop::runUntil ([&] { return saved.has_value(); })) << c.what;
        EXPECT_EQ (*saved, c.saved) << c.what;

        if (c.written != nullptr)
        {
            EXPECT_BYTES (UserFileIO::readUserFile (folder.getChildFile (c.written)).bytes, f.list.buildLibraryImage()) << c.what;
        }
    }
}

TEST (StsFileFiles, AnEmptyLibraryWritesNoFileAndLeavesTheOldOne)
{
    const auto file = scratchFolder ("emptySave").getChildFile ("Old.p5_l");
    writeBytes (file, bytes ({ 1, 2, 3 }));

    ListFixture f;
    EXPECT_TRUE (f.list.buildLibraryImage().isEmpty());
    // An empty image means no write at all, so the old three bytes stay.
    EXPECT_FALSE (f.list.writeLibraryFile (file));
    EXPECT_BYTES (UserFileIO::readUserFile (file).bytes, bytes ({ 1, 2, 3 }));
}

TEST (StsFileFiles, AWrittenLibraryLoadsBackByteForByte)
{
    const auto file = scratchFolder ("roundTrip").getChildFile ("Lib.p5_l");
    ListFixture f;
    // Twenty-five records with categories 1, 2 and 3 in turn must load back to identical store
    // bytes.
    f.fill (25, { 1, 2, 3 });
    ASSERT_TRUE (f.list.writeLibraryFile (file));

    ListFixture g;
    ASSERT_TRUE (g.list.importLibraryFileFrom (file));
    g.list.commitPending (false);
    EXPECT_EQ (g.list.getStore().bytes(), f.list.getStore().bytes());
}

// The largest library the readers take is the largest one written.
TEST (StsFileFiles, ALibraryTooLargeToBeReadIsNeverWritten)
{
    const auto folder = scratchFolder ("limit");
    // Worked: 524287 records make 128 × 524287 = 67108736 bytes, and adding 26 gives 67108762,
    // within 67108864; one more record reaches 67108864 before the leading and trailing bytes.
    constexpr int largestReadable = 524287;   // 13 + 128 n + 13 bytes within 64 MiB

    juce::MemoryBlock records ((size_t) (largestReadable + 1) * 128, true);
    auto* bytes = static_cast<juce::uint8*> (records.getData());

    // Each record carries its index n in its first three bytes, low byte first, so all 524288
    // records differ and none is dropped as a duplicate; three bytes suffice because 524287 is
    // below 2^24.
    for (int n = 0; n <= largestReadable; ++n)
        for (int k = 0; k < 3; ++k)
            bytes[(size_t) n * 128 + (size_t) k] = (juce::uint8) (n >> (8 * k));

    ListFixture f;
    f.list.importRecords (records, 0);
    f.list.commitPending (false);
    ASSERT_EQ (f.list.getRecordCount(), largestReadable + 1);

    const auto tooLarge = folder.getChildFile ("TooLarge.p5_l");
    // Over the limit nothing is written, and the list keeps a problem whose text names the cause.
    EXPECT_FALSE (f.list.writeLibraryFile (tooLarge));
    EXPECT_EQ (UserFileIO::problemText (f.list.lastProblem), "The library is too large to be saved.");
    EXPECT_FALSE (tooLarge.exists());

    f.list.selectRow (largestReadable);
    // Deleting the last record brings the count to exactly the largest readable size, which must
    // both write and read back whole.
    f.list.deleteSelected();
    const auto largest = folder.getChildFile ("Largest.p5_l");
    EXPECT_TRUE (f.list.writeLibraryFile (largest));

    ListFixture reader;
    EXPECT_TRUE (reader.list.importLibraryFileFrom (largest));
    EXPECT_EQ (reader.list.getPendingCount(), largestReadable);
    largest.deleteFile();
}
