#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "controls/buttons/stsbutListener.h"
#include "controls/common/RetiredPanels.h"
#include "controls/displays/CorButtonListener.h"
#include "controls/grid/GridListener.h"
#include "controls/keys/KeyPlayListener.h"
#include "editor/settings/MIDI_SetupListener.h"
#include "engine/device/StateCode.h"
#include "librarian/files/FileMan.h"
#include "librarian/window/winToolListener.h"

class VoxletAudioProcessor;
class MidiCntrState;
class BankComp;
class EditorPanel;
class AppBar;
class EditBar;
class MIDI_Setup;
class WriteSnd;
class ProgBar;
class KeyBrd;
class AboutPanel;
class DZR_Program;
class Lib_Manager_Win;
class ContainerClass;
class Envel;
class StsBut;
class StsGrid;
struct NamedPrograms;

// The editor's main component: builds, places, opens and closes every part of
// the editor and hears all of them and the device model. It is used as a
// component only; the host sees the editor window that holds it.
//
// Member definitions are grouped by concern:
//   MainComp.cpp              construction and destruction
//   MainCompLayout.cpp        layout, edit scale, keyboard dock, geometry
//   MainCompPanels.cpp        opening and closing panels, change messages
//   MainCompStateCodes.cpp    draining the device model's state codes
//   MainCompCommands.cpp      toolbar commands, button routing, keys
//   MainCompTransfers.cpp     transfers and the write dialog
//   MainCompMenus.cpp         popup menus, grid actions and the clipboard
class MainComp : public juce::AudioProcessorEditor,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster,
                 public stateListener,
                 public KeyPlayListener,
                 public winToolListener,
                 public juce::Timer,
                 public MIDI_SetupListener,
                 public stsbutListener,
                 public GridListener,
                 public juce::AsyncUpdater,
                 public CorButtonListener
{
public:
    explicit MainComp (VoxletAudioProcessor& processor);
    ~MainComp() override;

    void resized() override;

    //==============================================================================
    // Layout and geometry
    void layoutEditor();
    void placeOpenPanels();
    void applyEditScale (float scale);
    void saveGeometry();
    bool savesGeometry = true;   // off for a size the editor was pushed to while opening
    void placeKeyboard (float scale, int y, int baseWidth, int baseHeight);
    void dockKeyboard();
    void setEditScaleFromGrip (int gripBottom);
    void corButtonDragged (CorButton* source, int dragState, int newWidth, int newHeight) override;

    //==============================================================================
    // Panels
    void toggleProgramBanks();
    void closeProgramBanks();
    void showMidiSettings();
    void closeMidiSettings();
    void toggleAbout();
    void closeAbout();
    void openProgramFinder();
    void closeProgramFinder();
    void showPresetManager();
    void refreshFromEditBuffer();
    void setKeyContext (int contextId);
    int getKeyContext() const;

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void midiSetupChanged (int code, int value) override;
    void winToolCommand (WinMovCan* source, int code) override;
    void banksPanelEvent (int code);
    Envel* envelopeGraphFor (juce::ChangeBroadcaster* source) const;
    void applyEnvelopeEdit (Envel* graph);

    //==============================================================================
    // State codes
    void deviceStateChanged() override;
    void handleAsyncUpdate() override;
    void handleStateCode (int code);
    void handleStatusCode (int code);
    void handleMidiEventCode (int code);
    void handleKeyboardCode (int which);
    void showStatusText (const juce::String& text);

    static constexpr const char* onLineText = "HALVERN:  DORIZAR~5/10 ON-LINE";
    static constexpr const char* offLineText = "OFF-LINE";

    //==============================================================================
    // Commands and keys
    void runCommand (int id);
    void stsButClicked (StsBut* button, int id) override;
    bool keyCommand (int contextId, int keyCode, bool shift, bool alt, bool ctrl, bool command) override;
    void focusOfChildComponentChanged (FocusChangeType cause) override;
    void keyPlayMouseDown (int, int) override {}
    void keyPlayMouseUp (int, int) override {}
    void keyPlayMouseDrag (int, int) override {}
    bool controlKeyCommand (int keyCode);
    bool plainKeyCommand (int contextId, int keyCode);
    void escapeKey (int contextId);
    void arrowKey (int contextId, int step);
    void requestEditBuffer();
    void sendCurrentProgram();
    juce::MemoryBlock editBufferSnapshot() const;
    void updateChannelLabel();

    //==============================================================================
    // Transfers and write dialog
    void startTransfer (int kind, int group, int sourceGroup = -1);
    void endTransfer();
    void startTransmitPacing (int group);
    void timerCallback() override;
    void showTransferProgress (int group, int program);
    void showWriteDialog();
    void closeWriteDialog();
    bool writeDialogButtonClicked (StsBut* button);
    bool writeDialogDisplayChanged (juce::ChangeBroadcaster* source);
    void sendNextTransmitProgram();
    void writeProgramFromDialog();

    std::unique_ptr<WriteSnd> writeDialog;
    bool writeDialogOpen = false;
    std::unique_ptr<ProgBar> progressBox;
    int transmitSourceGroup = 0;   // the current group when the transmit started
    bool librarianHiddenForTransfer = false;   // shown again when the transfer ends
    int transmitSent = 0;          // programs of the running transmit sent so far
    // End of transfers and write dialog

    //==============================================================================
    // Menus, grid actions and clipboard. FILE, EDIT and SEND act on the
    // programs they named when they opened (NamedPrograms::takeFrom).
    void showMainMenu();
    juce::PopupMenu buildMainMenu (const NamedPrograms& named);
    void mainMenuChosen (int id, const NamedPrograms& named);

    void showEditMenu();
    juce::PopupMenu buildEditMenu (const NamedPrograms& named);
    void editMenuChosen (int id, const NamedPrograms& named);

    void showSendMenu();
    juce::PopupMenu buildSendMenu (const NamedPrograms& named);
    void sendMenuChosen (int id, const NamedPrograms& named);

    void showSectionMenu();
    juce::PopupMenu buildSectionMenu();

    void showModelMenu();
    juce::PopupMenu buildModelMenu();
    void modelMenuChosen (int id);

    void showCategoryMenu (int purpose, int group, int program);
    juce::PopupMenu buildCategoryMenu();
    void categoryMenuChosen (int id, int purpose, int group, int program);

    void showProgramMenu (int group, int program);
    juce::PopupMenu buildProgramMenu (int group, int program);
    void programMenuChosen (int id, int group, int program);

    void showGroupMenu();
    juce::PopupMenu buildGroupMenu (int group);
    void groupMenuChosen (int id, int group);

    void showGroupFileMenu();
    juce::PopupMenu buildGroupFileMenu();
    void groupFileMenuChosen (int id);

    void showTransferMenu();
    juce::PopupMenu buildTransferMenu (int sourceGroup);
    void transferMenuChosen (int id, int sourceGroup);

    void gridEvent (StsGrid* grid) override;
    void copyEditBuffer();
    void pasteProgram (int mode, int group, int program);
    void reapplyEditBuffer();

    void setStoredCategory (int group, int program, int category);
    void loadGroupFileInto (int group);
    void loadProgramFileInto (int group, int program);
    void refillBanksGrid();
    void copyToClipboard (const std::vector<juce::uint8>& record);
    juce::String clipboardName() const;   // empty while the clipboard is empty

    std::unique_ptr<DZR_Program> programClipboard;
    bool clipboardFull = false;
    // End of menus, grid actions and clipboard

    //==============================================================================
    VoxletAudioProcessor& owner;
    MidiCntrState& deviceModel;

    std::unique_ptr<BankComp> banksPanel;
    bool banksOpen = false;
    std::unique_ptr<EditorPanel> editorPanel;
    std::unique_ptr<AppBar> appBar;
    std::unique_ptr<EditBar> editBar;
    std::unique_ptr<MIDI_Setup> midiSetup;
    bool midiSetupOpen = false;
    FileMan fileMan;
    std::unique_ptr<KeyBrd> keyboard;
    std::unique_ptr<AboutPanel> aboutPanel;
    bool aboutOpen = false;
    std::unique_ptr<Lib_Manager_Win> librarianWindow;
    std::unique_ptr<ContainerClass> finder;
    bool finderOpen = false;

private:
    void createChildren();
    void createEditorPanel();
    void deleteChildren();
    void recordDisplayArea();
    void keepSizeRule();

    int keptEditAreaHeight = 330;
    bool childrenBuilt = false;
    RetiredPanels retiredPanels;   // closed panels, deleted on the next pass or first when this goes

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
