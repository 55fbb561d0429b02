#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include "controls/labels/SimpleLabel.h"
#include "controls/menus/ParDes.h"
#include "librarian/filter/CatContainer.h"
#include "librarian/filter/KeptPrompts.h"
#include "librarian/filter/TextInputCont.h"
#include "librarian/store/StsFile.h"
#include "librarian/window/LibBut.h"

class VoxletAudioProcessor;

// The LIBRARY page of the librarian window: the library list, the category
// filter and the buttons that load, save, clear, rename, delete and add
// programs. A clicked row becomes the current program. Every question goes
// through the page's prompt box. Menus and file dialogs are asynchronous: each
// ends in a plain function (loadMenuChosen, the answers) that tests call.
// Member definitions by concern:
//   LibClass.cpp          construction, layout, buttons, list and filter events
//   LibClassLoad.cpp      the LOAD menu and the imports
//   LibClassPrompts.cpp   questions and answers
//   LibClassActions.cpp   add current, rename, delete, apply, saving
class LibClass : public juce::Component,
                 public LibButListener,
                 public textmsgListener,
                 public StsFileListener,
                 public CatListener
{
public:
    // The buttons, by index.
    enum ButtonIndex { loadButton, saveButton, clearAllButton, applyButton,
                       renameButton, deleteButton, addCurrentButton, doneButton, numButtons };

    explicit LibClass (VoxletAudioProcessor* owner);
    ~LibClass() override;

    // Fills the library from the default library file, which from then on
    // follows every change of the library.
    void loadDefaultLibrary();
    void updateButtons();

    // ---- the LOAD menu and the imports
    void showLoadMenu();
    void fillLoadMenu (ParDes& items) const;
    void loadMenuChosen (int id);
    void importLibraryFile();
    void importPresetBank();

    // ---- questions
    void showMessage (const juce::String& text, const juce::String& firstCaption, const juce::String& noCaption,
                      const juce::String& cancelCaption, int id, int type);
    void showPrompt (const juce::String& text, const juce::String& name, int category,
                     const juce::String& firstCaption, const juce::String& cancelCaption, int id);
    void hidePrompt();
    void askAddCurrent();
    void askRename();
    void askDelete();

    // ---- actions
    void addCurrentProgram (juce::String name, int category);
    void renameSelected();
    void applySelectedProgram();
    // The save dialog, then the file; done gets whether it was written.
    void saveLibrary (std::function<void (bool saved)> done);

    // ---- listeners
    void libButClicked (LibBut*, int id) override;
    void libButMouseEnter (LibBut*, int id) override;
    void libButMouseExit (LibBut*, int id) override;
    void textMsgOk (int id, int type) override;
    void textMsgNo (int id, int type) override;
    void textMsgCancel (int id, int type) override;
    void stsFileEvent (int code, int value) override;
    void stsFileDoubleClicked (int, int) override;
    void categorySelected (int index) override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // ---- parts, for the window and for tests
    StsFile& getList() noexcept                  { return list; }
    LibBut& getButton (int index)                { return *buttons[index]; }
    TextInputCont* getPrompt() noexcept          { return prompt.get(); }
    CatContainer& getCategoryPanel() noexcept    { return categoryPanel; }
    const SimpleLabel& getCategoryLine() const   { return categoryLine; }
    const juce::Label& getHelpLine() const       { return helpLine; }

    static constexpr int allCategories = 27;

private:
    void makeButtons();
    void showCounts();
    void finishImport();
    void refreshFilter();
    void selectHeldRecord (int record);
    TextInputCont& openPromptBox (bool withNameField);
    void bringBackCoveredPrompt();
    void tellProblem (UserFileIO::Problem problem);
    void tellIfWriteFailed (bool written);
    void askBeforeReplacing (const juce::File& file, std::function<void (bool)> answer);
    void saveThen (std::function<void()> afterSaving);

    juce::Colour background { 0xFF373535 };
    juce::OwnedArray<LibBut> buttons;
    VoxletAudioProcessor* owner;
    StsFile list;
    juce::Label helpLine;
    std::unique_ptr<TextInputCont> prompt;
    CatContainer categoryPanel;
    SimpleLabel categoryLine;

    // What the open question is about: set once the box is open for it, so
    // that a question it covers is kept with its own.
    std::function<void (bool)> replaceAnswer;
    juce::MemoryBlock promptedRecord;   // what the open delete, rename or program name prompt names
    KeptPrompts keptPrompts;            // questions covered by a newer one
    std::unique_ptr<ParDes> loadMenu;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibClass)
};
