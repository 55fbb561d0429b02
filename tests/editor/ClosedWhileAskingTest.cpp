/*
 * Checks that once the host has deleted the editor, answering a menu, file dialog or question it
 * left open changes nothing. Each Case opens one of these as a user would and returns an Answer.
 * runCases builds a fresh Rig, asks, closes the editor, snapshots as an Outcome all the state an
 * answer could reach, runs the answer and the message loop, and compares the two snapshots. Rig
 * owns the processor, the editor and the host window, and routes every file dialog either to a
 * held callback or to an instant reply. Two further tests cover what is meant to outlive the
 * editor: the device's channel menu, and saves started from the hidden librarian window.
 */
#include "editor/menus/NamedPrograms.h"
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

// Copies a memory block into a ByteArray; an empty block gives an empty array without its data
// pointer being read. Files and stores can then be compared by their bytes.
ByteArray bytesOf (const juce::MemoryBlock& block)
{
    auto* b = static_cast<const juce::uint8*> (block.getData());
    return block.isEmpty() ? ByteArray() : ByteArray (b, b + block.getSize());
}

// A missing file loads nothing into the fresh block, so it reads as an empty array rather than
// failing.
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

    // Names each field that differs from o, joined with commas, for the failure message in
    // runCases; an empty string means no difference.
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

// Builds the whole plugin for one case: virtual MIDI ports, a processor with its editor in a host
// window, and the files a dialog answer could read, all in a fresh folder per test. Order matters
// here. The files are written from the processor before the editor exists, and dialogs are caught
// only once the editor's MainComp is there to take the runner.
class Rig
{
public:
    Rig()
    {
        // These port names are what the MIDI settings port menus list and what the port cases
        // choose.
        devices.addInput ("Test In");
        devices.addOutput ("Test Out", [] (const juce::MidiMessage&) {});
        processor = std::make_unique<VoxletAudioProcessor>();
        writeFiles();

        editor = std::make_unique<VoxletAudioProcessorEditor> (*processor);
        editor->setSize (1000, 644);
        host = std::make_unique<PeerKeys::HostWindow> (*editor);
        // Lets the host window open and lay out before any test clicks into it.
        MessageLoop::runFor (30);
        // Dialogs are caught from the start, so no real file chooser ever opens.
        catchDialogs();
    }

    // What a toolbar menu and the preset page's SAVE menu name when they open.
    NamedPrograms named()   { return NamedPrograms::takeFrom (processor->deviceModel); }
    // The host's current program slot, which the preset save calls take as an argument.
    int hostSlot()          { return processor->getCurrentProgram(); }

    // Tears down open menus and leftover questions first, so nothing modal still points into the
    // editor. Then it frees the editor, the host window and the processor, and finally deletes the
    // default library file.
    ~Rig()
    {
        juce::PopupMenu::dismissAllActiveMenus();

        // A question that outlived its editor: close it unanswered.
        while (auto* modal = juce::Component::getCurrentlyModalComponent())
        {
            // Only AlertWindows are deleted; any other modal component ends the loop and is left
            // to its owner.
            if (dynamic_cast<juce::AlertWindow*> (modal) == nullptr)
                break;

            // Deleting the top modal makes the next call return whatever sits below it, so stacked
            // questions all go.
            delete modal;
        }

        MessageLoop::runFor (30);
        // Resetting again is harmless after closeEditor, since both pointers are then already
        // null.
        editor.reset();
        host.reset();
        // Handles the messages posted during teardown while the processor is still alive.
        MessageLoop::runFor (0);
        processor.reset();
        getDefaultLibraryFile().deleteFile();
    }

    MainComp& main()                { return editor->getMainComp(); }
    MidiCntrState& device()         { return processor->deviceModel; }

    // The host deletes the editor, then its window; nothing runs in between.
    void closeEditor()
    {
        // The editor goes before its window, with no message loop in between, so any pending
        // callback finds the editor already gone.
        editor.reset();
        host.reset();
    }

    // Reads state only through the device model and the filesystem, neither of which belongs to
    // the editor, so it still works after closeEditor.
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

        // Takes every non-hidden file and folder directly in the test folder, by name. A save to a
        // new path therefore shows up as an added entry, even if it is only partly written.
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories
                                                                                       | juce::File::ignoreHiddenFiles))
            o.files[entry.getFile().getFileName()] = bytesOf (entry.getFile());

        return o;
    }

    //==============================================================================
    // Every dialog of the editor and the librarian pages is held open until the test answers it.
    void catchDialogs()
    {
        // Keeps each dialog's completion callback instead of showing a chooser. A later dialog
        // overwrites the earlier one, so replyToDialog answers the most recent.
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
        // The callback runs inside the dialog request itself, so the code that asked carries on at
        // once, as if a user had picked that file.
        setDialogRunner ([file] (const juce::String&, const juce::File&, int,
                                 std::function<void (const juce::File&)> answer) { answer (file); });
    }

    Answer replyToDialog (const juce::File& file)
    {
        EXPECT_TRUE (heldDialog != nullptr) << "no file dialog open";
        // The callback is copied now, so a dialog opened later does not change what this answer
        // replies to. With no dialog held, the answer does nothing beyond the failed expectation.
        return [answer = heldDialog, file] { if (answer != nullptr) answer (file); };
    }

    // The shown menu's first item that starts with the text.
    Answer chooseMenuItem (const juce::String& start)
    {
        // Waits for a menu to appear, giving up after 10000 as MessageLoop::runUntil counts.
        EXPECT_TRUE (MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 10000)) << "no menu shown";
        const auto items = ShownMenus::itemTexts();
        juce::String item;

        // Only the first match is kept, because item is set only while it is still empty. With
        // items "Save " and "Save As" and start "Save", the item "Save " is chosen.
        for (const auto& text : items)
            if (text.startsWith (start) && item.isEmpty())
                item = text;

        EXPECT_TRUE (item.isNotEmpty()) << start << " is not in " << items.joinIntoString (" | ");
        // The item is picked by its full text only when the answer runs, after the editor is gone;
        // ShownMenus::choose reports whether it was found.
        return [item] { EXPECT_TRUE (ShownMenus::choose (item)) << item; };
    }

    // The replace question on the desktop; its "Replace" is pressed when it is still there.
    Answer pressReplace()
    {
        // The question is not necessarily up yet, so this waits for an AlertWindow to become the
        // modal component.
        MessageLoop::runUntil ([] { return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()) != nullptr; }, 10000);
        // The SafePointer turns null when the question is deleted, which is how the answer tells
        // whether the question closed with its editor.
        juce::Component::SafePointer<juce::Component> question (dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent()));
        EXPECT_TRUE (question != nullptr) << "no question asked";

        return [question]
        {
            // A question still on screen is a failure, but its Replace is pressed anyway, so any
            // write it causes also shows in the outcome.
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
        // If several visible buttons share the id, the last one in child order is kept.
        LibBut* found = nullptr;

        // A hidden prompt or a hidden button counts as absent.
        if (prompt != nullptr && prompt->isVisible())
            for (auto* child : prompt->getChildren())
                if (auto* button = dynamic_cast<LibBut*> (child); button != nullptr && button->getId() == id && button->isVisible())
                    found = button;

        EXPECT_TRUE (found != nullptr) << "no prompt button " << id;
        juce::Component::SafePointer<LibBut> safe (found);
        // If the button was deleted along with its page, the answer does nothing.
        return [safe] { if (safe != nullptr) safe->sendClick(); };
    }

    void click (juce::Component* target)
    {
        ASSERT_TRUE (target != nullptr);
        PeerKeys::click (*target, target->getLocalBounds().getCentre());
        // Lets what the click opens, such as a menu or a dialog, be handled before the test goes
        // on.
        MessageLoop::runFor (10);
    }

    StsBut* toolbarButton (const juce::String& text)
    {
        // Matches the button's whole text; it returns null when no button has that text, and click
        // then fails its assertion.
        for (auto* button : main().appBar->getCommandButtons())
            if (button->getText() == text)
                return button;

        return nullptr;
    }

    //==============================================================================
    Lib_Manager_Comp& librarian()
    {
        // Opens the preset manager when there is no window or it is hidden, then returns the
        // window's content.
        if (main().librarianWindow == nullptr || ! main().librarianWindow->isVisible())
            main().showPresetManager();

        return main().librarianWindow->getContent();
    }

    LibClass& libraryPage (std::vector<ByteArray> records = {})
    {
        librarian().showLibraryPage();
        auto& page = *librarian().getLibraryPage();
        // Pages get the dialog runner only if they exist when it is set, so it is set again now
        // that the library page is there.
        catchDialogs();

        if (! records.empty())
        {
            // The records go in at index 0 and are committed, then the buttons are updated so
            // those that need a non-empty list can be pressed.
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
        // Caught after the page is shown, so the page's own runner and its list's runner are set
        // too.
        catchDialogs();
        auto& page = *librarian().getPresetBankPage();

        // Cancel is clicked only when the dialog is up, so the page starts plain whether or not
        // showing it opened the dialog.
        if (auto* dialog = page.getSetCurrentDialog(); dialog != nullptr && dialog->isVisible())
            click (&dialog->cancelButton);

        return page;
    }

    //==============================================================================
    // Files an answer would read, and files a save would replace.
    const juce::File folder { FreshFolder::forThisTest() };
    // Each path sits in the per-test folder. writeFiles never writes newFile, so a save to it
    // appears as an added entry in the outcome.
    const juce::File programFile { folder.getChildFile ("program.p5_p") };
    const juce::File groupFile { folder.getChildFile ("group.p5_b") };
    const juce::File libraryFile { folder.getChildFile ("library.p5_l") };
    const juce::File presetFile { folder.getChildFile ("preset.fxp") };
    const juce::File bankFile { folder.getChildFile ("bank.fxb") };
    const juce::File newFile { folder.getChildFile ("new.syx") };

    // A typed name that the extension leads to an existing file of the kind.
    juce::File typedOver (const char* extension)
    {
        // The file on disk has the extension but the returned name does not, so the saving code
        // must add the extension to find that the file exists. For example, typedOver ("fxb")
        // writes mine.fxb holding "old" and returns mine.
        const auto existing = folder.getChildFile ("mine").withFileExtension (extension);
        existing.replaceWithText ("old");
        return folder.getChildFile ("mine");
    }

private:
    void setDialogRunner (const FileMan::DialogRunner& runner)
    {
        // MainComp's file manager serves the toolbar, banks and program dialogs.
        main().fileMan.runDialog = runner;

        // Without a librarian window there are no pages yet to set.
        if (main().librarianWindow == nullptr)
            return;

        auto& content = main().librarianWindow->getContent();

        if (auto* page = content.getLibraryPage())
            page->getList().runDialog = runner;

        // The preset bank page has a dialog runner of its own as well as its list's.
        if (auto* page = content.getPresetBankPage())
        {
            page->runDialog = runner;
            page->getList().runDialog = runner;
        }
    }

    void writeFiles()
    {
        std::vector<ByteArray> programs;
        // Forty records numbered 100 to 139, all named "From A File", feed every file written
        // below.
        for (int k = 0; k < 40; ++k)
            programs.push_back (LibraryTestRecords::record (100 + k, "From A File"));

        // The program file holds the first record packed as 7-bit SysEx. The group file holds all
        // forty as an image that starts at index 0. The library file wraps the joined records.
        const auto one = SysExPacking::packSysEx7 (programs[0]);
        programFile.replaceWithData (one.getData(), one.getSize());
        const auto dumps = ProgramGroupFileFormat::image (programs, 0);
        groupFile.replaceWithData (dumps.getData(), dumps.getSize());
        const auto joined = LibraryTestRecords::join (programs);
        const auto library = LibraryFileFormat::image (joined.getData(), joined.getSize());
        libraryFile.replaceWithData (library.getData(), library.getSize());

        // The processor's own files, their programs changed.
        auto preset = PresetFileFormat::presetImage (*processor);
        // The last 128 bytes of the processor's preset image are overwritten with the first 128
        // bytes of the second record. For an image of n bytes that covers offsets n-128 to n-1.
        preset.copyFrom (programs[1].data(), (int) preset.getSize() - 128, 128);
        presetFile.replaceWithData (preset.getData(), preset.getSize());
        auto bank = PresetFileFormat::bankImage (*processor);
        // The joined records are placed so that they end at minimumBankFileSize(). With that size
        // m and records totalling j bytes, they fill offsets m-j to m-1 of the bank image.
        bank.copyFrom (joined.getData(), PresetFileFormat::minimumBankFileSize() - (int) joined.getSize(), joined.getSize());
        bankFile.replaceWithData (bank.getData(), bank.getSize());
    }

    VirtualMidiDevices devices;
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<VoxletAudioProcessorEditor> editor;
    std::unique_ptr<PeerKeys::HostWindow> host;
    // The callback of the latest caught dialog; it stays empty until a dialog opens.
    std::function<void (const juce::File&)> heldDialog;
};

struct Case
{
    const char* name;
    std::function<Answer (Rig&)> ask;    // opens what asks, as the user does, and says how to answer it
};

using Opener = std::function<void (Rig&)>;
using RigFile = const juce::File Rig::*;

// A menu the opener shows, answered with its item that starts with the text.
Case menu (const char* name, Opener open, juce::String item)
{
    // The menu is opened and its item found when the case asks; the item is picked only when the
    // answer runs.
    return { name, [open, item] (Rig& r) { open (r); return r.chooseMenuItem (item); } };
}

// A file dialog the opener starts, answered with one of the rig's files.
Case dialog (const char* name, Opener open, RigFile file)
{
    // RigFile is a pointer to member, so a case names which file it answers with, and that file is
    // read from the rig built for that case.
    return { name, [open, file] (Rig& r) { open (r); return r.replyToDialog (r.*file); } };
}

// A save whose dialog gives a name that the extension leads to an existing
// file: the editor's question before replacing it, answered "Replace".
Case replaceQuestion (const char* name, const char* extension, Opener save)
{
    return { name, [extension, save] (Rig& r)
    {
        // Because dialogs are answered at once, save reaches its replace question within this
        // call.
        r.answerDialogsWith (r.typedOver (extension));
        save (r);
        return r.pressReplace();
    } };
}

Opener toolbar (const char* button)     { return [button] (Rig& r) { r.click (r.toolbarButton (button)); }; }

Opener banksButton (const char* button)
{
    return [button] (Rig& r)
    {
        // Opens the banks panel so its buttons exist to be clicked.
        r.main().toggleProgramBanks();
        r.click (OwnedMenu::childButton (r.main().banksPanel.get(), button));
    };
}

Opener midiSettings (std::function<void (MIDI_Setup&)> then)
{
    return [then] (Rig& r)
    {
        r.main().showMidiSettings();
        then (*r.main().midiSetup);
    };
}

void runCases (const std::vector<Case>& cases)
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh Rig for each case, so files, dialogs and device state from one case cannot reach
        // the next.
        Rig rig;
        const auto answer = c.ask (rig);

        rig.closeEditor();
        // Taken after the close, so anything the close itself changes is not counted against the
        // answer.
        const auto before = rig.outcome();
        answer();
        // Lets any queued work the answer starts run before the second snapshot.
        MessageLoop::runFor (60);

        const auto after = rig.outcome();
        // On failure the message lists which parts of the outcome changed.
        EXPECT_TRUE (after == before) << "changed: " << before.changes (after);
    }
}
}

//==============================================================================
TEST (ClosedWhileAsking, TheEditorsMenusDialogsAndQuestionsAnswerNothingOnceItHasGone)
{
    SKIP_WITHOUT_WINDOW_MANAGER();   // real menus and questions on the desktop

    runCases ({
        // The toolbar's menus, FILE's dialogs and the question before replacing a file.
        menu ("FILE menu", toolbar ("FILE"), "Load Single Program"),
        menu ("FILE menu's save", toolbar ("FILE"), "Save "),
        menu ("EDIT menu", toolbar ("EDIT"), "Copy Program: "),
        menu ("SEND menu", toolbar ("SEND"), "Current Preset: "),
        menu ("PARAM menu", toolbar ("PARAM"), "Oscillators"),
        menu ("MODEL menu", toolbar ("MODEL"), "Model Dorizar~10"),
        dialog ("Load Single Program's dialog", [] (Rig& r) { r.main().mainMenuChosen (1, r.named()); }, &Rig::programFile),
        dialog ("Save's dialog", [] (Rig& r) { r.main().mainMenuChosen (2, r.named()); }, &Rig::newFile),
        replaceQuestion ("Save's question before replacing", "p5_p", [] (Rig& r) { r.main().mainMenuChosen (2, r.named()); }),

        // The banks panel's menus, its grid's menus and their dialogs.
        menu ("banks FILE menu", banksButton ("FILE"), "Load Program Group To  User 1"),
        menu ("banks PRESETS menu", banksButton ("PRESETS"), "Initialize User Program Group 1"),
        menu ("banks MIDI menu", banksButton ("MIDI"), "Receive All Groups"),
        menu ("program menu", [] (Rig& r) { r.main().toggleProgramBanks(); r.main().showProgramMenu (1, 2); }, "Load Program"),
        menu ("category menu of a stored program",
              [] (Rig& r) { r.main().toggleProgramBanks(); r.main().showCategoryMenu (88, 1, 2); }, categoryName (5)),
        dialog ("group load dialog", [] (Rig& r) { r.main().groupFileMenuChosen (101); }, &Rig::groupFile),
        dialog ("group save dialog", [] (Rig& r) { r.main().groupFileMenuChosen (201); }, &Rig::newFile),
        replaceQuestion ("group save's question before replacing", "p5_b", [] (Rig& r) { r.main().groupFileMenuChosen (201); }),
        dialog ("program load dialog", [] (Rig& r) { r.main().programMenuChosen (4, 1, 2); }, &Rig::programFile),
        replaceQuestion ("program save's question before replacing", "p5_p", [] (Rig& r) { r.main().programMenuChosen (3, 1, 2); }),

        // The write dialog's category menu.
        menu ("write dialog's category menu",
              [] (Rig& r) { r.main().showWriteDialog(); r.main().showCategoryMenu (89, 0, 0); }, categoryName (7)),

        // The MIDI settings: port lists, SysEx size, the instrument's global settings.
        menu ("MIDI input port list", midiSettings ([] (MIDI_Setup& m) { m.showPortMenu (midiSetupInputChosen); }), "Test In"),
        menu ("MIDI output port list", midiSettings ([] (MIDI_Setup& m) { m.showPortMenu (midiSetupOutputChosen); }), "Test Out"),
        menu ("SysEx buffer size menu", midiSettings ([] (MIDI_Setup& m) { m.showSysExSizeMenu(); }), "SySex Size"),
        menu ("global setting's value menu", [] (Rig& r)
              {
                  r.main().showMidiSettings();
                  r.click (&r.main().midiSetup->getGlobalsButton());
                  r.main().midiSetup->getGlobalsPanel()->getControl (3).showValueMenu();   // MIDI CLOCK MODE
              }, "Slave"),
    });
}

// The toolbar's channel menu belongs to the device model, which outlives the
// editor: the channel chosen there is taken, and nothing else is touched.
TEST (ClosedWhileAsking, TheChannelMenuStillSetsTheDevicesChannel)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    Rig rig;
    rig.click (&rig.main().appBar->getChannelLabel());
    // The channel menu is opened by clicking the toolbar's channel label; the answer is picked
    // only after the editor is gone.
    const auto answer = rig.chooseMenuItem ("Channel 5");
    rig.closeEditor();
    answer();
    MessageLoop::runFor (60);
    // midiChannel is read through load(), as an atomic.
    EXPECT_EQ (rig.device().midiChannel.load(), 5);
}

//==============================================================================
TEST (ClosedWhileAsking, TheLibrariansMenusDialogsAndQuestionsAnswerNothingOnceItHasGone)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    const auto one = LibraryTestRecords::record (1, "One"), two = LibraryTestRecords::record (2, "Two");
    namespace Id = LibraryCommandId;

    // The library page holding these records, a button of it pressed.
    const auto press = [] (std::vector<ByteArray> records, int button)
    {
        // Row 0 is selected and the buttons are updated, so buttons acting on a selection are
        // enabled before the given one is clicked.
        return [records, button] (Rig& r) -> LibClass&
        {
            auto& page = r.libraryPage (records);
            page.getList().selectRow (0);
            page.updateButtons();
            r.click (&page.getButton (button));
            return page;
        };
    };

    // Looks up the library page's current prompt when called, so it finds whatever prompt is
    // showing at that moment.
    const auto libraryPrompt = [] (Rig& r, int id) { return Rig::pressPromptButton (r.librarian().getLibraryPage()->getPrompt(), id); };
    // Shows the preset bank page and then lets the case act on it.
    const auto presetPage = [] (std::function<void (Plugin_Bank&)> then) { return [then] (Rig& r) { then (r.presetBankPage()); }; };

    runCases ({
        // The LIBRARY page.
        menu ("LOAD menu", [] (Rig& r) { r.libraryPage().showLoadMenu(); }, "From Program Group File"),
        dialog ("library file dialog", [] (Rig& r) { r.libraryPage().loadMenuChosen (LibraryLoadMenu::libraryFile); }, &Rig::libraryFile),
        dialog ("program group file dialog", [] (Rig& r) { r.libraryPage().loadMenuChosen (LibraryLoadMenu::programGroupFile); },
                &Rig::groupFile),
        { "Append Programs?", [one, libraryPrompt] (Rig& r)
            {
                // Loading a group into a library that already holds a record brings up the Append
                // Programs prompt; its done button is the answer.
                r.libraryPage ({ one }).loadMenuChosen (LibraryLoadMenu::firstGroup + 2);
                return libraryPrompt (r, Id::done);
            } },
        dialog ("Save the Current Library?'s save dialog", [one, libraryPrompt] (Rig& r)
            {
                r.libraryPage ({ one }).loadMenuChosen (LibraryLoadMenu::firstGroup + 2);
                // Both buttons are pressed while the editor is still there, no and then done,
                // leading to the save dialog that this case answers.
                libraryPrompt (r, Id::no)();
                libraryPrompt (r, Id::done)();
            }, &Rig::newFile),
        dialog ("SAVE's dialog", [press, one] (Rig& r) { press ({ one }, LibClass::saveButton) (r); }, &Rig::newFile),
        { "SAVE's question before replacing", [one, libraryPrompt] (Rig& r)
            {
                auto& page = r.libraryPage ({ one });
                // Dialogs now answer with mine at once, so pressing SAVE goes straight to the
                // library's own replace prompt.
                r.answerDialogsWith (r.typedOver ("p5_l"));
                r.click (&page.getButton (LibClass::saveButton));
                return libraryPrompt (r, Id::done);
            } },
        { "CLEAR ALL's question", [press, one, two, libraryPrompt] (Rig& r)
            {
                // CLEAR ALL on two records asks first; no is the answer held back.
                press ({ one, two }, LibClass::clearAllButton) (r);
                return libraryPrompt (r, Id::no);
            } },
        dialog ("CLEAR ALL's save dialog", [press, one, two, libraryPrompt] (Rig& r)
            {
                press ({ one, two }, LibClass::clearAllButton) (r);
                // Done is pressed now, which opens the save dialog that is held until the editor
                // is gone.
                libraryPrompt (r, Id::done)();
            }, &Rig::newFile),
        menu ("RENAME's category menu", [press, one] (Rig& r)
            {
                auto* prompt = press ({ one }, LibClass::renameButton) (r).getPrompt();
                ASSERT_TRUE (prompt != nullptr && prompt->isCategoryShown());

                // A click that came before a loaded window manager placed the window is clicked again.
                for (int tries = 0; tries < 5 && ShownMenus::itemTexts().isEmpty(); ++tries)
                {
                    // Clicks the category box again, up to five times, each time waiting up to
                    // 2000 for a menu to appear.
                    PeerKeys::click (*prompt, prompt->getCategoryBox().getCentre());
                    MessageLoop::runUntil ([] { return ! ShownMenus::itemTexts().isEmpty(); }, 2000);
                }
            }, categoryName (6)),
        { "DELETE's question", [press, one, libraryPrompt] (Rig& r)
            {
                press ({ one }, LibClass::deleteButton) (r);
                return libraryPrompt (r, Id::done);
            } },
        { "ADD CURRENT's name", [press, libraryPrompt] (Rig& r)
            {
                press ({}, LibClass::addCurrentButton) (r);
                return libraryPrompt (r, Id::done);
            } },
        // SAVE's dialog answered while ADD CURRENT's name is open: the
        // question covers the prompt, which is kept to come back.
        { "SAVE's question over ADD CURRENT's name", [one, libraryPrompt] (Rig& r)
            {
                auto& page = r.libraryPage ({ one });
                r.click (&page.getButton (LibClass::saveButton));
                // The save dialog is held and its reply kept. ADD CURRENT then opens its name
                // prompt, and only after that does the reply arrive.
                const auto reply = r.replyToDialog (r.typedOver ("p5_l"));
                r.click (&page.getButton (LibClass::addCurrentButton));
                reply();
                MessageLoop::runFor (20);
                // The replace question has taken over the prompt's message text, while the name
                // prompt is kept for later.
                EXPECT_EQ (page.getPrompt()->getMessageText(), juce::String ("Replace mine.p5_l? "));
                return libraryPrompt (r, Id::done);
            } },

        // The PRESET BANK page.
        menu ("preset LOAD menu", presetPage ([] (Plugin_Bank& p) { p.showLoadMenu(); }), "Load Preset Bank File"),
        menu ("preset SAVE menu", presetPage ([] (Plugin_Bank& p) { p.showSaveMenu(); }), "Save Preset Bank as"),
        dialog ("preset file dialog", presetPage ([] (Plugin_Bank& p) { p.loadMenuChosen (Plugin_Bank::loadPresetItem); }),
                &Rig::presetFile),
        dialog ("preset bank file dialog", presetPage ([] (Plugin_Bank& p) { p.loadMenuChosen (Plugin_Bank::loadPresetBankItem); }),
                &Rig::bankFile),
        dialog ("preset page's program group dialog",
                presetPage ([] (Plugin_Bank& p) { p.loadMenuChosen (Plugin_Bank::loadProgramGroupFileItem); }), &Rig::groupFile),
        dialog ("preset save dialog", [] (Rig& r) { r.presetBankPage().saveMenuChosen (Plugin_Bank::savePresetItem, r.hostSlot()); },
                &Rig::newFile),
        { "preset bank save's question before replacing", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                r.answerDialogsWith (r.typedOver ("fxb"));
                page.saveMenuChosen (Plugin_Bank::savePresetBankItem, r.hostSlot());
                // Lets the replace prompt come up before its done button is looked up.
                MessageLoop::runFor (20);
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },
        { "preset RENAME's name", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                // Row 3 is selected so RENAME has a preset to act on.
                page.getList().selectRow (3);
                page.updateButtons();
                r.click (&page.getButton (Plugin_Bank::renameButton));
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },
        { "preset bank save's question over preset RENAME's name", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                // The save dialog is held first; its reply arrives only after RENAME's name prompt
                // is open.
                page.saveMenuChosen (Plugin_Bank::savePresetBankItem, r.hostSlot());
                const auto reply = r.replyToDialog (r.typedOver ("fxb"));
                page.getList().selectRow (3);
                page.updateButtons();
                r.click (&page.getButton (Plugin_Bank::renameButton));
                reply();
                MessageLoop::runFor (20);
                EXPECT_EQ (page.getPrompt()->getMessageText(), juce::String ("Replace mine.fxb?"));
                return Rig::pressPromptButton (page.getPrompt(), Id::done);
            } },
        menu ("SET CURRENT's slot menu", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                r.click (&page.getButton (Plugin_Bank::setCurrentButton));
                auto* dialog = page.getSetCurrentDialog();
                ASSERT_TRUE (dialog != nullptr && dialog->isVisible());
                // Clicking the slot box opens its menu, which the case answers with the item
                // starting "7 ".
                PeerKeys::click (*dialog, dialog->getSlotBox().getCentre());
            }, "7 "),
        { "SET CURRENT's OK", [] (Rig& r)
            {
                auto& page = r.presetBankPage();
                r.click (&page.getButton (Plugin_Bank::setCurrentButton));
                auto* dialog = page.getSetCurrentDialog();
                EXPECT_TRUE (dialog != nullptr);
                // SET CURRENT's own dialog is the prompt searched for the done button.
                return Rig::pressPromptButton (dialog, Id::done);
            } },
    });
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

    // expectedBytes runs after the answer, so it builds the image from the page list or the
    // processor as they then stand.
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
          [] (Rig& r) { r.presetBankPage().saveMenuChosen (Plugin_Bank::savePresetBankItem, r.hostSlot()); },
          [] (Rig& r) { return PresetFileFormat::bankImage (r.main().owner); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        Rig rig;
        c.save (rig);
        const auto answer = rig.replyToDialog (rig.newFile);

        // The close button only hides the window, as the check below confirms.
        rig.click (&rig.librarian().getCloseButton());
        ASSERT_FALSE (rig.main().librarianWindow->isVisible());
        answer();
        MessageLoop::runFor (60);

        juce::MemoryBlock saved;
        rig.newFile.loadFileAsData (saved);
        // Comparing with a freshly built image shows the whole file was written; the size check
        // stops two empty blocks from passing.
        EXPECT_TRUE (saved == c.expectedBytes (rig));
        EXPECT_GT (saved.getSize(), 0u);
    }
}
