#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/keys/KeyPlayListener.h"
#include "librarian/window/LibButListener.h"

class VoxletAudioProcessor;
class Lib_Manager_Win;
class KeyPlayClass;
class WinMovCan;

// The librarian window's content: the two tabs, the close button, the key
// strip and the library and preset-bank pages.
class Lib_Manager_Comp : public juce::Component,
                         public LibButListener,
                         public KeyPlayListener
{
public:
    explicit Lib_Manager_Comp (VoxletAudioProcessor* processor);
    ~Lib_Manager_Comp() override;

    void showLibraryPage();
    void showPresetBankPage();

    bool isPresetBankPageShown() const noexcept   { return presetBankPageShown; }
    bool hasPresetBankPage() const noexcept       { return presetBankPageCreated; }

    // The preset-bank page opens its SET CURRENT dialog.
    void openSetCurrentDialog();

    // The host's current program selected and revealed in the preset-bank page's list.
    void showHostProgramInPresetList();

    // Up and down keys: the library list or the preset list moves its selection by one row.
    void stepLibraryListSelection (int delta);
    void stepPresetListSelection (int delta);

    KeyPlayClass& getKeyStrip() const noexcept    { return *keyStrip; }
    WinMovCan& getCloseButton() const noexcept    { return *closeButton; }

    Lib_Manager_Win* window = nullptr;

    void libButClicked (LibBut*, int) override {}
    bool keyCommand (int, int, bool, bool, bool, bool) override { return false; }
    void keyPlayMouseDown (int, int) override {}
    void keyPlayMouseUp (int, int) override {}
    void keyPlayMouseDrag (int, int) override {}

private:
    VoxletAudioProcessor* processor;
    std::unique_ptr<KeyPlayClass> keyStrip;
    std::unique_ptr<WinMovCan> closeButton;
    bool presetBankPageShown = true, presetBankPageCreated = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};
