/*
 * Checks the list's default library file in the settings folder: when it is created, rewritten and
 * removed, how damaged or blocked files read, and how two lists share one file. Each test builds a
 * ListFixture, points its list at the file with useDefaultLibraryFile and changes the records.
 * Often a second fixture then reads back what a restart would see. The fixture deletes the file
 * before and after each test, so no test depends on what another left behind.
 */
#include <gtest/gtest.h>
#include "StsFileTestSupport.h"
#include "engine/files/SettingsPaths.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/store/DefaultLibraryFile.h"

using namespace LibraryTestRecords;
using namespace StsFileTestSupport;

namespace
{
struct DefaultLibraryTest : ::testing::Test
{
    // Deleting recursively also removes the folder that the damaged-file test leaves in the file's
    // place.
    void SetUp() override    { getDefaultLibraryFile().deleteRecursively(); }
    void TearDown() override { getDefaultLibraryFile().deleteRecursively(); }
};
}

TEST_F (DefaultLibraryTest, LivesInTheSettingsFolder)
{
    EXPECT_EQ (getDefaultLibraryFile(), SettingsPaths::settingsFolder().getChildFile ("default_Lib..p5_l"));
}

TEST_F (DefaultLibraryTest, TheCountsAreReportedFromTheStartWithoutAFile)
{
    ListFixture f;
    f.list.useDefaultLibraryFile (getDefaultLibraryFile());

    // Opening with no file yields exactly one listener event, 202 with 100, and creates no file;
    // the same event ends the restart in the next test.
    EXPECT_EQ (f.listener.events, (std::vector<Event> { { 202, 100 } }));
    EXPECT_EQ (f.list.getRecordCount(), 0);
    EXPECT_FALSE (getDefaultLibraryFile().exists());
}

TEST_F (DefaultLibraryTest, TheLibrarySurvivesARestartAfterEveryKindOfChange)
{
    std::vector<juce::uint8> before;
    {
        ListFixture f;
        f.list.useDefaultLibraryFile (getDefaultLibraryFile());
        f.fill (5, { 2, 4 });
        f.list.addProgram ("Added", block (record (70, "x", 4)));
        f.list.selectRow (0);
        f.list.deleteSelected();
        f.list.renameRecord (1, "Renamed");
        f.list.setRecordCategory (2, 9);
        before = f.list.getStore().bytes();
        EXPECT_FALSE (f.list.defaultLibraryWriteFailed());
    }

    ListFixture restarted;
    restarted.list.useDefaultLibraryFile (getDefaultLibraryFile());
    // The restarted list must hold, byte for byte, what the first list held after all its changes.
    EXPECT_EQ (restarted.list.getStore().bytes(), before);
    EXPECT_EQ (restarted.list.getRecordCount(), 5);
    // Names read back padded to 16 characters, here "Renamed" followed by nine spaces.
    EXPECT_EQ (restarted.list.getRecordName (1), "Renamed         ");
    EXPECT_EQ (restarted.listener.events.back(), (Event { 202, 100 }));
}

TEST_F (DefaultLibraryTest, AClearedLibraryStaysCleared)
{
    {
        ListFixture f;
        f.list.useDefaultLibraryFile (getDefaultLibraryFile());
        f.fill (3);
        ASSERT_TRUE (getDefaultLibraryFile().existsAsFile());
        // Clearing removes the file itself rather than leaving an empty one behind.
        f.list.clearLibrary();
        EXPECT_FALSE (getDefaultLibraryFile().exists());
    }

    ListFixture restarted;
    restarted.list.useDefaultLibraryFile (getDefaultLibraryFile());
    EXPECT_EQ (restarted.list.getRecordCount(), 0);
}

TEST_F (DefaultLibraryTest, DeletingTheLastRecordRemovesTheFile)
{
    ListFixture f;
    f.list.useDefaultLibraryFile (getDefaultLibraryFile());
    f.fill (1);
    f.list.selectRow (0);
    f.list.deleteSelected();

    // Deleting the only record also removes the file, as clearLibrary does.
    EXPECT_FALSE (getDefaultLibraryFile().exists());
}

TEST_F (DefaultLibraryTest, ADamagedDefaultFileGivesAnEmptyLibrary)
{
    const auto records = join ({ record (1), record (2) });
    const auto image = LibraryFileFormat::image (records.getData(), records.getSize());
    juce::MemoryBlock noise (777);
    juce::Random (3).fillBitsRandomly (noise.getData(), noise.getSize());

    // An image holds 13 bytes ahead of 128-byte records, so 140 bytes is one short of the first
    // whole record and 141 gives one. 13 + 256 keeps two records but drops the 13-byte tail. The
    // expected 5 for 777 bytes of noise matches (777 - 13) / 128 rounded down.
    struct Case { const char* what; juce::MemoryBlock bytes; int expected; };
    const Case cases[] =
    {
        { "empty",          {},                           0 },
        { "140 bytes",      slice (image, 0, 140),        0 },
        { "141 bytes",      slice (image, 0, 141),        1 },
        { "no tail tag",    slice (image, 0, 13 + 256),   2 },
        { "random bytes",   noise,                        5 },
    };

    for (auto& c : cases)
    {
        writeBytes (getDefaultLibraryFile(), c.bytes);
        ListFixture f;
        f.list.useDefaultLibraryFile (getDefaultLibraryFile());
        EXPECT_EQ (f.list.getRecordCount(), c.expected) << c.what;
    }

    // A folder in its place is never written over: what could not be kept is not shown.
    getDefaultLibraryFile().deleteFile();
    getDefaultLibraryFile().createDirectory();
    ListFixture f;
    f.list.useDefaultLibraryFile (getDefaultLibraryFile());
    EXPECT_EQ (f.list.getRecordCount(), 0);
    EXPECT_TRUE (f.list.defaultLibraryUnreadable());
    // Filling after the failed read reports a write failure and still shows no records, so nothing
    // appears that the folder could not store.
    f.fill (2);
    EXPECT_TRUE (f.list.defaultLibraryWriteFailed());
    EXPECT_EQ (f.list.getRecordCount(), 0);
    EXPECT_TRUE (getDefaultLibraryFile().isDirectory());
}

TEST_F (DefaultLibraryTest, ALinkedDefaultFileIsWrittenThroughToItsTarget)
{
    const auto synced = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("Synced");
    const auto target = synced.getChildFile ("library.p5_l");
    ASSERT_TRUE (synced.createDirectory().wasOk());
    ASSERT_TRUE (SettingsPaths::settingsFolder().createDirectory().wasOk());
    writeBytes (target, LibraryFileFormat::image (join ({ record (1) }).getData(), 128));
    // Makes the default file a symbolic link to a file outside the settings folder that already
    // holds one record.
    ASSERT_TRUE (target.createSymbolicLink (getDefaultLibraryFile(), true));

    {
        ListFixture f;
        f.list.useDefaultLibraryFile (getDefaultLibraryFile());
        f.list.addProgram ("Second", block (record (2)));
        EXPECT_FALSE (f.list.defaultLibraryWriteFailed());
    }

    EXPECT_TRUE (getDefaultLibraryFile().isSymbolicLink());
    // The write went through the link: the link is still a link, and its target grew to 13 + 2 *
    // 128 + 13 = 282 bytes for two records.
    EXPECT_EQ (target.getSize(), 13 + 2 * 128 + 13);

    ListFixture restarted;
    restarted.list.useDefaultLibraryFile (getDefaultLibraryFile());
    EXPECT_EQ (restarted.list.getRecordCount(), 2);
    synced.deleteRecursively();
}

// Two library pages on one settings folder, as two plug-in instances have.
TEST_F (DefaultLibraryTest, TwoPagesOnOneLibraryKeepEachOthersRecords)
{
    {
        ListFixture a, b;
        a.list.useDefaultLibraryFile (getDefaultLibraryFile());
        b.list.useDefaultLibraryFile (getDefaultLibraryFile());

        // commitPending(true) pushes A's three imported records to the file before B adds its own.
        a.list.importRecords (join ({ record (1), record (2), record (3) }), 0);
        a.list.commitPending (true);
        b.list.addProgram ("Four", block (record (4)));
        EXPECT_EQ (b.list.getRecordCount(), 4);   // A's records are shown on B too, in the file's order
        // B's new record comes after A's three and is the one selected, at index 3.
        EXPECT_EQ (b.list.getSelectedRecord(), 3);

        // A removes one of its own records: it stays removed, B's record stays.
        a.list.deleteRecord (0);
        EXPECT_EQ (a.list.getRecordCount(), 3);
    }

    ListFixture restarted;
    restarted.list.useDefaultLibraryFile (getDefaultLibraryFile());
    ASSERT_EQ (restarted.list.getRecordCount(), 3);
    // Record 1 is gone after A deleted index 0, while B's "Four" keeps its place at the end.
    EXPECT_BYTES (restarted.list.getLibraryRecord (0), block (record (2)));
    EXPECT_BYTES (restarted.list.getLibraryRecord (1), block (record (3)));
    EXPECT_EQ (restarted.list.getRecordName (2), "Four            ");
}

TEST_F (DefaultLibraryTest, ClearingAnEmptyViewKeepsTheRecordsAnotherPageAdded)
{
    ListFixture a, b;
    a.list.useDefaultLibraryFile (getDefaultLibraryFile());
    b.list.useDefaultLibraryFile (getDefaultLibraryFile());
    a.fill (3);

    // B opened the file before A filled it, so its view is empty, and this clear leaves A's three
    // 128-byte records in the file.
    b.list.clearLibrary();

    EXPECT_EQ (DefaultLibraryFile::readRecords (getDefaultLibraryFile()).getSize(), 3u * 128u);

    // Clearing what it has seen does clear it.
    b.list.clearLibrary();
    EXPECT_FALSE (getDefaultLibraryFile().exists());
}
