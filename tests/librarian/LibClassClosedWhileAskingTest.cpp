#include <gtest/gtest.h>
#include "LibClassTestSupport.h"
#include "librarian/files/UserFileIO.h"

using namespace LibClassTestSupport;

// The librarian closes (its page is deleted) while a save is still asking:
// the answers that come afterwards write nothing and touch nothing.
namespace
{
const auto firstRecord = record (1, "One"), secondRecord = record (2, "Two");

struct Step
{
    const char* name;
    int button;                   // the page button that starts the save
    bool answerYesFirst;          // its question answered YES before the dialog opens
};
}

TEST (LibClassClosedWhileAsking, AnswersAfterThePageHasGoneDoNothing)
{
    const Step steps[] =
    {
        { "SAVE's file dialog open", LibClass::saveButton, false },
        { "CLEAR ALL's save dialog open", LibClass::clearAllButton, true },
    };

    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.name);
        const auto target = scratchFolder ("closed").getChildFile ("saved.p5_l");

        PageFixture f;
        f.fill ({ firstRecord, secondRecord });
        std::function<void (const juce::File&)> reply;
        f.list().runDialog = [&reply] (auto&, auto&, int, std::function<void (const juce::File&)> r) { reply = std::move (r); };

        f.press (s.button);

        if (s.answerYesFirst)
        {
            ASSERT_TRUE (f.answer (Answer::yes));
        }

        ASSERT_TRUE (reply != nullptr) << "no dialog opened";

        f.page.reset();
        reply (target);
        drainMessages();

        EXPECT_FALSE (target.exists());
    }
}

// The page deleted while it asks whether to replace a file: nothing is written.
TEST (LibClassClosedWhileAsking, ClosingWhileAskingToReplaceLeavesTheFile)
{
    const auto folder = scratchFolder ("replace");
    const auto existing = folder.getChildFile ("mine.p5_l");
    writeBytes (existing, text ("old"));

    PageFixture f;
    f.fill ({ firstRecord });
    f.dialogAnswers = { folder.getChildFile ("mine") };
    f.press (LibClass::saveButton);
    ASSERT_EQ (f.promptText(), "Replace mine.p5_l? ");

    f.page.reset();
    drainMessages();
    EXPECT_BYTES (UserFileIO::readUserFile (existing).bytes, text ("old"));
}
