#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;

// The program finder: type the start of a name, pick one of the 400 programs.
// Its change message asks the owner to close it.
class ContainerClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    explicit ContainerClass (VoxletAudioProcessor* owner);

    // Name-search mode with the keyboard focus and the program list built.
    void startSearch();

    void selectProgramNumber (int n);

private:
    VoxletAudioProcessor* owner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContainerClass)
};
