/*
 * Switches the librarian between its library page and its preset-bank page. Each page is made on
 * first show, gets this component as its done-button listener and is kept afterwards. The page
 * being left is parked off screen and hidden, and the key strip's context follows the shown page.
 */
#include "librarian/window/Lib_Manager_Comp.h"
#include "controls/keys/KeyContextId.h"
#include "librarian/library/LibClass.h"
#include "librarian/presets/Plugin_Bank.h"

bool Lib_Manager_Comp::isPresetBankPageShowing() const
{
    return presetBankPage != nullptr && presetBankPage->isVisible();
}

bool Lib_Manager_Comp::isLibraryPageShowing() const
{
    return libraryPage != nullptr && libraryPage->isVisible();
}

juce::Component* Lib_Manager_Comp::visiblePage() const
{
    // When both pages are visible, the library page wins.
    if (isLibraryPageShowing())
        return libraryPage.get();

    if (isPresetBankPageShowing())
        return presetBankPage.get();

    return nullptr;
}

void Lib_Manager_Comp::parkPage (juce::Component* page)
{
    if (page == nullptr)
        return;

    page->setBounds (-1000, -1000, 20, 20);
    page->setVisible (false);
}

void Lib_Manager_Comp::showLibraryPage()
{
    parkPage (presetBankPage.get());
    pageTitle = "LIBRARY";

    if (libraryPage == nullptr)
    {
        libraryPage = std::make_unique<LibClass> (processor);
        addAndMakeVisible (*libraryPage);
        libraryPage->getButton (LibClass::doneButton).addListener (this);
        // Only the first show loads the default library; later shows keep whatever the page holds.
        libraryPage->loadDefaultLibrary();
    }

    libraryPage->setVisible (true);
    keyStrip.setContextId (KeyContextId::libraryPage);
    resized();
    repaint();
}

void Lib_Manager_Comp::showPresetBankPage()
{
    parkPage (libraryPage.get());
    pageTitle = "PRESET BANK";

    if (presetBankPage == nullptr)
    {
        presetBankPage = std::make_unique<Plugin_Bank> (processor);
        addAndMakeVisible (*presetBankPage);
        presetBankPage->getButton (Plugin_Bank::doneButton).addListener (this);
    }

    // Every show, not only the first, reveals the host's current program in the list before the
    // page appears.
    presetBankPage->revealHostProgram();
    presetBankPage->setVisible (true);
    keyStrip.setContextId (KeyContextId::presetBankPage);
    resized();
    repaint();
}
