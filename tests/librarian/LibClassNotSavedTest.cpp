/*
 * Checks that a change the default library file cannot take is reported at once in the page's
 * prompt, with a single OK, and that the page then shows what the file holds. Each test fills a
 * page and spoils the file or its folder: read-only modes, a folder or pipe in its place, an
 * oversized file, a full or read-only mount, or a write from another page. It then makes a change
 * through the LibraryPageActions helpers and checks the message, the records and size shown, the
 * file's bytes and mode, and that no temporary file is left. Several tests then mend the cause and
 * check that the next change is written. Tests that need a scratch mount skip where none can be
 * made.
 */
#include <gtest/gtest.h>
#include <functional>
#include <sys/stat.h>
#include "LibClassTestSupport.h"
#include "LibraryPageActions.h"
#include "ScratchMount.h"
#include "engine/files/SettingsPaths.h"

// A change the default library file cannot take is told at once, in the page's
// prompt box, and the page goes back to what the file holds.
namespace NotSavedTest
{
using namespace LibClassTestSupport;
using namespace LibraryPageActions;

const auto one = record (1, "One"), two = record (2, "Two");

// Keeps only the nine rwx bits of st_mode, so a read-only file gives 0444. A failed stat gives -1,
// which matches no expected mode.
int permissionsOf (const juce::File& file)
{
    struct stat info;
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 ? (int) (info.st_mode & 0777) : -1;
}

// An ASSERT in a void helper returns only from the helper, so the calling test carries on after a
// failed chmod, with the failure recorded.
void setPermissions (const juce::File& file, int permissions)
{
    ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), (mode_t) permissions), 0);
}

// loadFileAsData's result is ignored. A missing file leaves the block empty, so a before-and-after
// comparison still catches a file that was removed.
juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

// The size line is the count label of the all-categories entry in the category panel, for example
// "Size: 2".
juce::String sizeShown (PageFixture& f)
{
    return f.page->getCategoryPanel().countLabel (LibClass::allCategories).text;
}

// The page told the text with its single OK button and shows the library as before.
void expectToldAndUndone (PageFixture& f, const juce::String& text, const std::vector<ByteArray>& library)
{
    // promptText gives the message with one trailing space, so the expected text gets it too.
    EXPECT_EQ (f.promptText(), text + " ");
    EXPECT_EQ (f.promptCaptions(), juce::StringArray ({ "OK" }));
    EXPECT_EQ (recordsOf (f.list()), recordsOf (library));
    EXPECT_EQ (sizeShown (f), "Size: " + juce::String ((int) library.size()));
    // The list's own flag must also record that the last write to the default file failed.
    EXPECT_TRUE (f.list().defaultLibraryWriteFailed());
}

void expectNoTemporaryFileLeft()
{
    // Every settings-folder entry matching .qd* is reported by name, so a single run lists all
    // leftovers, not just the first.
    for (const auto& entry : juce::RangedDirectoryIterator (SettingsPaths::settingsFolder(), false, ".qd*"))
        ADD_FAILURE() << entry.getFile().getFileName();
}

// Tests run as root, to whom permissions are no bar: the write itself must see them.
TEST (LibClassNotSaved, EveryChangeAReadOnlyLibraryCannotTakeIsToldAndUndone)
{
    // A two-record source for both LOAD cases. Appending it gives the "2 programs" message,
    // replacing it the "replaced" one.
    const auto source = scratchFolder ("sources").getChildFile ("ThreeAndFour.p5_l");
    writeBytes (source, libraryImage ({ record (3, "Three"), record (4, "Four") }));

    struct Case { const char* what; std::function<void (PageFixture&)> act; const char* told; };
    const Case cases[] =
    {
        { "ADD CURRENT", [] (PageFixture& f) { addCurrentNamed (f, "Bass"); }, "Bass was not added to the library" },
        { "DELETE",      [] (PageFixture& f) { deleteNamed (f, "One"); },       "One was not deleted" },
        { "RENAME",      [] (PageFixture& f) { renameNamed (f, "One", "Uno"); }, "One was not renamed" },
        { "CLEAR ALL",   [] (PageFixture& f) { clearAll (f); },           "The library was not cleared" },
        { "LOAD, append", [&] (PageFixture& f) { loadAnswering (f, source, { Answer::yes }); },
                          "2 programs were not added to the library" },
        { "LOAD, replace", [&] (PageFixture& f) { loadAnswering (f, source, { Answer::no, Answer::no }); },
                           "The library was not replaced" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PageFixture f;
        f.fill ({ one, two });
        const auto file = getDefaultLibraryFile();
        // Taken before the mode changes, so the bytes can be compared after the refused change.
        const auto before = bytesOf (file);
        // 0444 removes write permission for everyone. Because tests run as root, only the page's
        // write path itself can notice this.
        setPermissions (file, 0444);

        c.act (f);

        // The message joins the action's text to the reason, and the library shown goes back to
        // One and Two.
        expectToldAndUndone (f, juce::String (c.told) + ": default_Lib..p5_l is read-only.", { one, two });
        EXPECT_EQ (bytesOf (file), before);
        // The mode is checked as well as the bytes, so a change that alters the file's permissions
        // fails here too.
        EXPECT_EQ (permissionsOf (file), 0444);
        expectNoTemporaryFileLeft();
    }
}

// The default library file spoiled while the page runs, then mended: the
// change is told and undone, and the next one after the mend is written.
TEST (LibClassNotSaved, EachReasonIsToldAndTheFirstChangeAfterTheMendIsWritten)
{
    const auto file = getDefaultLibraryFile();
    const auto image = libraryImage ({ one, two });
    // deleteRecursively also removes a folder left at the path. Writing the two-record image back
    // mends the folder, pipe and huge-file cases to the same file.
    const auto restore = [&] { file.deleteRecursively(); writeBytes (file, image); };

    struct Case { const char* what; std::function<void()> spoil, mend; const char* reason; };
    const Case cases[] =
    {
        { "read-only file", [&] { setPermissions (file, 0444); }, [&] { setPermissions (file, 0644); },
          "default_Lib..p5_l is read-only" },
        { "a folder", [&] { file.deleteFile(); file.getChildFile ("inside").create(); }, restore,
          "default_Lib..p5_l is a folder" },
        { "a named pipe", [&] { file.deleteFile(); ::mkfifo (file.getFullPathName().toRawUTF8(), 0644); }, restore,
          "default_Lib..p5_l is not a plain file" },
        { "a huge file", [&]
          {
              juce::FileOutputStream out (file);
              // The stream is moved to maxFileSize and one byte is written there, so the file ends
              // just past the cap the readers take.
              out.setPosition (UserFileIO::maxFileSize);
              out.writeByte (1);
          }, restore, "default_Lib..p5_l is too large to be read" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PageFixture f;
        f.fill ({ one, two });

        c.spoil();
        struct stat spoiled;
        // lstat describes the entry at the path itself, pipe or folder included, without following
        // it. This snapshot is compared with the entry after the refused change.
        ASSERT_EQ (::lstat (file.getFullPathName().toRawUTF8(), &spoiled), 0);

        addCurrentNamed (f, "Bass");
        expectToldAndUndone (f, "Bass was not added to the library: " + juce::String (c.reason) + ".", { one, two });

        struct stat after;
        ASSERT_EQ (::lstat (file.getFullPathName().toRawUTF8(), &after), 0);
        // Same mode, which includes the file type, and same size: the spoiled entry was neither
        // replaced nor written to.
        EXPECT_EQ (after.st_mode, spoiled.st_mode);
        EXPECT_EQ (after.st_size, spoiled.st_size);
        expectNoTemporaryFileLeft();

        // Closes the failure message; the next add must start with no prompt.
        f.answer (Answer::no);
        c.mend();
        addCurrentNamed (f, "Bass");
        EXPECT_FALSE (f.promptShowing()) << f.promptText();
        EXPECT_EQ (f.list().getRecordCount(), 3);
        // After the mend the file's records match the list's store byte for byte, with Bass
        // written through.
        EXPECT_BYTES (DefaultLibraryFile::readRecords (file), block (f.list().getStore().bytes()));
        // Bass lands after One and Two, at index 2, its name padded to 16 characters.
        EXPECT_EQ (f.list().getRecordName (2), "Bass            ");
    }
}

TEST (LibClassNotSaved, AFullDiskIsTold)
{
    // Mounts a small scratch disk over the settings folder, so filling it stops writes to the
    // default library file.
    ScratchMount disk (ScratchMount::Kind::smallDisk, SettingsPaths::settingsFolder());

    if (! disk.isMounted())
        GTEST_SKIP() << "no small disk can be mounted here";

    PageFixture f;
    f.fill ({ one, two });
    const auto before = bytesOf (getDefaultLibraryFile());
    // fill takes the disk's remaining space and returns the file that holds it. Deleting that file
    // later frees the room for the second add.
    const auto filler = disk.fill();

    addCurrentNamed (f, "Bass");
    expectToldAndUndone (f, "Bass was not added to the library: the disk is full.", { one, two });
    EXPECT_EQ (bytesOf (getDefaultLibraryFile()), before);
    expectNoTemporaryFileLeft();

    f.answer (Answer::no);
    filler.deleteFile();
    addCurrentNamed (f, "Bass");
    EXPECT_FALSE (f.promptShowing()) << f.promptText();
    // Three records of 128 bytes each: One, Two and Bass.
    EXPECT_EQ (DefaultLibraryFile::readRecords (getDefaultLibraryFile()).getSize(), 3u * 128u);
}

TEST (LibClassNotSaved, AReadOnlySettingsFolderIsTold)
{
    PageFixture f;
    f.fill ({ one, two });
    const auto before = bytesOf (getDefaultLibraryFile());
    // Mounted after fill, so the default file already holds One and Two when the folder becomes
    // read-only.
    ScratchMount readOnly (ScratchMount::Kind::readOnly, SettingsPaths::settingsFolder());

    if (! readOnly.isMounted())
        GTEST_SKIP() << "the settings folder cannot be mounted read-only here";

    deleteNamed (f, "Two");
    expectToldAndUndone (f, "Two was not deleted: the settings folder is read-only.", { one, two });
    EXPECT_EQ (bytesOf (getDefaultLibraryFile()), before);

    f.answer (Answer::no);
    readOnly.unmount();
    deleteNamed (f, "Two");
    EXPECT_FALSE (f.promptShowing()) << f.promptText();
    // After unmounting, the repeated delete is written and only One remains.
    EXPECT_BYTES (DefaultLibraryFile::readRecords (getDefaultLibraryFile()), join ({ one }));
}

// The largest library the readers take: 524,287 records, 26 bytes short of 64 MiB.
TEST (LibClassNotSaved, AddCurrentPastTheSizeLimitIsToldAndNotShown)
{
    // 524,287 records at 128 bytes each, the count the comment above gives as the largest the
    // readers take.
    constexpr int largestReadable = 524287;
    PageFixture f;
    // The page is dropped so the file can be built before a page reads it; makePage then loads it.
    f.page.reset();
    const auto file = getDefaultLibraryFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        // Only the head tag and the tail tag are written; the stream is moved past the space of
        // largestReadable records to place the tail, so the records are not written one by one.
        out.write (LibraryFileFormat::headTag(), LibraryFileFormat::tagSize);
        out.setPosition (LibraryFileFormat::tagSize + (juce::int64) largestReadable * 128);
        out.write (LibraryFileFormat::tailTag(), LibraryFileFormat::tagSize);
    }
    // Kept to show that the refused add leaves the file's length as it was.
    const auto size = file.getSize();
    f.makePage();
    ASSERT_EQ (f.list().getRecordCount(), largestReadable);

    addCurrentNamed (f, "Bass");

    EXPECT_EQ (f.promptText(), "Bass was not added to the library: the library would be too large. ");
    // The record count and the size line stay at the limit, so the refused record is not shown.
    EXPECT_EQ (f.list().getRecordCount(), largestReadable);
    EXPECT_EQ (sizeShown (f), "Size: " + juce::String (largestReadable));
    EXPECT_EQ (file.getSize(), size);
}

// SAVE over a library file the user made read-only: not written, and told why.
TEST (LibClassNotSaved, SavingOverAReadOnlyFileIsTold)
{
    const auto target = scratchFolder ("save").getChildFile ("Mine.p5_l");
    const auto old = libraryImage ({ record (9, "Old") });
    writeBytes (target, old);
    // The target is made read-only before the page saves to it.
    setPermissions (target, 0444);

    PageFixture f;
    f.fill ({ one, two });
    f.dialogAnswers = { target };
    f.press (LibClass::saveButton);

    EXPECT_EQ (f.promptText(), "The file is read-only: it was not written. ");
    // The target still holds its old one-record image.
    EXPECT_BYTES (bytesOf (target), old);
}

// A library the user made private stays private.
TEST (LibClassLibraryFile, AChangeKeepsTheFilesPermissions)
{
    PageFixture f;
    f.fill ({ one, two });
    // 0600 gives the owner alone read and write. Both changes below must keep that mode.
    setPermissions (getDefaultLibraryFile(), 0600);

    addCurrentNamed (f, "Bass");
    deleteNamed (f, "One");

    EXPECT_FALSE (f.promptShowing()) << f.promptText();
    // After adding Bass and deleting One, two records of 128 bytes remain.
    EXPECT_EQ (DefaultLibraryFile::readRecords (getDefaultLibraryFile()).getSize(), 2u * 128u);
    EXPECT_EQ (permissionsOf (getDefaultLibraryFile()), 0600);
}
}

namespace NotSavedTest
{
// Another page added Bass since this page last read the file; this page's
// change then cannot be written: it shows what the file holds, Bass included.
TEST (LibClassNotSaved, AChangeNotWrittenShowsWhatTheFileHolds)
{
    struct Case { const char* what; std::function<void (PageFixture&)> act; const char* told; };
    const Case cases[] =
    {
        { "ADD CURRENT", [] (PageFixture& f) { addCurrentNamed (f, "Lead"); }, "Lead was not added to the library" },
        { "DELETE",      [] (PageFixture& f) { deleteNamed (f, "One"); },       "One was not deleted" },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Both fixtures use the same default library file, so a write from one changes what the
        // other finds.
        PageFixture pages[2];
        auto& page = pages[0];
        auto& other = pages[1];
        page.fill ({ one });
        other.page.reset();
        // The other page is rebuilt after the first page's fill, so it reads the file holding One
        // before it adds Bass.
        other.makePage();
        // A distinct current program, so ADD CURRENT on the other page does not find it already
        // held.
        other.processor.deviceModel.programGroup->setEditBuffer (record (77));
        addCurrentNamed (other, "Bass");
        ASSERT_FALSE (other.promptShowing()) << other.promptText();

        const auto file = getDefaultLibraryFile();
        // From here the first page's change cannot be written, while its list still lacks Bass.
        setPermissions (file, 0444);
        // Another distinct program, so the first page's ADD CURRENT case reaches the write instead
        // of finding the program held.
        page.processor.deviceModel.programGroup->setEditBuffer (record (78));
        c.act (page);

        EXPECT_EQ (page.promptText(), juce::String (c.told) + ": default_Lib..p5_l is read-only. ");
        // The page drops its own view and shows the file: One, then Bass from the other page.
        EXPECT_EQ (namesShown (page).joinIntoString (", "), "One, Bass");
        EXPECT_EQ (recordsOf (page.list()), listOf (DefaultLibraryFile::readRecords (file)));
        EXPECT_EQ (sizeShown (page), "Size: 2");
        // Writes are allowed again so the next case and later tests can use the file.
        setPermissions (file, 0644);
    }
}
}
