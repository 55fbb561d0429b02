#include "AnsweredLaterFixture.h"

#include "engine/processor/StateBlocks.h"
#include "librarian/library/LibClass.h"
#include "librarian/presets/Plugin_Bank.h"
#include "tests/librarian/LibClassTestSupport.h"
#include "tests/support/FreshFolder.h"

// A page's prompt box is open, a name typed into it, when the answer of a file
// dialog that does not block the page asks a question of its own (replace the
// file? append the programs? the file could not be written). The question
// shows at once; once it is answered the prompt comes back as it was, typing
// goes on into its name, and its OK does what it would have done.
namespace
{
// What a prompt box shows, to compare before and after it was covered.
struct Shown
{
    juce::String message, name, category;
    juce::StringArray captions;   // the visible buttons' captions, OK / NO / Cancel
    bool nameShown = false;

    bool operator== (const Shown& o) const
    {
        return message == o.message && name == o.name && category == o.category
            && captions == o.captions && nameShown == o.nameShown;
    }
};

void PrintTo (const Shown& s, std::ostream* os)
{
    *os << "\"" << s.message << "\" name \"" << s.name << "\" category \"" << s.category
        << "\" buttons " << s.captions.joinIntoString ("/") << (s.nameShown ? "" : " (no name field)");
}

Shown shownIn (TextInputCont& box)
{
    Shown s;

    if (! box.isShowing())
    {
        s.message = "(hidden)";
        return s;
    }

    s.message = box.getMessageText();
    s.name = box.getNameText();
    s.category = box.isCategoryShown() ? box.getCategoryText() : juce::String();

    for (auto* b : { &box.okButton, &box.noButton, &box.cancelButton })
        if (b->isVisible())
            s.captions.add (b->getCaption());

    s.nameShown = box.nameField.isVisible();
    return s;
}

juce::MemoryBlock presetOf (const ByteArray& record)
{
    juce::MemoryBlock preset (StateBlocks::programStateHeader(), (size_t) StateBlocks::programHeaderSize);
    preset.append (record.data(), record.size());
    return preset;
}

constexpr int brass = 12;

struct CoveredPrompt : AnsweredLater
{
    // Letters and spaces, as the platform delivers them to the window.
    void type (juce::Component& win, const juce::String& text)
    {
        for (auto ch : text)
            PeerKeys::press (win, (int) juce::CharacterFunctions::toUpperCase (ch), {}, ch);
    }

    // A click in the name field, then Ctrl+A and "Big Pad" over all of it,
    // the caret moved back before "Pad".
    void typeName (juce::Component& win, juce::TextEditor& field)
    {
        clickField (field);
        PeerKeys::pressCtrl (win, 'a');
        type (win, "Big Pad");

        for (int i = 0; i < 3; ++i)
            PeerKeys::press (win, juce::KeyPress::leftKey);
    }

    void chooseCategory (TextInputCont& box, const juce::String& name)
    {
        PeerKeys::click (box, box.getCategoryBox().getCentre());
        ASSERT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 10000));
        ASSERT_TRUE (chooseFromMenu (name));
    }

    void openMenuAndChoose (juce::Component& button, const juce::String& item)
    {
        click (button);
        ASSERT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 10000));
        ASSERT_TRUE (chooseFromMenu (item));
    }

    // The page's file dialog, answered when the test says.
    FileMan::DialogRunner keepDialogOpen()
    {
        return [this] (const juce::String&, const juce::File&, int, std::function<void (const juce::File&)> reply)
        {
            dialogAnswer = std::move (reply);
        };
    }

    void answerDialog (const juce::File& file)
    {
        ASSERT_TRUE (dialogAnswer != nullptr) << "no dialog is open";
        std::exchange (dialogAnswer, nullptr) (file);
        MessageLoop::runFor (10);
    }

    std::function<void (const juce::File&)> dialogAnswer;
};

//==============================================================================
enum class First { addCurrent, rename, deleteRecord };
enum class Covering { replaceYes, replaceCancel, appendYes, writeFails };

struct LibraryCase
{
    const char* name;
    First first;
    Covering covering;
};

void PrintTo (const LibraryCase& c, std::ostream* os)  { *os << c.name; }

struct CoveredLibraryPrompt : CoveredPrompt, ::testing::WithParamInterface<LibraryCase> {};

ByteArray recordAt (const StsFile& list, int n)
{
    const auto* bytes = static_cast<const juce::uint8*> (list.getStore().record (n));
    return ByteArray (bytes, bytes + ProgramRecord::size);
}
}

TEST_P (CoveredLibraryPrompt, ComesBackAsItWasAndActsOnWhatItWasOpenedFor)
{
    const auto& c = GetParam();
    const std::vector<ByteArray> held { program (1, "One"), program (2, "Two"), program (3, "Three") };
    const std::vector<ByteArray> more { program (4, "Four"), program (5, "Five") };
    const auto image = LibClassTestSupport::libraryImage (held);
    getDefaultLibraryFile().replaceWithData (image.getData(), image.getSize());
    const auto current = program (60, "Unsaved X");
    hostGroup().setEditBuffer (current);

    const auto folder = FreshFolder::forThisTest();
    const auto existing = folder.getChildFile ("mine.p5_l");
    ASSERT_TRUE (existing.replaceWithText ("old"));
    const auto toLoad = folder.getChildFile ("more.p5_l");
    const auto moreImage = LibClassTestSupport::libraryImage (more);
    ASSERT_TRUE (toLoad.replaceWithData (moreImage.getData(), moreImage.getSize()));
    const auto blocker = folder.getChildFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));

    auto& win = openLibrarian();
    click (win.getContent().getTab (Lib_Manager_Comp::libraryTab));
    auto& page = *win.getContent().getLibraryPage();
    auto& list = page.getList();
    ASSERT_EQ (list.getRecordCount(), 3);
    list.runDialog = keepDialogOpen();

    // The dialog opens first; the platform's own leaves the page free meanwhile.
    if (c.covering == Covering::appendYes)
        openMenuAndChoose (page.getButton (LibClass::loadButton), "From Library File");
    else
        click (page.getButton (LibClass::saveButton));

    ASSERT_TRUE (dialogAnswer != nullptr);

    if (c.first != First::addCurrent)
    {
        PeerKeys::click (list, { 30, 34 + 17 });
        ASSERT_EQ (list.getRecordName (list.getSelectedRecord()).trimEnd(), "Two");
    }

    const int button = c.first == First::addCurrent ? LibClass::addCurrentButton
                     : c.first == First::rename     ? LibClass::renameButton
                                                    : LibClass::deleteButton;
    click (page.getButton (button));
    ASSERT_NE (page.getPrompt(), nullptr);
    auto& prompt = *page.getPrompt();
    ASSERT_TRUE (prompt.isShowing());

    if (c.first != First::deleteRecord)
    {
        typeName (win, prompt.nameField);
        chooseCategory (prompt, "Brass");
        ASSERT_EQ (prompt.getNameText(), juce::String ("Big Pad"));
    }

    const auto before = shownIn (prompt);

    // The dialog's answer asks over the prompt; the question is answered.
    switch (c.covering)
    {
        case Covering::replaceYes:
        case Covering::replaceCancel:
            answerDialog (folder.getChildFile ("mine"));
            ASSERT_EQ (prompt.getMessageText(), juce::String ("Replace mine.p5_l? "));
            click (c.covering == Covering::replaceYes ? prompt.okButton : prompt.cancelButton);
            break;
        case Covering::appendYes:
            answerDialog (toLoad);
            ASSERT_EQ (prompt.getMessageText(), juce::String ("Append Programs? "));
            click (prompt.okButton);
            break;
        case Covering::writeFails:
            answerDialog (blocker.getChildFile ("saved.p5_l"));
            ASSERT_EQ (prompt.getMessageText(), juce::String ("The file could not be written. "));
            click (prompt.noButton);
            break;
    }

    // Back as it was; typing goes on where it stopped.
    EXPECT_EQ (shownIn (prompt), before);
    ASSERT_TRUE (prompt.isShowing());

    if (c.first != First::deleteRecord)
    {
        EXPECT_TRUE (prompt.nameField.hasKeyboardFocus (false));
        type (win, "Fat ");
        EXPECT_EQ (prompt.getNameText(), juce::String ("Big Fat Pad"));
    }

    click (prompt.okButton);
    EXPECT_FALSE (prompt.isShowing());

    // The question's own answer was acted on.
    auto expected = held;
    if (c.covering == Covering::appendYes)
        expected.insert (expected.end(), more.begin(), more.end());

    juce::MemoryBlock saved;
    existing.loadFileAsData (saved);
    EXPECT_BYTES (saved, c.covering == Covering::replaceYes ? image : LibClassTestSupport::text ("old"));

    // The prompt's OK acted on what it was opened for.
    if (c.first == First::addCurrent)
        expected.push_back (ProgramWrite::renamedCopy (current, "Big Fat Pad", brass));
    else if (c.first == First::rename)
        expected[1] = ProgramWrite::renamedCopy (held[1], "Big Fat Pad", brass);
    else
        expected.erase (expected.begin() + 1);

    std::vector<ByteArray> records;
    for (int n = 0; n < list.getRecordCount(); ++n)
        records.push_back (recordAt (list, n));

    EXPECT_EQ (records, expected);
}

INSTANTIATE_TEST_SUITE_P (Questions, CoveredLibraryPrompt, ::testing::Values (
    LibraryCase { "ADD CURRENT under the replace question, YES", First::addCurrent, Covering::replaceYes },
    LibraryCase { "RENAME under the replace question, CANCEL", First::rename, Covering::replaceCancel },
    LibraryCase { "DELETE under the replace question, YES", First::deleteRecord, Covering::replaceYes },
    LibraryCase { "RENAME under Append Programs, YES", First::rename, Covering::appendYes },
    LibraryCase { "DELETE under Append Programs, YES", First::deleteRecord, Covering::appendYes },
    LibraryCase { "ADD CURRENT under a failed save", First::addCurrent, Covering::writeFails }));

//==============================================================================
// The preset page's rename prompt, covered by the replace question of a
// preset save whose dialog was answered meanwhile.
TEST_F (CoveredPrompt, PresetRenameComesBackAfterTheReplaceQuestion)
{
    processor().setCurrentProgram (3);
    const auto slot3 = hostGroup().getProgram (3);
    const auto folder = FreshFolder::forThisTest();
    const auto existing = folder.getChildFile ("mine.fxp");
    ASSERT_TRUE (existing.replaceWithText ("old"));

    auto& win = openLibrarian();
    auto& page = *win.getContent().getPresetBankPage();
    click (page.getSetCurrentDialog()->cancelButton);
    page.runDialog = keepDialogOpen();

    openMenuAndChoose (page.getButton (Plugin_Bank::saveButton), "Save Slot 3 Preset as");
    ASSERT_TRUE (dialogAnswer != nullptr);

    click (page.getButton (Plugin_Bank::renameButton));
    ASSERT_NE (page.getPrompt(), nullptr);
    auto& prompt = *page.getPrompt();
    ASSERT_TRUE (prompt.isShowing());
    typeName (win, prompt.nameField);
    chooseCategory (prompt, "Brass");
    const auto before = shownIn (prompt);
    ASSERT_EQ (before.message, juce::String ("Rename Slot 3:"));

    answerDialog (folder.getChildFile ("mine"));
    ASSERT_EQ (prompt.getMessageText(), juce::String ("Replace mine.fxp?"));
    click (prompt.okButton);

    EXPECT_EQ (shownIn (prompt), before);
    ASSERT_TRUE (prompt.isShowing());
    EXPECT_TRUE (prompt.nameField.hasKeyboardFocus (false));
    type (win, "Fat ");
    click (prompt.okButton);
    EXPECT_FALSE (prompt.isShowing());

    EXPECT_EQ (hostGroup().getProgram (3), ProgramWrite::renamedCopy (slot3, "Big Fat Pad", brass));
    juce::MemoryBlock saved;
    existing.loadFileAsData (saved);
    EXPECT_BYTES (saved, presetOf (slot3));
}

// SET CURRENT is an overlay of its own; F5 in the editor opens it over the
// rename prompt. The replace question shows over both and, answered, leaves
// SET CURRENT as it was, in front, its name field still taking the keys; the
// rename prompt is back behind it, and its OK renames the slot it was opened for.
TEST_F (CoveredPrompt, SetCurrentStaysAsItWasUnderTheReplaceQuestion)
{
    processor().setCurrentProgram (6);
    const auto slot6 = hostGroup().getProgram (6);
    const auto edited = program (50, "Slot 6");
    hostGroup().setEditBuffer (edited);
    const auto folder = FreshFolder::forThisTest();
    const auto existing = folder.getChildFile ("mine.fxp");
    ASSERT_TRUE (existing.replaceWithText ("old"));

    auto& win = openLibrarian();
    auto& page = *win.getContent().getPresetBankPage();
    auto& dialog = *page.getSetCurrentDialog();
    click (dialog.cancelButton);
    page.runDialog = keepDialogOpen();
    const auto inFront = [&page] (juce::Component& a, juce::Component& b)
    {
        return page.getIndexOfChildComponent (&a) > page.getIndexOfChildComponent (&b);
    };

    openMenuAndChoose (page.getButton (Plugin_Bank::saveButton), "Save Slot 6 Preset as");
    click (page.getButton (Plugin_Bank::renameButton));
    ASSERT_NE (page.getPrompt(), nullptr);
    auto& prompt = *page.getPrompt();
    const auto renaming = shownIn (prompt);
    ASSERT_EQ (renaming.message, juce::String ("Rename Slot 6:"));

    window().getPeer()->handleFocusGain();   // the user goes back to the editor
    openLibrarian();
    ASSERT_TRUE (dialog.isShowing());
    ASSERT_TRUE (inFront (dialog, prompt));
    typeName (win, dialog.nameField);
    const auto slotText = dialog.getSlotText();

    answerDialog (folder.getChildFile ("mine"));
    ASSERT_EQ (prompt.getMessageText(), juce::String ("Replace mine.fxp?"));
    EXPECT_TRUE (inFront (prompt, dialog));
    click (prompt.cancelButton);

    ASSERT_TRUE (dialog.isShowing());
    EXPECT_EQ (dialog.getNameText(), juce::String ("Big Pad"));
    EXPECT_EQ (dialog.getSlotText(), slotText);
    EXPECT_TRUE (dialog.nameField.hasKeyboardFocus (false));
    EXPECT_EQ (shownIn (prompt), renaming);
    EXPECT_TRUE (inFront (dialog, prompt));

    type (win, "Fat ");
    click (dialog.okButton);
    EXPECT_EQ (hostGroup().getProgram (6), ProgramWrite::renamedCopy (edited, "Big Fat Pad", edited[ProgramRecord::categoryOffset]));
    EXPECT_BYTES (UserFileIO::readUserFile (existing).bytes, LibClassTestSupport::text ("old"));

    ASSERT_TRUE (prompt.isShowing());
    click (prompt.okButton);
    EXPECT_EQ (hostGroup().getProgram (6), ProgramWrite::renamedCopy (edited, "Slot 6", slot6[ProgramRecord::categoryOffset]));
}
