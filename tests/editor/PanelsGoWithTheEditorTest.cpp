#include <gtest/gtest.h>

#include "controls/displays/ProgBar.h"
#include "controls/keys/KeyContextId.h"
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/about/AboutPanel.h"
#include "editor/editbar/LCD_Comp.h"
#include "editor/finder/ContainerClass.h"
#include "editor/main/MainComp.h"
#include "editor/menus/EditorMenuTables.h"
#include "editor/menus/NamedPrograms.h"
#include "editor/settings/MIDI_Setup.h"
#include "editor/transfer/TransferKind.h"
#include "editor/transfer/WriteSnd.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/library/LibClass.h"
#include "librarian/library/LibraryLoadMenu.h"
#include "librarian/store/DefaultLibraryFile.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/Lib_Manager_Win.h"
#include "tests/support/FreshFolder.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/PeerKeys.h"
#include "tests/support/WindowManagerCheck.h"

// A panel closed just before the host removes the plug-in: the host deletes the
// editor and the processor in one go, before the message loop runs again. What
// the editor had closed goes with the editor, not after the processor; a
// closing panel is still not deleted under its own button's callback.
namespace
{
class PluginInHostWindow
{
public:
    PluginInHostWindow()
    {
        processor = std::make_unique<VoxletAudioProcessor>();
        auto* editor = processor->createEditorIfNeeded();
        editor->setSize (1000, 644);
        host = std::make_unique<PeerKeys::HostWindow> (*editor);
        MessageLoop::runFor (30);
        host->window.grabKeyboardFocus();   // the host's window is active
    }

    ~PluginInHostWindow()
    {
        hostRemovesThePlugIn();
        PeerKeys::forgetKeys();
        MessageLoop::runFor (0);
    }

    bool isOpen() const               { return processor != nullptr; }
    MainComp& main()                  { return dynamic_cast<VoxletAudioProcessorEditor&> (*processor->getActiveEditor()).getMainComp(); }
    juce::Component& window()         { return host->window; }

    void press (int keyCode, juce::ModifierKeys modifiers = {})   { PeerKeys::press (window(), keyCode, modifiers); }

    static void click (juce::Component& target)   { PeerKeys::click (target, target.getLocalBounds().getCentre()); }

    // As a host closing the plug-in: the editor, the processor, then its window; nothing runs in between.
    void hostRemovesThePlugIn()
    {
        if (processor == nullptr)
            return;

        if (auto* editor = processor->getActiveEditor())
        {
            processor->editorBeingDeleted (editor);
            delete editor;
        }

        processor.reset();
        host.reset();
    }

private:
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<PeerKeys::HostWindow> host;
};

using SafeComponent = juce::Component::SafePointer<juce::Component>;
using PlugInStep = std::function<void (PluginInHostWindow&)>;

struct ClosedPanel
{
    const char* name;
    PlugInStep open;                                          // as the user opens it
    std::function<juce::Component* (PluginInHostWindow&)> panel;
    PlugInStep close;                                         // as the user closes it
};
}

TEST (PanelsGoWithTheEditor, APanelClosedJustBeforeTheHostRemovesThePlugInGoesWithTheEditor)
{
    SKIP_WITHOUT_WINDOW_MANAGER();
    using K = juce::KeyPress;
    using P = PluginInHostWindow;

    const auto press = [] (int keyCode) { return [keyCode] (P& p) { p.press (keyCode); }; };
    const auto pressCtrl = [] (char letter) { return [letter] (P& p) { PeerKeys::pressCtrl (p.window(), letter); }; };
    const auto writeDialog = [] (P& p) { return p.main().writeDialog.get(); };

    const ClosedPanel panels[] =
    {
        { "MIDI settings with GLOBALS open, closed with OK",
          [] (P& p)
          {
              p.press (K::F7Key);
              P::click (p.main().midiSetup->getGlobalsButton());
              EXPECT_TRUE (p.main().midiSetup->getGlobalsPanel() != nullptr);
          },
          [] (P& p) { return p.main().midiSetup.get(); },
          [] (P& p) { P::click (p.main().midiSetup->getOkButton()); } },
        { "MIDI settings closed with F7", press (K::F7Key), [] (P& p) { return p.main().midiSetup.get(); }, press (K::F7Key) },
        { "write dialog closed with CANCEL", pressCtrl ('w'), writeDialog,
          [] (P& p) { P::click (p.main().writeDialog->getCancelButton()); } },
        { "write dialog's rename box closed with Cancel",
          [] (P& p)
          {
              PeerKeys::pressCtrl (p.window(), 'w');
              auto& display = p.main().writeDialog->getProgramDisplay();
              PeerKeys::click (display, { 60, 34 });   // on the name
              display.dispatchPendingMessages();
          },
          [] (P& p) { return p.main().writeDialog->getRenameBox(); },
          [] (P& p)
          {
              P::click (p.main().writeDialog->getRenameBox()->cancelButton);
              EXPECT_FALSE (p.main().writeDialog->isRenameOpen());
          } },
        { "about box closed with Escape",
          [] (P& p) { p.main().mainMenuChosen (MainMenuId::about, NamedPrograms::takeFrom (p.main().deviceModel)); },
          [] (P& p) { return p.main().aboutPanel.get(); },
          press (K::escapeKey) },
        { "finder closed with Escape", pressCtrl ('f'), [] (P& p) { return p.main().finder.get(); },
          [] (P& p)
          {
              p.press (K::escapeKey);
              p.main().finder->dispatchPendingMessages();   // its change message, as the next pass delivers it
          } },
        { "progress box closed with CANCEL",
          [] (P& p) { p.main().startTransfer (TransferKind::receiveGroup, 2); },
          [] (P& p) { return p.main().progressBox.get(); },
          [] (P& p) { P::click (p.main().progressBox->cancelButton); } },
    };

    for (const auto& c : panels)
    {
        SCOPED_TRACE (c.name);
        PluginInHostWindow plugIn;
        c.open (plugIn);
        const SafeComponent closed (c.panel (plugIn));
        ASSERT_TRUE (closed != nullptr) << "not opened";
        c.close (plugIn);

        ASSERT_TRUE (closed != nullptr) << "deleted under its own callback";
        EXPECT_FALSE (closed->isVisible());
        EXPECT_EQ (closed->getParentComponent(), nullptr);

        plugIn.hostRemovesThePlugIn();
        EXPECT_TRUE (closed == nullptr) << "outlived the editor";

        // Whatever was posted runs now: under the sanitizer a touch of the freed processor fails.
        MessageLoop::runFor (30);
    }
}

// The library page drops the file dialog it had for the new one it opens,
// after the old one's answer came and before that answer is acted on; then the
// host removes the plug-in. The dropped dialog goes with the editor (nothing
// keeps what the page gave its dialogs), and its answer does nothing.
TEST (PanelsGoWithTheEditor, ALibraryFileDialogDroppedJustBeforeTheHostRemovesThePlugInGoesWithTheEditor)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    const auto chosenFile = FreshFolder::forThisTest().getChildFile ("library.p5_l");
    std::vector<std::function<void (const juce::File&)>> answers;
    std::weak_ptr<int> givenToDialogs;
    {
        PluginInHostWindow plugIn;
        plugIn.main().showPresetManager();
        auto& content = plugIn.main().librarianWindow->getContent();
        content.showLibraryPage();
        auto& page = *content.getLibraryPage();

        auto token = std::make_shared<int> (0);
        givenToDialogs = token;
        page.getList().runDialog = [token, &answers] (const juce::String&, const juce::File&, int,
                                                      std::function<void (const juce::File&)> answer)
        {
            answers.push_back (std::move (answer));
        };
        token.reset();

        page.loadMenuChosen (LibraryLoadMenu::libraryFile);
        ASSERT_EQ (answers.size(), 1u);
        answers[0] (chosenFile);                              // acted on at the next pass of the message loop
        page.loadMenuChosen (LibraryLoadMenu::libraryFile);   // before that pass
        ASSERT_EQ (answers.size(), 2u);

        plugIn.hostRemovesThePlugIn();
        EXPECT_TRUE (givenToDialogs.expired()) << "a file dialog of the library page outlived the editor";

        // Whatever was posted runs now: under the sanitizer a touch of the freed page fails.
        MessageLoop::runFor (30);
    }

    getDefaultLibraryFile().deleteFile();
}
