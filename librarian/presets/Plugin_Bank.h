#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include "librarian/files/FileMan.h"
#include "librarian/files/PresetFileFormat.h"
#include "librarian/filter/KeptPrompts.h"
#include "librarian/filter/TextInputCont.h"
#include "librarian/filter/textmsgListener.h"
#include "librarian/presets/Plugin_File.h"
#include "librarian/presets/PlugFileListener.h"
#include "librarian/presets/TextSetCurCont.h"
#include "librarian/presets/textSetCurListener.h"
#include "librarian/window/LibBut.h"
#include "librarian/window/LibButListener.h"

class VoxletAudioProcessor;

// The PRESET BANK page of the library window: the host's 40 programs with
// LOAD, SAVE, RENAME, SET CURRENT and DONE. Selecting a row makes it the
// host's current program. Menus and file dialogs are asynchronous; each ends
// in a plain function (loadMenuChosen, loadPresetFrom, savePresetTo ...).
// A preset is loaded into, or saved from, the slot that was the current
// program when its menu or dialog opened. Problems with a file are told in
// the prompt box.
class Plugin_Bank : public juce::Component,
                    public LibButListener,
                    public textmsgListener,
                    public PlugFileListener,
                    public textSetCurListener
{
public:
    explicit Plugin_Bank (VoxletAudioProcessor* processor);
    ~Plugin_Bank() override;

    enum ButtonIndex { loadButton, saveButton, applyButton, renameButton, setCurrentButton, doneButton, numButtons };

    enum CommandId
    {
        doneId = 1201, renameId = 1203, applyId = 1206, saveId = 1209, loadId = 1211, setCurrentId = 1316
    };

    enum LoadMenuId
    {
        loadPresetBankItem = 10, loadPresetItem = 11, loadProgramGroupFileItem = 14,
        firstGroupItem = 100, lastGroupItem = 109
    };

    enum SaveMenuId { savePresetBankItem = 20, savePresetItem = 21 };

    // The questions of the prompt box: renaming a slot (type = the slot), a
    // message with one OK button, and replacing an existing file.
    enum PromptId { messagePrompt = 0, renamePrompt = 1203, replacePrompt = 1209 };

    void updateButtons();

    void showLoadMenu();
    juce::PopupMenu buildLoadMenu() const;
    void loadMenuChosen (int id);

    // The preset item names the slot given: the current program when the menu opens.
    void showSaveMenu();
    juce::PopupMenu buildSaveMenu (int slot) const;
    void saveMenuChosen (int id, int slot);

    void askRename();
    void showSetCurrentDialog();
    void showPrompt (const juce::String& message, const juce::String& name, int category, int promptType);
    void showMessage (const juce::String& text);

    // The host's current program selected and shown in the list, without
    // making it current again (the window shows the page, the host chose a program).
    void revealHostProgram();

    // File dialogs, then the plain actions below.
    void loadPresetFile();
    void loadPresetBankFile();
    void loadProgramGroupFile();
    void savePresetFile (int slot);
    void savePresetBankFile();

    // False, with the problem told, when the file was refused. A preset goes
    // into, or comes from, the slot given; for the current program's slot
    // that is its working copy (the edit buffer).
    bool loadPresetFrom (const juce::File& file, int slot);
    bool loadPresetBankFrom (const juce::File& file);
    bool savePresetTo (const juce::File& file, int slot);
    bool savePresetBankTo (const juce::File& file);

    Plugin_File& getList()                     { return *list; }
    VoxletAudioProcessor* getProcessor() const { return processor; }
    LibBut& getButton (int index)              { return *buttons[index]; }
    TextInputCont* getPrompt()                 { return prompt.get(); }
    TextSetCurCont* getSetCurrentDialog()      { return setCurrentDialog.get(); }
    juce::String getHintText() const           { return hintLabel.getText(); }

    // Handed to every dialog the page runs (see FileMan::runDialog).
    FileMan::DialogRunner runDialog;

    void paint (juce::Graphics&) override;
    void resized() override;

    void libButClicked (LibBut* button, int id) override;
    void libButMouseEnter (LibBut* button, int id) override;
    void libButMouseExit (LibBut* button, int id) override;
    void plugFileEvent (int code, int value) override;
    void plugFileDoubleClicked (int, int) override;
    void textMsgOk (int promptId, int promptType) override;
    void textMsgNo (int promptId, int promptType) override;
    void textMsgCancel (int promptId, int promptType) override;
    void textSetCurOk (int slot) override;
    void textSetCurCancel() override;

private:
    int currentSlot() const;
    juce::String slotName (int slot) const;
    juce::MemoryBlock presetImageOf (int slot);
    void renameSlot (int slot);
    TextInputCont& openPrompt (bool withNameField);
    void bringBackCoveredPrompt();
    void hidePrompt();
    void answerReplace (bool replace);
    void askBeforeReplacing (const juce::File& file, std::function<void (bool)> answer);
    FileMan& newFileMan();
    bool loadStateFile (const juce::File& file, PresetFileFormat::FileKind kind, std::function<void (const void*, int)> restore);
    void openFile (int kind, std::function<bool (const juce::File&)> load);
    void saveFile (int kind, const juce::String& defaultName, std::function<bool (const juce::File&)> save);
    bool tellProblem (UserFileIO::Problem problem);
    static void park (juce::Component& c);

    VoxletAudioProcessor* processor;
    std::unique_ptr<TextSetCurCont> setCurrentDialog;
    juce::Label hintLabel;
    juce::OwnedArray<LibBut> buttons;
    std::unique_ptr<Plugin_File> list;
    std::unique_ptr<TextInputCont> prompt;
    std::unique_ptr<FileMan> fileMan;
    // The open replace question's answer: set once the box is open for it,
    // so that a question it covers is kept with its own.
    std::function<void (bool)> pendingReplace;
    KeptPrompts keptPrompts;   // questions covered by a newer one

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Plugin_Bank)
};
