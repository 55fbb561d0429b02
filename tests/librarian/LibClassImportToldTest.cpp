/*
 * Checks that an import from a file that yields no program reports why in a message with a single
 * OK, asks nothing, and leaves the library unchanged, whether it started empty or held one record.
 * The first test builds a scratch folder of unusable entries and feeds each one through one of two
 * load-menu items. The second checks that a cancelled dialog shows nothing, even straight after a
 * failed import.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "LibClassTestSupport.h"
#include "librarian/library/LibraryLoadMenu.h"

using namespace LibClassTestSupport;

// An import from a file that gives no program says why, with one OK, and asks
// nothing; the library stays as it was.
TEST (LibClassImportTold, AFileThatGivesNoProgramSaysWhy)
{
    const auto folder = scratchFolder ("importTold");
    // The helper returns false when it cannot make the oversized file; the test stops there rather
    // than checking a message for a file that is not there.
    ASSERT_TRUE (writeOverTheReadersCap (folder.getChildFile ("huge.p5_b")));
    folder.getChildFile ("folder.p5_b").createDirectory();
    writeBytes (folder.getChildFile ("noDumps.p5_b"), text ("F0 nothing of ours F7, over ten bytes"));
    writeBytes (folder.getChildFile ("noDumps.syx"), bytes ({ 0xF0, 0x01, 0x32, 0x06, 0xF7, 0xF0, 0x7E, 0x00, 0x06, 0x01, 0xF7 }));
    // mkfifo makes a named pipe: an entry that exists but is neither a plain file nor a folder.
    // The assertion stops the test if none can be made.
    ASSERT_EQ (::mkfifo (folder.getChildFile ("pipe.p5_b").getFullPathName().toRawUTF8(), 0600), 0);

    struct Case { const char* file; int item; const char* told; };
    const Case cases[] =
    {
        { "noDumps.p5_b", LibraryLoadMenu::programGroupFile, "No program was found in the file. " },
        { "noDumps.syx",  LibraryLoadMenu::programGroupFile, "No program was found in the file. " },
        { "folder.p5_b",  LibraryLoadMenu::programGroupFile, "The chosen item is a folder, not a file. " },
        { "vanished.p5_b", LibraryLoadMenu::programGroupFile, "The file was not found. " },
        { "huge.p5_b",    LibraryLoadMenu::programGroupFile, "The file is too large to be read. " },
        { "pipe.p5_b",    LibraryLoadMenu::programGroupFile, "The chosen item is not a regular file. " },
        // The library dialog reads a program group file as such.
        { "noDumps.p5_b", LibraryLoadMenu::libraryFile,      "No program was found in the file. " },
        { "pipe.p5_b",    LibraryLoadMenu::libraryFile,      "The chosen item is not a regular file. " },
    };

    // One record, so the filled runs can show that a failed import neither adds to nor drops what
    // was held.
    const auto kept = record (1, "Kept");

    for (const auto& c : cases)
    {
        // Each case runs twice, with an empty library and with a filled one, because the page can
        // treat the two differently on load.
        for (bool emptyLibrary : { true, false })
        {
            SCOPED_TRACE (juce::String (c.file) + (c.item == LibraryLoadMenu::libraryFile ? " as a library" : "")
                          + (emptyLibrary ? ", empty library" : ", filled library"));
            PageFixture f;
            if (! emptyLibrary)
                f.fill ({ kept });

            // The dialog gives the path; what is there is read only afterwards.
            f.dialogAnswers = { folder.getChildFile (c.file) };
            f.page->loadMenuChosen (c.item);
            // Runs whatever the load posted to the message queue, so the message is up before the
            // prompt is read.
            drainMessages();

            EXPECT_EQ (f.promptText(), c.told);
            EXPECT_EQ (f.promptCaptions(), juce::StringArray ({ "OK" }));
            EXPECT_TRUE (f.answer (Answer::no));   // the message's only button
            EXPECT_FALSE (f.promptShowing());
            EXPECT_EQ (f.list().getPendingCount(), 0);
            // An empty ByteArray stands for a library with no records.
            EXPECT_EQ (recordsOf (f.list()), emptyLibrary ? ByteArray() : recordsOf ({ kept }));
        }
    }
}

// A cancelled dialog tells nothing, even after a failed import.
TEST (LibClassImportTold, ACancelledDialogTellsNothing)
{
    const auto folder = scratchFolder ("importCancelled");
    PageFixture f;
    f.fill ({ record (1, "Kept") });
    // The dialog answers are used in turn: first a path that was never created, which gives a
    // failure message, then an empty juce::File, which is how the dialog is cancelled.
    f.dialogAnswers = { folder.getChildFile ("vanished.p5_b"), juce::File() };

    f.page->loadMenuChosen (LibraryLoadMenu::programGroupFile);
    drainMessages();
    // Dismisses the failure message, so the second load starts with no prompt showing.
    ASSERT_TRUE (f.answer (Answer::no));

    f.page->loadMenuChosen (LibraryLoadMenu::programGroupFile);
    drainMessages();
    EXPECT_FALSE (f.promptShowing()) << f.promptText();
}
