#include "librarian/window/Lib_Manager_Win.h"
#include "librarian/window/Lib_Manager_Comp.h"

Lib_Manager_Win::Lib_Manager_Win (VoxletAudioProcessor* processor)
    : juce::DocumentWindow ({}, juce::Colour (0xff000000), 0, true)
{
    setTitleBarHeight (0);
    content = new Lib_Manager_Comp (processor);
    setContentOwned (content, true);
    content->setWindow (this);
    content->setSize (contentWidth, contentHeight);
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    clearContentComponent();
}

void Lib_Manager_Win::resized()
{
    // No border and no title bar: the content fills the window.
    if (content != nullptr)
        content->setBounds (getLocalBounds());
}
