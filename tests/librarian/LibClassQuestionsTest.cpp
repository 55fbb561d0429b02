/*
 * Tests the questions the page asks before LOAD from a library file and before CLEAR ALL, and what
 * each chain of answers does. Each QuestionCase gives the answers, what the save dialog returns,
 * the questions expected in order, the library expected afterwards, and whether a write failure
 * should be shown. answerAll notes each prompt before answering it, and expectOutcome checks those
 * texts, the records, the saved file, the last prompt and the default library file. Further tests
 * cover loads into an empty library, a cancelled file dialog, SAVE asking before replacing a file
 * reached by adding the extension, and library files that cannot be read.
 */
#include <gtest/gtest.h>
#include "LibClassTestSupport.h"
#include "librarian/library/LibraryLoadMenu.h"

using namespace LibClassTestSupport;

namespace
{
// What the save dialog does in a case: never reached, gives a writable path, is cancelled, or
// gives a path that cannot be written.
enum class SaveDialog { none, saves, cancelled, fails };

struct QuestionCase
{
    const char* name;
    std::vector<Answer> answers;
    SaveDialog save;
    std::vector<const char*> questions;       // every question asked, in order
    std::vector<ByteArray> library;           // the library afterwards
    // True when the prompt left at the end must be the write-failure message rather than no
    // prompt.
    bool failureShown;
};

const auto recordOne = record (1, "One"), recordTwo = record (2, "Two"), recordThree = record (3, "Three"), recordFour = record (4, "Four");

// The save dialog's answer for a case: a fresh file, nothing, or a path that cannot be written.
juce::File saveTarget (SaveDialog save, const juce::File& folder)
{
    if (save == SaveDialog::saves)
        return folder.getChildFile ("saved.p5_l");

    if (save == SaveDialog::fails)
    {
        // A plain file named blocker stands where a folder would be needed, so a path beneath it
        // cannot be created and the save fails.
        writeBytes (folder.getChildFile ("blocker"), text ("not a folder"));
        return folder.getChildFile ("blocker").getChildFile ("saved.p5_l");
    }

    // An empty juce::File is the dialog's cancel; it is also returned for the none case, where the
    // dialog is never reached.
    return {};
}

// Answers the questions in turn, noting each question's text before answering it.
std::vector<juce::String> answerAll (PageFixture& f, const std::vector<Answer>& answers)
{
    std::vector<juce::String> asked;

    for (auto a : answers)
    {
        // The text is noted before answering, because the answer closes or replaces the prompt.
        asked.push_back (f.promptText());
        EXPECT_TRUE (f.answer (a)) << asked.back();
    }

    return asked;
}

void expectOutcome (PageFixture& f, const QuestionCase& c, const std::vector<juce::String>& asked,
                    const juce::File& folder)
{
    std::vector<juce::String> expected;
    for (auto q : c.questions)
        expected.push_back (juce::String (q) + " ");

    EXPECT_EQ (asked, expected);
    EXPECT_EQ (recordsOf (f.list()), recordsOf (c.library));

    const auto saved = folder.getChildFile ("saved.p5_l");
    // Only the saves case may create saved.p5_l. It must hold the library as it was before
    // replacing or clearing: One and Two.
    if (c.save == SaveDialog::saves)
        EXPECT_BYTES (UserFileIO::readUserFile (saved).bytes, libraryImage ({ recordOne, recordTwo }));
    else
        EXPECT_FALSE (saved.exists());

    if (c.failureShown)
        EXPECT_EQ (f.promptText(), "The file could not be written. ");
    else
        EXPECT_FALSE (f.promptShowing()) << f.promptText();

    // The default library file holds what the library holds.
    EXPECT_BYTES (DefaultLibraryFile::readRecords (getDefaultLibraryFile()), join (c.library));
}
}

TEST (LibClassQuestions, LoadingIntoAFilledLibraryAsksAndActsOnEveryAnswer)
{
    // Seven chains of answers. Only NO followed by YES reaches the save dialog, and only a
    // completed save lets the replacement go ahead.
    const QuestionCase cases[] =
    {
        { "YES appends", { Answer::yes }, SaveDialog::none,
          { "Append Programs?" }, { recordOne, recordTwo, recordThree, recordFour }, false },
        { "CANCEL keeps", { Answer::cancel }, SaveDialog::none,
          { "Append Programs?" }, { recordOne, recordTwo }, false },
        { "NO, NO replaces unsaved", { Answer::no, Answer::no }, SaveDialog::none,
          { "Append Programs?", "Save the Current Library?" }, { recordThree, recordFour }, false },
        { "NO, CANCEL keeps", { Answer::no, Answer::cancel }, SaveDialog::none,
          { "Append Programs?", "Save the Current Library?" }, { recordOne, recordTwo }, false },
        { "NO, YES saves then replaces", { Answer::no, Answer::yes }, SaveDialog::saves,
          { "Append Programs?", "Save the Current Library?" }, { recordThree, recordFour }, false },
        { "NO, YES with the dialog cancelled keeps", { Answer::no, Answer::yes }, SaveDialog::cancelled,
          { "Append Programs?", "Save the Current Library?" }, { recordOne, recordTwo }, false },
        { "NO, YES with the save failing keeps and tells", { Answer::no, Answer::yes }, SaveDialog::fails,
          { "Append Programs?", "Save the Current Library?" }, { recordOne, recordTwo }, true },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto folder = scratchFolder ("loadQuestions");
        const auto source = folder.getChildFile ("source.p5_l");
        writeBytes (source, libraryImage ({ recordThree, recordFour }));

        PageFixture f;
        f.fill ({ recordOne, recordTwo });
        // The dialog answers are used in turn: the library file to load, then the save target.
        // Cases that never reach the save dialog leave the second unused.
        f.dialogAnswers = { source, saveTarget (c.save, folder) };

        f.page->loadMenuChosen (LibraryLoadMenu::libraryFile);
        drainMessages();
        const auto asked = answerAll (f, c.answers);
        expectOutcome (f, c, asked, folder);

        // Whatever the answers, the imported records stay pending.
        EXPECT_EQ (f.list().getPendingCount(), 2);
    }
}

TEST (LibClassQuestions, ClearAllAsksToSaveAndActsOnEveryAnswer)
{
    const QuestionCase cases[] =
    {
        { "NO clears", { Answer::no }, SaveDialog::none, { "Save Current Library?" }, {}, false },
        { "CANCEL keeps", { Answer::cancel }, SaveDialog::none, { "Save Current Library?" }, { recordOne, recordTwo }, false },
        { "YES saves then clears", { Answer::yes }, SaveDialog::saves, { "Save Current Library?" }, {}, false },
        { "YES with the dialog cancelled keeps", { Answer::yes }, SaveDialog::cancelled,
          { "Save Current Library?" }, { recordOne, recordTwo }, false },
        { "YES with the save failing keeps and tells", { Answer::yes }, SaveDialog::fails,
          { "Save Current Library?" }, { recordOne, recordTwo }, true },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto folder = scratchFolder ("clearQuestions");

        PageFixture f;
        f.fill ({ recordOne, recordTwo });
        // CLEAR ALL opens no file dialog, so the save target is the only answer queued.
        f.dialogAnswers = { saveTarget (c.save, folder) };

        f.press (LibClass::clearAllButton);
        const auto asked = answerAll (f, c.answers);
        expectOutcome (f, c, asked, folder);
    }
}

TEST (LibClassQuestions, AnEmptyLibraryTakesEveryLoadSourceWithoutAQuestion)
{
    const auto folder = scratchFolder ("emptyLoads");
    const auto libraryFile = folder.getChildFile ("source.p5_l");
    // Three and Four, then Three again. The empty-library load below expects two records, so the
    // repeated Three is taken once.
    writeBytes (libraryFile, libraryImage ({ recordThree, recordFour, recordThree }));

    {
        PageFixture f;
        f.dialogAnswers = { libraryFile };
        f.page->loadMenuChosen (LibraryLoadMenu::libraryFile);
        drainMessages();
        EXPECT_FALSE (f.promptShowing());
        EXPECT_EQ (recordsOf (f.list()), recordsOf ({ recordThree, recordFour }));
    }
    {
        PageFixture f;
        // Loads device group 7, so the first record must equal that group's first program block.
        f.page->loadMenuChosen (LibraryLoadMenu::firstGroup + 7);
        EXPECT_FALSE (f.promptShowing());
        ASSERT_GT (f.list().getRecordCount(), 0);
        EXPECT_BYTES (f.list().getLibraryRecord (0), f.processor.deviceModel.getGroup (7)->getProgramBlock (0));
    }
    {
        PageFixture f;
        // The preset bank's first record must equal the program group's first program block.
        f.page->loadMenuChosen (LibraryLoadMenu::presetBank);
        EXPECT_FALSE (f.promptShowing());
        ASSERT_GT (f.list().getRecordCount(), 0);
        EXPECT_BYTES (f.list().getLibraryRecord (0), f.processor.deviceModel.programGroup->getProgramBlock (0));
    }
}

TEST (LibClassQuestions, ACancelledLibraryFileDialogAsksNothing)
{
    PageFixture f;
    f.fill ({ recordOne });
    // No dialog answer is queued, and the test expects this to act as a cancel: no question and
    // nothing pending.
    f.page->loadMenuChosen (LibraryLoadMenu::libraryFile);
    drainMessages();
    EXPECT_FALSE (f.promptShowing());
    EXPECT_EQ (f.list().getPendingCount(), 0);
}

TEST (LibClassQuestions, SavingOverAFileTheExtensionLedToAsksFirst)
{
    for (auto reply : { Answer::yes, Answer::cancel })
    {
        const auto folder = scratchFolder ("replace");
        const auto existing = folder.getChildFile ("mine.p5_l");
        writeBytes (existing, text ("old"));

        PageFixture f;
        f.fill ({ recordOne });
        // The dialog gives the name without its extension. The save adds .p5_l and so reaches the
        // existing file, which must be confirmed first.
        f.dialogAnswers = { folder.getChildFile ("mine") };
        f.press (LibClass::saveButton);

        EXPECT_EQ (f.promptText(), "Replace mine.p5_l? ");
        EXPECT_EQ (f.promptCaptions(), juce::StringArray ({ "YES", "CANCEL" }));
        f.answer (reply);

        // YES writes the one-record library over the file; CANCEL leaves its old text.
        EXPECT_BYTES (UserFileIO::readUserFile (existing).bytes,
                      reply == Answer::yes ? libraryImage ({ recordOne }) : text ("old"));
        EXPECT_FALSE (f.promptShowing());
    }
}

TEST (LibClassQuestions, ALibraryFileThatCannotBeReadIsToldAndNothingIsAsked)
{
    const auto folder = scratchFolder ("unreadableLoads");
    ASSERT_TRUE (writeOverTheReadersCap (folder.getChildFile ("huge.p5_l")));
    folder.getChildFile ("folder.p5_l").createDirectory();
    // One hundred zero bytes, too few for what a library file must hold.
    writeBytes (folder.getChildFile ("short.p5_l"), juce::MemoryBlock (100, true));

    struct Case { const char* name; const char* text; };
    const Case cases[] =
    {
        { "huge.p5_l",    "The file is too large to be read. " },
        { "folder.p5_l",  "The chosen item is a folder, not a file. " },
        { "missing.p5_l", "The file was not found. " },
        { "short.p5_l",   "The file is too short to hold what it should. " },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        PageFixture f;
        f.fill ({ recordOne, recordTwo });
        f.dialogAnswers = { folder.getChildFile (c.name) };
        f.page->loadMenuChosen (LibraryLoadMenu::libraryFile);
        drainMessages();

        EXPECT_EQ (f.promptText(), c.text);
        EXPECT_EQ (f.promptCaptions(), juce::StringArray ({ "OK" }));
        // Answer::no presses the message's single OK button; the true result shows a button took
        // it.
        EXPECT_TRUE (f.answer (Answer::no));   // the message's only button
        EXPECT_FALSE (f.promptShowing());
        // Every unreadable file leaves One and Two as they were, with no append or replace
        // question asked.
        EXPECT_EQ (recordsOf (f.list()), recordsOf ({ recordOne, recordTwo }));
    }
}
