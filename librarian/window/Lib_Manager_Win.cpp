/*
 * Builds the borderless librarian window around a new Lib_Manager_Comp that it owns. It routes the
 * window's keys to the content's key strip and hands platform close requests to the close strip.
 */
#include "librarian/window/Lib_Manager_Win.h"
#include "librarian/window/Lib_Manager_Comp.h"
#include "librarian/window/winToolListener.h"

Lib_Manager_Win::Lib_Manager_Win (VoxletAudioProcessor* processor)
    : juce::DocumentWindow ({}, juce::Colour (0xff000000), 0, true)
{
    setTitleBarHeight (0);
    content = new Lib_Manager_Comp (processor);
    setContentOwned (content, true);
    content->setWindow (this);
    // Key presses reaching the window go to the key strip; the destructor removes this listener
    // again.
    addKeyListener (&content->getKeyStrip().keysFromElsewhere());
    content->setSize (contentWidth, contentHeight);
    centreWithSize (contentWidth, contentHeight);
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    // The listener comes off while the content still exists, before clearContentComponent deletes
    // it.
    if (content != nullptr)
        removeKeyListener (&content->getKeyStrip().keysFromElsewhere());

    content = nullptr;
    clearContentComponent();
}

void Lib_Manager_Win::resized()
{
    // No border and no title bar: the content fills the window.
    if (content != nullptr)
        content->setBounds (getLocalBounds());
}

void Lib_Manager_Win::closeButtonPressed()
{
    if (content != nullptr)
        content->getCloseButton().sendCode (winToolListener::hideWindow);
}

void Lib_Manager_Win::focusOfChildComponentChanged (FocusChangeType)
{
    if (content != nullptr)
        content->getKeyStrip().keysFromElsewhere().holderFocusChanged (*this);
}
