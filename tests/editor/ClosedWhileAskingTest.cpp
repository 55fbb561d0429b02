#include <gtest/gtest.h>

#include "controls/labels/StsLabel.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/banks/BankComp.h"
#include "editor/globals/Global_Container.h"
#include "editor/main/MainComp.h"
#include "editor/menus/OwnedMenu.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/settings/MIDI_SetupListener.h"
#include "editor/toolbar/AppBar.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/SysExPacking.h"
#include "librarian/files/LibraryFileFormat.h"
#include "librarian/files/PresetFileFormat.h"
#include "librarian/files/ProgramGroupFileFormat.h"
#include "librarian/library/LibClass.h"
#include "librarian/library/LibraryLoadMenu.h"
#include "librarian/presets/Plugin_Bank.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "librarian/window/LibraryCommandId.h"
#include "tests/librarian/LibraryTestRecords.h"
#include "tests/support/FreshFolder.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/ShownMenus.h"
#include "tests/support/VirtualMidiDevices.h"
#include "tests/support/WindowManagerCheck.h"

// The host closes the editor (and with it the librarian window) while a menu,
// a file dialog or a question is open; the user then answers it. What the
// editor asked for has gone with it: the answer does nothing, and no file is
// written, whole or half. The replace question closes with its editor, as its
// file dialog does. Run in the sanitized build, a touch of anything freed fails.
namespace
{
using Answer = std::function<void()>;

ByteArray bytesOf (const juce::MemoryBlock& block)
{
    auto* b = static_cast<const juce::uint8*> (block.getData());
    return block.isEmpty() ? ByteArray() : ByteArray (b, b + block.getSize());
}

ByteArray bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return bytesOf (block);
}

// Everything an answer could change, taken once the editor has gone.
struct Outcome
{
    ByteArray groups, hostPrograms, editBuffer, preferences, defaultLibrary;
    int midiChannel = 0;
    bool transferActive = false;
    juce::StringArray portSettings;
    std::map<juce::String, ByteArray> files;

    bool operator== (const Outcome& o) const
    {
        return groups == o.groups && hostPrograms == o.hostPrograms && editBuffer == o.editBuffer
            && preferences == o.preferences && defaultLibrary == o.defaultLibrary && midiChannel == o.midiChannel
            && transferActive == o.transferActive && portSettings == o.portSettings && files == o.files;
    }

    juce::String changes (const Outcome& o) const
    {
        juce::StringArray what;
        if (groups != o.groups)                 what.add ("groups");
        if (hostPrograms != o.hostPrograms)     what.add ("host programs");
        if (editBuffer != o.editBuffer)         what.add ("edit buffer");
        if (preferences != o.preferences)       what.add ("preferences");
        if (defaultLibrary != o.defaultLibrary) what.add ("default library");
        if (midiChannel != o.midiChannel)       what.add ("MIDI channel");
        if (transferActive != o.transferActive) what.add ("transfer");
        if (portSettings != o.portSettings)     what.add ("ports");
        if (files != o.files)                   what.add ("files");
        return what.joinIntoString (", ");
    }
};

class Rig
{
public:
    Rig()
    {
        devices.addInput ("Test In");
        devices.addOutput ("Test Out", [] (const juce::MidiMessage&) {});
        processor = std::make_unique<VoxletAudioProcessor>();
        writeFiles();

        editor = std::make_unique<VoxletAudioProcessorEditor> (*processor);
        editor->setSize (1000, 644);
        host = std::make_unique<PeerKeys::HostWindow> (*editor);
        MessageLoop::runFor (30);
        catchDialogs();
    }

    ~Rig()
    {
        juce::PopupMenu::dismissAllActiveMenus();

        // A question that outlived its editor: close it unanswered.
        while (auto* modal = juce::Component::getCurrentlyModalComponent())
        {
            if (dynamic_cast<juce::AlertWindow*> (modal) == nullptr)
                break;

            delete modal;
        }

        MessageLoop::runFor (30);
        editor.reset();
        host.reset();
        MessageLoop::runFor (0);
        processor.reset();
        getDefaultLibraryFile().deleteFile();
    }

    MainComp& main()                { return editor->getMainComp(); }
    MidiCntrState& device()         { return processor->deviceModel; }

    // The host deletes the editor, then its window; nothing runs in between.
    void closeEditor()
    {
        editor.reset();
        host.reset();
    }

    Outcome outcome()
    {
        Outcome o;
        o.groups = bytesOf (device().buildGroupStore());
        o.hostPrograms = device().programGroup->getProgramData();
        o.editBuffer = device().programGroup->getEditBuffer();
        o.preferences = bytesOf (device().getPreferencesCopy());
        o.midiChannel = device().midiChannel;
        o.transferActive = device().transferActive;
        o.portSettings = device().portSettings;
        o.defaultLibrary = bytesOf (getDefaultLibraryFile());

        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories
                                                                                       | juce::File::ignoreHiddenFiles))
            o.files[entry.getFile().getFileName()] = bytesOf (entry.getFile());

        return o;
    }

    //==============================================================================
    // Every dialog of the editor and the librarian pages is held open until the test answers it.
    void catchDialogs()
    {
        const FileMan::DialogRunner held = [this] (const juce::String&, const juce::File&, int,
                                                   std::function<void (const juce::File&)> answer)
        {
            heldDialog = std::move (answer);
        };

        setDialogRunner (held);
    }

    // Every dialog answers at once with this file.
    void answerDialogsWith (const juce::File& file)
    {
        setDialogRunner ([file] (const juce::String&, const juce::File&, int,
                                 std::function<void (const juce::File&)> answer) { answer (file); });
    }

    Answer replyToDialog (const juce::File& file)
    {
        EXPECT_TRUE (heldDialog != nullptr) << "no file dialog open";
        return [answer = heldDialog, file] { if (answer != nullptr) answer (file); };
    }

    // The shown menu's first item that starts with the text.
    Answer chooseMenuItem (const juce::String& start)
    {
        EXPECT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 3000)) << "no menu shown";
        const auto items = ShownMenus::itemTexts();
        juce::String item;

        for (const auto& text : items)
            if (text.startsWith (start) && item.isEmpty())
                item = text;

        EXPECT_TRUE (item.isNotEmpty()) << start << " is not in " << items.joinIntoString (" | ");
        return [item] { EXPECT_TRUE (ShownMenus::choose (item)) << item; };
    }

    // The replace question on the desktop; its "Replace" is pressed when it is still there.
    Answer pressReplace()
    {
        MessageLoop::runUntil ([] { return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()) != nullptr; }, 3000);
        juce::Component::SafePointer<juce::Component> question (dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()));
        EXPECT_TRUE (question != nullptr) << "no question asked";

        return [question]
        {
            EXPECT_TRUE (question == nullptr) << "the question outlived its editor";

            if (question == nullptr)
                return;

            for (auto* child : question->getChildren())
                if (auto* button = dynamic_cast<juce::TextButton*> (child); button != nullptr && button->getButtonText() == "Replace")
                    PeerKeys::click (*button, button->getLocalBounds().getCentre());
        };
    }

    // A button of a librarian prompt box, pressed when it is still there.
    static Answer pressPromptButton (juce::Component* prompt, int id)
    {
        LibBut* found = nullptr;

        if (prompt != nullptr && prompt->isVisible())
            for (auto* child : prompt->getChildren())
                if (auto* button = dynamic_cast<LibBut*> (child); button != nullptr && button->getId() == id && button->isVisible())
                    found = button;

        EXPECT_TRUE (found != nullptr) << "no prompt button " << id;
        juce::Component::SafePointer<LibBut> safe (found);
        return [safe] { if (safe != nullptr) safe->sendClick(); };
    }

    void click (juce::Component* target)
    {
        ASSERT_TRUE (target != nullptr);
        PeerKeys::click (*target, target->getLocalBounds().getCentre());
        MessageLoop::runFor (10);
    }

    StsBut* toolbarButton (const juce::String& text)
    {
        for (auto* button : main().appBar->getCommandButtons())
            if (button->getText() == text)
                return button;

        return nullptr;
    }

    //==============================================================================
    Lib_Manager_Comp& librarian()
    {
        if (main().librarianWindow == nullptr || ! main().librarianWindow->isVisible())
            main().showPresetManager();

        return main().librarianWindow->getContent();
    }

    LibClass& libraryPage (std::vector<ByteArray> records = {})
    {
        librarian().showLibraryPage();
        auto& page = *librarian().getLibraryPage();
        catchDialogs();

        if (! records.empty())
        {
            page.getList().importRecords (LibraryTestRecords::join (records), 0);
            page.getList().commitPending (false);
            page.updateButtons();
        }

        return page;
    }

    // The page as the window shows it, with the SET CURRENT dialog it opens cancelled.
    Plugin_Bank& presetBankPage()
    {
        librarian().showPresetBankPage();
        catchDialogs();
        auto& page = *librarian().getPresetBankPage();

        if (auto* dialog = page.getSetCurrentDialog(); dialog != nullptr && dialog->isVisible())
            click (&dialog->cancelButton);

        return page;
    }

    //==============================================================================
    // Files an answer would read, and files a save would replace.
    const juce::File folder { FreshFolder::forThisTest() };
    const juce::File programFile { folder.getChildFile ("program.p5_p") };
    const juce::File groupFile { folder.getChildFile ("group.p5_b") };
    const juce::File libraryFile { folder.getChildFile ("library.p5_l") };
    const juce::File presetFile { folder.getChildFile ("preset.fxp") };
    const juce::File bankFile { folder.getChildFile ("bank.fxb") };
    const juce::File newFile { folder.getChildFile ("new.syx") };

    // A typed name that the extension leads to an existing file of the kind.
    juce::File typedOver (const char* extension)
    {
        const auto existing = folder.getChildFile ("mine").withFileExtension (extension);
        existing.replaceWithText ("old");
        return folder.getChildFile ("mine");
    }

private:
    void setDialogRunner (const FileMan::DialogRunner& runner)
    {
        main().fileMan.runDialog = runner;

        if (main().librarianWindow == nullptr)
            return;

        auto& content = main().librarianWindow->getContent();

        if (auto* page = content.getLibraryPage())
            page->getList().runDialog = runner;

        if (auto* page = content.getPresetBankPage())
        {
            page->runDialog = runner;
            page->getList().runDialog = runner;
        }
    }

    void writeFiles()
    {
        std::vector<ByteArray> programs;
        for (int k = 0; k < 40; ++k)
            programs.push_back (LibraryTestRecords::record (100 + k, "From A File"));

        const auto one = SysExPacking::packSysEx7 (programs[0]);
        programFile.replaceWithData (one.getData(), one.getSize());
        const auto dumps = ProgramGroupFileFormat::image (programs, 0);
        groupFile.replaceWithData (dumps.getData(), dumps.getSize());
        const auto joined = LibraryTestRecords::join (programs);
        const auto library = LibraryFileFormat::image (joined.getData(), joined.getSize());
        libraryFile.replaceWithData (library.getData(), library.getSize());

        // The processor's own files, their programs changed.
        auto preset = PresetFileFormat::presetImage (*processor);
        preset.copyFrom (programs[1].data(), (int) preset.getSize() - 128, 128);
        presetFile.replaceWithData (preset.getData(), preset.getSize());
        auto bank = PresetFileFormat::bankImage (*processor);
        bank.copyFrom (joined.getData(), PresetFileFormat::minimumBankFileSize() - (int) joined.getSize(), joined.getSize());
        bankFile.replaceWithData (bank.getData(), bank.getSize());
    }

    VirtualMidiDevices devices;
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
    std::unique_ptr<PeerKeys::HostWindow> host;
    std::function<void (const juce::File&)> heldDialog;
};

struct Case
{
    const char* name;
    std::function<Answer (Rig&)> ask;    // opens what asks, as the user does, and says how to answer it
};

void runCases (const Case* begin, const Case* end)
{
    for (auto* c = begin; c != end; ++c)
    {
        SCOPED_TRACE (c->name);
        Rig rig;
        const auto answer = c->ask (rig);

        rig.closeEditor();
        const auto before = rig.outcome();
        answer();
        MessageLoop::runFor (60);

        const auto after = rig.outcome();
        EXPECT_TRUE (after == before) << "changed: " << before.changes (after);
    }
}
}

//==============================================================================
TEST (ClosedWhileAsking, TheEditorsMenusDialogsAndQuestionsAnswerNothingOnceItHasGone)
{
    SKIP_WITHOUT_WINDOW_MANAGER();   // real menus and questions on the desktop

    const Case cases[] =
    {
        // The toolbar's menus.
        { "FILE menu", [] (Rig& r) { r.click (r.toolbarButton ("FILE")); return r.chooseMenuItem ("Load Single Program"); } },
        { "FILE menu's save", [] (Rig& r) { r.click (r.toolbarButton ("FILE")); return r.chooseMenuItem ("Save "); } },
        { "EDIT menu", [] (Rig& r) { r.click (r.toolbarButton ("EDIT")); return r.chooseMenuItem ("Copy Program: "); } },
        { "SEND menu", [] (Rig& r) { r.click (r.toolbarButton ("SEND")); return r.chooseMenuItem ("Current Preset: "); } },
        { "PARAM menu", [] (Rig& r) { r.click (r.toolbarButton ("PARAM")); return r.chooseMenuItem ("Oscillators"); } },
        { "MODEL menu", [] (Rig& r) { r.click (r.toolbarButton ("MODEL")); return r.chooseMenuItem ("Model Dorizar~10"); } },

        // FILE's dialogs and the question before replacing a file.
        { "Load Single Program's dialog", [] (Rig& r) { r.main().mainMenuChosen (1); return r.replyToDialog (r.programFile); } },
        { "Save's dialog", [] (Rig& r) { r.main().mainMenuChosen (2); return r.replyToDialog (r.newFile); } },
        { "Save's question before replacing", [] (Rig& r)
            {
                r.answerDialogsWith (r.typedOver ("p5_p"));
                r.main().mainMenuChosen (2);
                return r.pressReplace();
            } },

        // The banks panel's menus, its grid's menus and their dialogs.
        { "banks FILE menu", [] (Rig& r)
            {
                r.main().toggleProgramBanks();
                r.click (OwnedMenu::childButton (r.main().banksPanel.get(), "FILE"));
                return r.chooseMenuItem ("Load Program Group To  User 1");
            } },
        { "banks PRESETS menu", [] (Rig& r)
            {
                r.main().toggleProgramBanks();
                r.click (OwnedMenu::childButton (r.main().banksPanel.get(), "PRESETS"));
                return r.chooseMenuItem ("Initialize User Program Group 1");
            } },
        { "banks MIDI menu", [] (Rig& r)
            {
                r.main().toggleProgramBanks();
                r.click (OwnedMenu::childButton (r.main().banksPanel.get(), "MIDI"));
                return r.chooseMenuItem ("Receive All Groups");
            } },
        { "program menu", [] (Rig& r)
            {
                r.main().toggleProgramBanks();
                r.main().showProgramMenu (1, 2);
                return r.chooseMenuItem ("Load Program");
            } },
        { "category menu of a stored program", [] (Rig& r)
            {
                r.main().toggleProgramBanks();
                r.main().showCategoryMenu (88, 1, 2);
                return r.chooseMenuItem (categoryName (5));
            } },
        { "group load dialog", [] (Rig& r) { r.main().groupFileMenuChosen (101); return r.replyToDialog (r.groupFile); } },
        { "group save dialog", [] (Rig& r) { r.main().groupFileMenuChosen (201); return r.replyToDialog (r.newFile); } },
        { "group save's question before replacing", [] (Rig& r)
            {
                r.answerDialogsWith (r.typedOver ("p5_b"));
                r.main().groupFileMenuChosen (201);
                return r.pressReplace();
            } },
        { "program load dialog", [] (Rig& r) { r.main().programMenuChosen (4, 1, 2); return r.replyToDialog (r.programFile); } },
        { "program save's question before replacing", [] (Rig& r)
            {
                r.answerDialogsWith (r.typedOver ("p5_p"));
                r.main().programMenuChosen (3, 1, 2);
                return r.pressReplace();
            } },

        // The write dialog's category menu.
        { "write dialog's category menu", [] (Rig& r)
            {
                r.main().showWriteDialog();
                r.main().showCategoryMenu (89, 0, 0);
                return r.chooseMenuItem (categoryName (7));
            } },

        // The MIDI settings: port lists, SysEx size, the instrument's global settings.
        { "MIDI input port list", [] (Rig& r)
            {
                r.main().showMidiSettings();
                r.main().midiSetup->showPortMenu (midiSetupInputChosen);
                return r.chooseMenuItem ("Test In");
            } },
        { "MIDI output port list", [] (Rig& r)
            {
                r.main().showMidiSettings();
                r.main().midiSetup->showPortMenu (midiSetupOutputChosen);
                return r.chooseMenuItem ("Test Out");
            } },
        { "SysEx buffer size menu", [] (Rig& r)
            {
                r.main().showMidiSettings();
                r.main().midiSetup->showSysExSizeMenu();
                return r.chooseMenuItem ("SySex Size");
            } },
        { "global setting's value menu", [] (Rig& r)
            {
                r.main().showMidiSettings();
                r.click (&r.main().midiSetup->getGlobalsButton());
                r.main().midiSetup->getGlobalsPanel()->getControl (3).showValueMenu();   // MIDI CLOCK MODE
                return r.chooseMenuItem ("Slave");
            } },
    };

    runCases (std::begin (cases), std::end (cases));
}

// The toolbar's channel menu belongs to the device model, which outlives the
// editor: the channel chosen there is taken, and nothing else is touched.
TEST (ClosedWhileAsking, TheChannelMenuStillSetsTheDevicesChannel)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    Rig rig;
    rig.click (&rig.main().appBar->getChannelLabel());
    const auto answer = rig.chooseMenuItem ("Channel 5");
    rig.closeEditor();
    answer();
    MessageLoop::runFor (60);
    EXPECT_EQ (rig.device().midiChannel.load(), 5);
}

//==============================================================================
TEST (ClosedWhileAsking, TheLibrariansMenusDialogsAndQuestionsAnswerNothingOnceItHasGone)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    const auto one = LibraryTestRecords::record (1, "One"), two = LibraryTestRecords::record (2, "Two");
    namespace Id = LibraryCommandId;

    const Case cases[] =
    {
        // The LIBRARY page.
        { "LOAD menu", [] (Rig& r) { r.libraryPage().showLoadMenu(); return r.chooseMenuItem ("From Program Group File"); } },
        { "library file dialog", [] (Rig& r)
            {
                r.libraryPage().loadMenuChosen (LibraryLoadMenu::libraryFile);
                return r.replyToDialog (r.libraryFile);
            } },
        { "program group file dialog", [] (Rig& r)
            {
                r.libraryPage().loadMenuChosen (LibraryLoadMenu::programGroupFile);
                return r.replyToDialog (r.groupFile);
            } },
        { "Append Programs?", [one] (Rig& r)
            {
                auto& page = r.libraryPage ({ one });
                page.loadMenuChosen (LibraryLoadMenu::firstGroup + 2);
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },
        { "Save the Current Library?'s save dialog", [one] (Rig& r)
            {
                auto& page = r.libraryPage ({ one });
                page.loadMenuChosen (LibraryLoadMenu::firstGroup + 2);
                Rig::pressPromptButton (page.getPrompt(), Id::no)();
                Rig::pressPromptButton (page.getPrompt(), Id::done)();
                MessageLoop::runFor (20);
                return r.replyToDialog (r.newFile);
            } },
        { "SAVE's dialog", [one] (Rig& r)
            {
                auto& page = r.libraryPage ({ one });
                r.click (&page.getButton (LibClass::saveButton));
                return r.replyToDialog (r.newFile);
            } },
        { "SAVE's question before replacing", [one] (Rig& r)
            {
                auto& page = r.libraryPage ({ one });
                r.answerDialogsWith (r.typedOver ("p5_l"));
                r.click (&page.getButton (LibClass::saveButton));
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },
        { "CLEAR ALL's question", [one, two] (Rig& r)
            {
                auto& page = r.libraryPage ({ one, two });
                r.click (&page.getButton (LibClass::clearAllButton));
                return Rig::pressPromptButton (page.getPrompt(), Id::no);
            } },
        { "CLEAR ALL's save dialog", [one, two] (Rig& r)
            {
                auto& page = r.libraryPage ({ one, two });
                r.click (&page.getButton (LibClass::clearAllButton));
                Rig::pressPromptButton (page.getPrompt(), Id::done)();
                MessageLoop::runFor (20);
                return r.replyToDialog (r.newFile);
            } },
        { "RENAME's category menu", [one] (Rig& r)
            {
                auto& page = r.libraryPage ({ one });
                page.getList().selectRow (0);
                page.updateButtons();
                r.click (&page.getButton (LibClass::renameButton));
                auto* prompt = page.getPrompt();
                EXPECT_TRUE (prompt != nullptr && prompt->isCategoryShown());
                if (prompt != nullptr)
                    PeerKeys::click (*prompt, prompt->getCategoryBox().getCentre());
                return r.chooseMenuItem (categoryName (6));
            } },
        { "DELETE's question", [one] (Rig& r)
            {
                auto& page = r.libraryPage ({ one });
                page.getList().selectRow (0);
                page.updateButtons();
                r.click (&page.getButton (LibClass::deleteButton));
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },
        { "ADD CURRENT's name", [] (Rig& r)
            {
                auto& page = r.libraryPage();
                r.click (&page.getButton (LibClass::addCurrentButton));
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },

        // The PRESET BANK page.
        { "preset LOAD menu", [] (Rig& r) { r.presetBankPage().showLoadMenu(); return r.chooseMenuItem ("Load Preset Bank File"); } },
        { "preset SAVE menu", [] (Rig& r) { r.presetBankPage().showSaveMenu(); return r.chooseMenuItem ("Save Preset Bank as"); } },
        { "preset file dialog", [] (Rig& r)
            {
                r.presetBankPage().loadMenuChosen (Plugin_Bank::loadPresetItem);
                return r.replyToDialog (r.presetFile);
            } },
        { "preset bank file dialog", [] (Rig& r)
            {
                r.presetBankPage().loadMenuChosen (Plugin_Bank::loadPresetBankItem);
                return r.replyToDialog (r.bankFile);
            } },
        { "preset page's program group dialog", [] (Rig& r)
            {
                r.presetBankPage().loadMenuChosen (Plugin_Bank::loadProgramGroupFileItem);
                return r.replyToDialog (r.groupFile);
            } },
        { "preset save dialog", [] (Rig& r)
            {
                r.presetBankPage().saveMenuChosen (Plugin_Bank::savePresetItem);
                return r.replyToDialog (r.newFile);
            } },
        { "preset bank save's question before replacing", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                r.answerDialogsWith (r.typedOver ("fxb"));
                page.saveMenuChosen (Plugin_Bank::savePresetBankItem);
                MessageLoop::runFor (20);
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },
        { "preset RENAME's name", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                page.getList().selectRow (3);
                page.updateButtons();
                r.click (&page.getButton (Plugin_Bank::renameButton));
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },
        { "SET CURRENT's slot menu", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                r.click (&page.getButton (Plugin_Bank::setCurrentButton));
                auto* dialog = page.getSetCurrentDialog();
                EXPECT_TRUE (dialog != nullptr && dialog->isVisible());
                if (dialog != nullptr)
                    PeerKeys::click (*dialog, dialog->getSlotBox().getCentre());
                return r.chooseMenuItem ("7 ");
            } },
        { "SET CURRENT's OK", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                r.click (&page.getButton (Plugin_Bank::setCurrentButton));
                auto* dialog = page.getSetCurrentDialog();
                juce::Component::SafePointer<LibBut> ok (dialog != nullptr ? &dialog->okButton : nullptr);
                return Answer ([ok] { if (ok != nullptr) ok->sendClick(); });
            } },
    };

    runCases (std::begin (cases), std::end (cases));
}

//==============================================================================
// Closing the librarian window only hides it: its pages stay, and a file dialog
// answered afterwards does what was asked, the file written whole.
TEST (ClosedWhileAsking, ADialogAnsweredAfterTheLibrarianWindowClosedStillSaves)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    struct Case
    {
        const char* name;
        std::function<void (Rig&)> save;                          // opens the save dialog
        std::function<juce::MemoryBlock (Rig&)> expectedBytes;    // what the file then holds
    };

    const Case cases[] =
    {
        { "library SAVE",
          [] (Rig& r)
          {
              auto& page = r.libraryPage ({ LibraryTestRecords::record (1, "One"), LibraryTestRecords::record (2, "Two") });
              r.click (&page.getButton (LibClass::saveButton));
          },
          [] (Rig& r) { return r.main().librarianWindow->getContent().getLibraryPage()->getList().buildLibraryImage(); } },
        { "preset bank save",
          [] (Rig& r) { r.presetBankPage().saveMenuChosen (Plugin_Bank::savePresetBankItem); },
          [] (Rig& r) { return PresetFileFormat::bankImage (r.main().owner); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Rig rig;
        c.save (rig);
        const auto answer = rig.replyToDialog (rig.newFile);

        rig.click (&rig.librarian().getCloseButton());
        ASSERT_FALSE (rig.main().librarianWindow->isVisible());
        answer();
        MessageLoop::runFor (60);

        juce::MemoryBlock saved;
        rig.newFile.loadFileAsData (saved);
        EXPECT_TRUE (saved == c.expectedBytes (rig));
        EXPECT_GT (saved.getSize(), 0u);
    }
}
