/*
 * Holds the librarian window's key strip and close button, and switches the strip's key context
 * between the library page and the preset bank page.
 */
#include "librarian/window/Lib_Manager_Comp.h"
#include "controls/keys/KeyContextId.h"
#include "controls/keys/KeyPlayClass.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/window/WinMovCan.h"

Lib_Manager_Comp::Lib_Manager_Comp (VoxletAudioProcessor* p)
    : processor (p),
      keyStrip (std::make_unique<KeyPlayClass> (&p->deviceModel, KeyContextId::presetBankPage)),
      closeButton (std::make_unique<WinMovCan>())
{
    // This component listens to the key strip; both children are shown at once.
    keyStrip->addListener (this);
    addAndMakeVisible (*keyStrip);
    addAndMakeVisible (*closeButton);
    setSize (500, 620);
}

Lib_Manager_Comp::~Lib_Manager_Comp() = default;

// The page flag and the strip's key context are set together in both page switches.
void Lib_Manager_Comp::showLibraryPage()              { presetBankPageShown = false; keyStrip->setContextId (KeyContextId::libraryPage); }
void Lib_Manager_Comp::showPresetBankPage()           { presetBankPageShown = true; keyStrip->setContextId (KeyContextId::presetBankPage); }
void Lib_Manager_Comp::openSetCurrentDialog()         {}
void Lib_Manager_Comp::showHostProgramInPresetList()  {}
void Lib_Manager_Comp::stepLibraryListSelection (int) {}
void Lib_Manager_Comp::stepPresetListSelection (int)  {}
