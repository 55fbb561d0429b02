/*
 * Tests the TextInputCont prompt. It checks how setup's captions and category lay out the OK, NO
 * and CANCEL buttons on a 600-wide box, and which answers reach the listeners. It also checks how
 * the category menu and the painting follow the category. setup takes the message, the name, the
 * CANCEL, OK and NO captions, the category (-1 for none), then an id and a type that every answer
 * passes back. An empty caption hides its button.
 */
#include <gtest/gtest.h>
#include "librarian/filter/TextInputCont.h"
#include "controls/MouseAndRepaintProbe.h"

using namespace ControlProbe;

namespace
{
    // One answer as a listener got it; operator== lets whole vectors of answers be compared.
    struct Answer
    {
        std::string button;
        int id, type;
        bool operator== (const Answer& o) const { return button == o.button && id == o.id && type == o.type; }
    };

    struct PromptRecorder : textmsgListener
    {
        std::vector<Answer> answers;
        void textMsgOk (int id, int type) override     { answers.push_back ({ "ok", id, type }); }
        void textMsgNo (int id, int type) override     { answers.push_back ({ "no", id, type }); }
        void textMsgCancel (int id, int type) override { answers.push_back ({ "cancel", id, type }); }
    };

    // Hidden buttons give an empty rectangle, so a case writes {} for a button not shown.
    juce::Rectangle<int> shownBounds (LibBut& b)
    {
        return b.isVisible() ? b.getBounds() : juce::Rectangle<int>();
    }
}

TEST (PromptBox, ANewBoxShowsOnlyOk)
{
    TextInputCont box;
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (0, 0, 600, 400));
    EXPECT_TRUE (box.okButton.isVisible());
    EXPECT_FALSE (box.noButton.isVisible());
    EXPECT_FALSE (box.cancelButton.isVisible());
    EXPECT_TRUE (box.nameField.isVisible());
    EXPECT_FALSE (box.isCategoryShown());
    // A box with no category reports -1.
    EXPECT_EQ (box.getCategory(), -1);
}

// Which buttons a question shows and where, on a box 600 wide.
TEST (PromptBox, CaptionsAndCategoryLayTheBoxOut)
{
    struct Case
    {
        const char* cancel; const char* ok; const char* no; int category;
        juce::Rectangle<int> okAt, noAt, cancelAt;
        bool categoryShown; const char* categoryText;
    };

    // Buttons are 100 wide on a 120 pitch and centred: three span 340 and start at (600 - 340) / 2
    // = 130, two span 220 and start at 190, one starts at 250. Showing the category moves the row
    // from y 116 to 136.
    const Case cases[] =
    {
        // YES / NO / CANCEL without a category: one row at y 116
        { "CANCEL", "YES", "NO", -1, { 130, 116, 100, 34 }, { 250, 116, 100, 34 }, { 370, 116, 100, 34 }, false, "" },
        // OK / CANCEL with a category: the field at y 94, buttons at y 136
        { "CANCEL", "OK", "", 5, { 190, 136, 100, 34 }, {}, { 310, 136, 100, 34 }, true, "STRINGS" },
        // a message closed by its single NO button, centred
        { "", "", "OK", -1, {}, { 250, 116, 100, 34 }, {}, false, "" },
        // only OK
        { "", "OK", "", -1, { 190, 116, 100, 34 }, {}, {}, false, "" },
        // a category of the "*/*" entries
        { "CANCEL", "OK", "", 23, { 190, 136, 100, 34 }, {}, { 310, 136, 100, 34 }, true, "*/*" },
    };

    TextInputCont box;

    for (const auto& c : cases)
    {
        // The same box is set up again for each case, so each layout must wholly replace the one
        // before.
        box.setup ("Question", "Name", c.cancel, c.ok, c.no, c.category, 7, 3);
        const auto label = juce::String (c.ok) + "/" + c.no + "/" + c.cancel + " " + juce::String (c.category);

        EXPECT_EQ (shownBounds (box.okButton), c.okAt) << label;
        EXPECT_EQ (shownBounds (box.noButton), c.noAt) << label;
        EXPECT_EQ (shownBounds (box.cancelButton), c.cancelAt) << label;
        EXPECT_EQ (box.isCategoryShown(), c.categoryShown) << label;
        EXPECT_EQ (box.getCategoryText(), c.categoryText) << label;
        EXPECT_EQ (box.nameField.getBounds(), juce::Rectangle<int> (160, 64, 280, 24));
        EXPECT_EQ (box.getMessageText(), "Question");
        EXPECT_EQ (box.getNameText(), "Name");

        if (c.categoryShown)
        {
            EXPECT_EQ (box.getCategoryBox(), juce::Rectangle<int> (160, 94, 280, 30)) << label;
        }
    }

    // These captions are the ones the last setup gave.
    EXPECT_EQ (box.okButton.getCaption(), "OK");
    EXPECT_EQ (box.cancelButton.getCaption(), "CANCEL");
}

TEST (PromptBox, EachButtonAnswersWithTheQuestionsIdAndType)
{
    TextInputCont box;
    PromptRecorder first, second;
    box.addListener (&first);
    box.addListener (&second);
    // first is added twice yet gets one answer per press, so a duplicate add has no effect.
    box.addListener (&first);

    struct Press { LibBut* button; const char* answer; };
    const Press presses[] = { { &box.okButton, "ok" }, { &box.noButton, "no" }, { &box.cancelButton, "cancel" } };

    // Id 256 and type 5 must come back unchanged with each answer.
    box.setup ("Append Programs?", {}, "CANCEL", "YES", "NO", -1, 256, 5);

    for (const auto& p : presses)
    {
        first.answers.clear();
        second.answers.clear();
        press (*p.button, 5, 5);

        const std::vector<Answer> expected { { p.answer, 256, 5 } };
        EXPECT_EQ (first.answers, expected) << p.answer;
        EXPECT_EQ (second.answers, expected) << p.answer;
    }
}

TEST (PromptBox, AListenerCalledFirstIsTheOneAddedLast)
{
    struct Ordered : textmsgListener
    {
        Ordered (std::vector<char>& l, char n) : log (l), name (n) {}
        void textMsgOk (int, int) override { log.push_back (name); }
        void textMsgNo (int, int) override {}
        void textMsgCancel (int, int) override {}
        std::vector<char>& log;
        char name;
    };

    std::vector<char> log;
    Ordered a (log, 'a'), b (log, 'b');
    TextInputCont box;
    box.addListener (&a);
    box.addListener (&b);
    press (box.okButton, 5, 5);
    // Listeners are called from the last added to the first.
    EXPECT_EQ (log, (std::vector<char> { 'b', 'a' }));
}

TEST (PromptBox, TheCategoryMenuChangesTheCategoryUntilTheNextQuestion)
{
    struct Case { int chosenId; int category; const char* text; };
    const Case cases[] =
    {
        { 0,  5,  "STRINGS" },   // dismissed: unchanged
        { 1,  0,  "- NOT ASSIGNED -" },
        { 13, 12, "BRASS" },
        { 21, 20, "*/*" },
        { 26, 25, "*/*" },
    };

    TextInputCont box;

    for (const auto& c : cases)
    {
        // Set up afresh before each choice, so every case starts from category 5.
        box.setup ("Rename", "Old", "CANCEL", "OK", {}, 5, 1203, 4);
        box.categoryMenuChosen (c.chosenId);
        EXPECT_EQ (box.getCategory(), c.category) << c.chosenId;
        EXPECT_EQ (box.getCategoryText(), c.text) << c.chosenId;
    }

    box.nameField.setText ("Typed", false);
    // Choosing a category leaves the typed name as it was.
    box.categoryMenuChosen (3);
    EXPECT_EQ (box.getNameText(), "Typed");
    EXPECT_EQ (box.getCategory(), 2);

    // A new question replaces both the name and the category.
    box.setup ("Next", "Fresh", "CANCEL", "OK", {}, -1, 1, 0);
    EXPECT_EQ (box.getNameText(), "Fresh");
    EXPECT_EQ (box.getCategory(), -1);
}

TEST (PromptBox, TheCategoryFieldIsPaintedOnlyWhenShown)
{
    TextInputCont box;
    box.setup ("Rename", "Old", "CANCEL", "OK", {}, 3, 1203, 4);
    auto image = snapshot (box);
    // (165, 98) lies inside the category box at (160, 94): it takes the field's colour while the
    // category is shown and the other colour once it is hidden.
    EXPECT_TRUE (nearColour (image.getPixelAt (165, 98), juce::Colour (0xFF272527)));
    EXPECT_GT (inkIn (image, box.getCategoryBox(), juce::Colour (0xFF272527)), 0);   // "PADS"

    box.setup ("Delete?", {}, "CANCEL", "OK", {}, -1, 1024, 0);
    image = snapshot (box);
    EXPECT_TRUE (nearColour (image.getPixelAt (165, 98), juce::Colour (0xFF191919)));
}
