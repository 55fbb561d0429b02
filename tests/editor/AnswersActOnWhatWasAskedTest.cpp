#include "AnsweredLaterFixture.h"

#include "editor/editbar/LCD_Comp.h"
#include "editor/toolbar/EditorCommand.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/processor/StateBlocks.h"
#include "engine/programs/SysExPacking.h"
#include "librarian/library/LibClass.h"
#include "librarian/presets/Plugin_Bank.h"
#include "tests/librarian/LibClassTestSupport.h"
#include "tests/support/FreshFolder.h"

// Every prompt, dialog and menu acts on what it was opened for: the program,
// slot or record current when it opened, not what the arrows, the host or the
// instrument have made current by the time it is answered.

//==============================================================================
// SET CURRENT opened for slot 6 with an edit not yet stored; Down in the name
// field makes slot 7 current; OK stores the program it was opened for.
TEST_F (AnsweredLater, SetCurrentStoresTheProgramItWasOpenedFor)
{
    processor().setCurrentProgram (6);
    const auto edited = program (50, "Slot 6");   // the working copy, changed since it was stored
    hostGroup().setEditBuffer (edited);
    const auto slot7 = hostGroup().getProgram (7);

    auto& win = openLibrarian();
    auto& page = *win.getContent().getPresetBankPage();
    auto& dialog = *page.getSetCurrentDialog();
    ASSERT_TRUE (dialog.isShowing());
    ASSERT_EQ (dialog.getSlotText(), "7    Slot 6");

    clickField (dialog.nameField);
    dialog.nameField.setText ("Keep Me", false);
    PeerKeys::press (win, juce::KeyPress::downKey);
    ASSERT_EQ (processor().getCurrentProgram(), 7);
    ASSERT_EQ (hostGroup().getEditBuffer(), slot7);

    click (dialog.okButton);

    EXPECT_EQ (hostGroup().getProgram (6), ProgramWrite::renamedCopy (edited, "Keep Me", edited[ProgramRecord::categoryOffset]));
    EXPECT_EQ (hostGroup().getProgram (7), slot7);
    EXPECT_EQ (processor().getCurrentProgram(), 6);
}

// ADD CURRENT opened for a program the library does not hold; Down makes the
// library's first row current; OK adds the program the prompt was opened for.
TEST_F (AnsweredLater, AddCurrentAddsTheProgramItWasOpenedFor)
{
    const std::vector<ByteArray> held { program (1, "One"), program (2, "Two"), program (3, "Three") };
    const auto image = LibClassTestSupport::libraryImage (held);
    getDefaultLibraryFile().replaceWithData (image.getData(), image.getSize());

    const auto unsaved = program (60, "Unsaved X");
    hostGroup().setEditBuffer (unsaved);

    auto& win = openLibrarian();
    click (win.getContent().getTab (Lib_Manager_Comp::libraryTab));
    auto& page = *win.getContent().getLibraryPage();
    ASSERT_EQ (page.getList().getRecordCount(), 3);

    click (page.getButton (LibClass::addCurrentButton));
    ASSERT_NE (page.getPrompt(), nullptr);
    auto& prompt = *page.getPrompt();
    ASSERT_TRUE (prompt.isShowing());
    clickField (prompt.nameField);
    PeerKeys::press (win, juce::KeyPress::downKey);
    ASSERT_EQ (page.getList().getSelectedRecord(), 0);
    ASSERT_EQ (hostGroup().getEditBuffer(), held[0]);

    click (prompt.okButton);

    const auto& store = page.getList().getStore();
    ASSERT_EQ (store.size(), 4);
    const auto* added = static_cast<const juce::uint8*> (store.record (3));
    EXPECT_EQ (ByteArray (added, added + ProgramRecord::size), unsaved);
    EXPECT_EQ (page.getList().getSelectedRecord(), 3);
    EXPECT_EQ (hostGroup().getEditBuffer(), unsaved);
}

//==============================================================================
// The toolbar's SEND, FILE and EDIT menus name programs when they open; the
// host moves to another program while the menu is open; the item chosen acts
// on the program it named: SEND sends it, FILE's save writes it to the file
// the dialog is answered with, EDIT's copy puts it on the clipboard (pasted
// back to show what it holds).
TEST_F (AnsweredLater, ToolbarMenusActOnTheProgramTheyNamed)
{
    enum class Named { hostProgram, current };
    enum class Acts { sends, saves, copies };
    struct Case { int menu; const char* item; Named named; Acts acts; };
    const Case cases[] =
    {
        { EditorCommand::send, "FX Bank Preset: Forever Keys",     Named::hostProgram, Acts::sends },
        { EditorCommand::send, "Current Preset: Edited Keys     ", Named::current,     Acts::sends },
        { EditorCommand::file, "Save Edited Keys     ",            Named::current,     Acts::saves },
        { EditorCommand::edit, "Copy Program: Edited Keys     ",   Named::current,     Acts::copies },
    };

    const auto folder = FreshFolder::forThisTest();
    std::function<void (const juce::File&)> dialogAnswer;
    main().fileMan.runDialog = [&] (const juce::String&, const juce::File&, int, std::function<void (const juce::File&)> reply)
    {
        dialogAnswer = std::move (reply);
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.item);
        const auto foreverKeys = program (11, "Forever Keys");
        const auto edited = program (12, "Edited Keys");
        hostGroup().setProgram (5, foreverKeys);
        processor().setCurrentProgram (5);
        hostGroup().setEditBuffer (edited);
        MessageLoop::runFor (10);

        openToolbarMenu (c.menu);
        ASSERT_TRUE (ShownMenus::itemTexts().contains (c.item));

        processor().setCurrentProgram (9);   // the host, while the menu is open
        MessageLoop::runFor (10);
        const auto slot9 = program (9, "Slot 9");
        ASSERT_EQ (hostGroup().getEditBuffer(), slot9);
        link.syncInstrument();
        link.instrument().clearReceived();

        ASSERT_TRUE (chooseFromMenu (c.item));
        const auto& named = c.named == Named::hostProgram ? foreverKeys : edited;

        if (c.acts == Acts::sends)
        {
            EXPECT_EQ (instrumentEditBuffer(), named);
            EXPECT_EQ (hostGroup().getEditBuffer(), named);
        }
        else if (c.acts == Acts::saves)
        {
            const auto saved = folder.getChildFile ("saved.p5_p");
            ASSERT_TRUE (dialogAnswer != nullptr) << "no save dialog";
            std::exchange (dialogAnswer, nullptr) (saved);
            MessageLoop::runFor (10);

            juce::MemoryBlock savedBytes;
            ASSERT_TRUE (saved.loadFileAsData (savedBytes));
            EXPECT_BYTES (savedBytes, SysExPacking::packSysEx7 (named));
            EXPECT_EQ (hostGroup().getEditBuffer(), slot9);
        }
        else
        {
            EXPECT_EQ (hostGroup().getEditBuffer(), slot9);
            openToolbarMenu (EditorCommand::edit);
            juce::String paste;
            for (const auto& text : ShownMenus::itemTexts())
                if (text.startsWith ("Paste"))
                    paste = text;

            EXPECT_EQ (paste, juce::String ("Paste Edited Keys     "));
            ASSERT_TRUE (chooseFromMenu (paste));
            EXPECT_EQ (hostGroup().getEditBuffer(), named);
        }

        EXPECT_EQ (hostGroup().getProgram (9), slot9);
    }
}

// The write dialog opened for the current program; the host moves to another
// program; WRITE writes the program the dialog was opened for.
TEST_F (AnsweredLater, WriteDialogWritesTheProgramItWasOpenedFor)
{
    processor().setCurrentProgram (3);
    const auto toWrite = program (70, "Slot 3");
    hostGroup().setEditBuffer (toWrite);
    device().currentGroup = 1;
    device().currentProgram = 4;

    PeerKeys::pressCtrl (window(), 'w');
    ASSERT_NE (main().writeDialog, nullptr);
    auto& dialog = *main().writeDialog;
    const auto name = dialog.getName();
    const auto category = dialog.getProgramDisplay().getCategory();

    processor().setCurrentProgram (8);
    MessageLoop::runFor (10);
    ASSERT_NE (hostGroup().getEditBuffer(), toWrite);

    click (dialog.getWriteButton());
    link.syncInstrument();

    const auto written = ProgramWrite::renamedCopy (toWrite, name, category);
    EXPECT_EQ (device().getGroup (1)->getProgram (4), written);
    const auto stored = link.instrument().getProgram (1, 4);
    EXPECT_EQ (ByteArray (stored.begin(), stored.end()), written);
}

//==============================================================================
// The preset-bank page's SAVE and LOAD: the preset is saved from, or loaded
// into, the slot that was the current program when the menu or the file
// dialog opened, though the host moves to another program before the answer.
TEST_F (AnsweredLater, PresetSaveAndLoadActOnTheSlotCurrentWhenAsked)
{
    processor().setCurrentProgram (6);
    auto& win = openLibrarian();
    auto& page = *win.getContent().getPresetBankPage();
    click (page.getSetCurrentDialog()->cancelButton);

    juce::StringArray proposed;
    std::function<void (const juce::File&)> answer;
    page.runDialog = [&] (const juce::String&, const juce::File& start, int, std::function<void (const juce::File&)> reply)
    {
        proposed.add (start.getFileName());
        answer = std::move (reply);
    };
    const auto answerWith = [&] (const juce::File& file)
    {
        ASSERT_TRUE (answer != nullptr);
        std::exchange (answer, nullptr) (file);
        MessageLoop::runFor (10);
    };
    const auto presetOf = [] (const ByteArray& record)
    {
        juce::MemoryBlock preset (StateBlocks::programStateHeader(), (size_t) StateBlocks::programHeaderSize);
        preset.append (record.data(), record.size());
        return preset;
    };
    const auto folder = FreshFolder::forThisTest();

    // SAVE: the menu names slot 6; the host moves to 12 before the item is chosen.
    click (page.getButton (Plugin_Bank::saveButton));
    ASSERT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 2000));
    processor().setCurrentProgram (12);
    ASSERT_TRUE (chooseFromMenu ("Save Slot 6 Preset as"));
    EXPECT_EQ (proposed, juce::StringArray ("Slot 6.fxp"));
    const auto saved = folder.getChildFile ("saved.fxp");
    answerWith (saved);

    juce::MemoryBlock savedBytes;
    ASSERT_TRUE (saved.loadFileAsData (savedBytes));
    EXPECT_EQ (savedBytes, presetOf (hostGroup().getProgram (6)));

    // LOAD: the dialog opens while slot 12 is current; the host moves to 14 before the answer.
    const auto loaded = program (80, "From File");
    const auto presetFile = folder.getChildFile ("load.fxp");
    const auto preset = presetOf (loaded);
    ASSERT_TRUE (presetFile.replaceWithData (preset.getData(), preset.getSize()));
    const auto slot14 = hostGroup().getProgram (14);

    click (page.getButton (Plugin_Bank::loadButton));
    ASSERT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 2000));
    ASSERT_TRUE (chooseFromMenu ("Load Single Preset File"));
    processor().setCurrentProgram (14);
    answerWith (presetFile);

    EXPECT_EQ (hostGroup().getProgram (12), loaded);
    EXPECT_EQ (hostGroup().getProgram (14), slot14);
    EXPECT_EQ (hostGroup().getEditBuffer(), slot14);
    EXPECT_EQ (processor().getCurrentProgram(), 14);
}
