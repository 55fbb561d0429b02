#include "librarian/window/Lib_Manager_Win.h"
#include "librarian/window/Lib_Manager_Comp.h"

Lib_Manager_Win::Lib_Manager_Win (VoxletAudioProcessor* processor)
    : juce::DocumentWindow ({}, juce::Colours::black, 0, true)
{
    setTitleBarHeight (0);
    content = new Lib_Manager_Comp (processor);
    content->window = this;
    setContentOwned (content, true);
    content->setSize (1000, 620);
    centreWithSize (1000, 620);
}

Lib_Manager_Win::~Lib_Manager_Win() = default;
