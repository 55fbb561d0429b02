#include "librarian/window/Lib_Manager_Comp.h"
#include "controls/keys/KeyCommandCode.h"
#include "controls/keys/KeyContextId.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "librarian/library/LibClass.h"
#include "librarian/presets/Plugin_Bank.h"
#include "librarian/window/LibraryCommandId.h"

Lib_Manager_Comp::Lib_Manager_Comp (VoxletAudioProcessor* owner)
    : processor (owner),
      keyStrip (&owner->deviceModel, KeyContextId::presetBankPage)
{
    keyStrip.addListener (this);
    keyStrip.setLook (juce::Colour (0x000a0a0a), juce::Colours::white, 12.0f);
    keyStrip.setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    keyStrip.setWantsKeyboardFocus (true);
    keyStrip.setBounds (100, 4, 200, 20);
    addAndMakeVisible (keyStrip);

    tabs.add (new LibBut ("PRESET BANK", LibraryCommandId::presetBankTab, LibBut::defaultFontHeight));
    tabs.add (new LibBut ("LIBRARY", LibraryCommandId::libraryTab, LibBut::defaultFontHeight));

    for (auto* tab : tabs)
    {
        addAndMakeVisible (tab);
        tab->addListener (this);
    }

    addAndMakeVisible (closeStrip);
    setSize (500, 620);

    // As if PRESET BANK were pressed: that page is made and shown.
    tabs[presetBankTab]->sendClick();

    hintLine.setFont (juce::Font (15.0f));
    hintLine.setJustificationType (juce::Justification::centredLeft);
    hintLine.setColour (juce::Label::textColourId, juce::Colour (0xffcebdbd));
    hintLine.setEditable (false);
    hintLine.setSize (400, 24);
    addAndMakeVisible (hintLine);
    resized();
}

Lib_Manager_Comp::~Lib_Manager_Comp()
{
    // The library page writes its default library as it goes.
    libraryPage.reset();
    presetBankPage.reset();
}

void Lib_Manager_Comp::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    closeStrip.setBounds (w - 20, 6, 18, 22);

    if (auto* page = visiblePage())
        page->setBounds (0, 50, w, h - 92);

    tabs[presetBankTab]->setBounds (20, 22, 100, 34);
    tabs[libraryTab]->setBounds (130, 22, 100, 34);
    tabs[presetBankTab]->repaint();
    tabs[libraryTab]->repaint();
    hintLine.setBounds (w - 400, h - 30, 400, 24);
}

void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535));
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRect (0, 4, getWidth(), 20);
    g.setColour (juce::Colour (0xffede9e9));
    g.setFont (juce::Font (15.0f));
    g.drawText ("DORIZAR~5/10 : " + pageTitle, juce::Rectangle<int> (0, 4, getWidth(), 20),
                juce::Justification::centred, true);
}

// ---- buttons

void Lib_Manager_Comp::libButClicked (LibBut*, int id)
{
    if (id == LibraryCommandId::done)
        closeStrip.sendCode (winToolListener::hideWindow);
    else if (id == LibraryCommandId::libraryTab)
        showLibraryPage();
    else if (id == LibraryCommandId::presetBankTab)
        showPresetBankPage();
}

void Lib_Manager_Comp::libButMouseEnter (LibBut* button, int)
{
    hintLine.setText (button != nullptr ? button->hintText : juce::String(), juce::dontSendNotification);
}

void Lib_Manager_Comp::libButMouseExit (LibBut*, int)
{
    hintLine.setText ({}, juce::dontSendNotification);
}

// ---- keys

bool Lib_Manager_Comp::keyCommand (int, int keyCode, bool, bool, bool, bool)
{
    if (keyCode != KeyCommandCode::escape)
        return false;

    closeStrip.sendCode (winToolListener::hideWindow);
    return true;
}
