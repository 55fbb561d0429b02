/*
 * Tests the rename box: a single-line editor for a name of at most 16 characters above Cancel and
 * OK buttons, built at a given position from a starting name. The last test drives the buttons
 * through a listener that destroys the box from inside its callback, as an owner closing the
 * dialog would.
 */
#include "controls/dialogs/RenameCnt.h"
#include "MouseAndRepaintProbe.h"

#include <gtest/gtest.h>

using namespace ControlProbe;

TEST (RenameCnt, LaysOutTheFieldAndBothButtons)
{
    RenameCnt box (30, 40, "Warm Pad");

    // A 180 by 50 box: the field takes the top 24 rows, the buttons rows 26 to 43, Cancel at the
    // left and OK flush right at 180 - 50 = 130.
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (30, 40, 180, 50));
    EXPECT_EQ (box.nameEditor.getBounds(), juce::Rectangle<int> (0, 0, 180, 24));
    EXPECT_EQ (box.okButton.getBounds(), juce::Rectangle<int> (130, 26, 50, 18));
    EXPECT_EQ (box.cancelButton.getBounds(), juce::Rectangle<int> (0, 26, 50, 18));
    EXPECT_EQ (box.okButton.getId(), 1111);
    EXPECT_EQ (box.cancelButton.getId(), 1113);
    EXPECT_EQ (box.nameEditor.getText(), "Warm Pad");
    EXPECT_FALSE (box.nameEditor.isMultiLine());
    EXPECT_FALSE (box.nameEditor.isReadOnly());

    const auto image = snapshot (box);
    EXPECT_EQ (image.getPixelAt (90, 25), juce::Colour (0xFF221414));   // between the field and the buttons
}

TEST (RenameCnt, SeventeenthCharacterIsRefused)
{
    RenameCnt box (0, 0, "");

    // Types 'a' to 'q'; the seventeenth key must be refused.
    for (int i = 0; i < 17; ++i)
        box.nameEditor.keyPressed (juce::KeyPress ('a' + i, juce::ModifierKeys(), (juce::juce_wchar) ('a' + i)));

    EXPECT_EQ (box.nameEditor.getText(), "abcdefghijklmnop");

    RenameCnt longName (0, 0, "A name far too long for it");
    // A starting name longer than 16 characters is cut to its first 16.
    EXPECT_EQ (longName.nameEditor.getText(), "A name far too l");
}

TEST (RenameCnt, ReturnDoesNotStartANewLine)
{
    RenameCnt box (0, 0, "Bass");
    box.nameEditor.moveCaretToEnd();
    box.nameEditor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_EQ (box.nameEditor.getText(), "Bass");
}

TEST (RenameCnt, OwnerClosingFromOkOrCancelEndsTheClick)
{
    struct WriteDialog : stsbutListener
    {
        WriteDialog() { open(); }

        void open()
        {
            box = std::make_unique<RenameCnt> (10, 10, "Lead");
            box->okButton.addListener (this);
            box->cancelButton.addListener (this);
        }

        void stsButClicked (StsBut*, int id) override
        {
            ids.push_back (id);
            // The name is read before reset() destroys the box and its editor.
            names.push_back (box->nameEditor.getText());
            box.reset();
        }

        std::unique_ptr<RenameCnt> box;
        std::vector<int> ids;
        std::vector<juce::String> names;
    };

    WriteDialog dialog;
    click (dialog.box->okButton, 25, 9);
    // click() must return without touching the destroyed button.
    EXPECT_EQ (dialog.box, nullptr);
    dialog.open();
    click (dialog.box->cancelButton, 25, 9);
    EXPECT_EQ (dialog.box, nullptr);

    EXPECT_EQ (dialog.ids, (std::vector<int> { 1111, 1113 }));
    EXPECT_EQ (dialog.names, (std::vector<juce::String> { "Lead", "Lead" }));
}
