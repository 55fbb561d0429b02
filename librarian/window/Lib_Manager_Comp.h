#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include "controls/keys/KeyPlayClass.h"
#include "librarian/window/LibBut.h"
#include "librarian/window/WinMovCan.h"

class VoxletAudioProcessor;
class Lib_Manager_Win;
class Plugin_Bank;
class LibClass;

// The content of the librarian window: a title strip, two tabs that switch
// between the preset-bank page and the library page (each made on its first
// showing, then only hidden and shown), the close strip, a key strip and a
// hint line. The title strip and the key strip drag the window.
// Member definitions by concern:
//   Lib_Manager_Comp.cpp        construction, layout, painting, buttons, keys
//   Lib_Manager_CompPages.cpp   showing the two pages
//   Lib_Manager_CompDrag.cpp    moving the window
class Lib_Manager_Comp : public juce::Component,
                         public LibButListener,
                         public KeyPlayListener
{
public:
    explicit Lib_Manager_Comp (VoxletAudioProcessor* processor);
    ~Lib_Manager_Comp() override;

    void showLibraryPage();
    void showPresetBankPage();

    // The window this content moves; set by whoever makes the window.
    void setWindow (Lib_Manager_Win* window) noexcept  { libraryWindow = window; }

    // ---- parts the window's owner and tests reach
    WinMovCan& getCloseStrip() noexcept         { return closeStrip; }
    KeyPlayClass& getKeyStrip() noexcept        { return keyStrip; }
    Plugin_Bank* getPresetBankPage() noexcept   { return presetBankPage.get(); }
    LibClass* getLibraryPage() noexcept         { return libraryPage.get(); }
    bool isPresetBankPageShowing() const;
    bool isLibraryPageShowing() const;
    const juce::String& getPageTitle() const noexcept  { return pageTitle; }
    LibBut& getTab (int index)                  { return *tabs[index]; }
    const juce::Label& getHintLine() const noexcept    { return hintLine; }
    bool isDragArmed() const noexcept           { return dragArmed; }

    // ---- buttons
    void libButClicked (LibBut*, int id) override;
    void libButMouseEnter (LibBut* button, int id) override;
    void libButMouseExit (LibBut*, int id) override;

    // ---- the key strip
    bool keyCommand (int contextId, int keyCode, bool shift, bool alt, bool ctrl, bool command) override;
    void keyPlayMouseDown (int x, int y) override;
    void keyPlayMouseUp (int, int) override {}
    void keyPlayMouseDrag (int x, int y) override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

    enum TabIndex { presetBankTab, libraryTab };

private:
    void dragTo (juce::Point<int> current);
    void parkPage (juce::Component* page);
    juce::Component* visiblePage() const;

    VoxletAudioProcessor* processor;
    juce::Label hintLine;
    juce::String pageTitle;
    bool dragArmed = false;
    juce::Point<int> currentPoint, pressPoint;
    Lib_Manager_Win* libraryWindow = nullptr;
    KeyPlayClass keyStrip;
    WinMovCan closeStrip;
    std::unique_ptr<Plugin_Bank> presetBankPage;
    juce::OwnedArray<LibBut> tabs;
    std::unique_ptr<LibClass> libraryPage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};
