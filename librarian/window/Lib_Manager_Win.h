#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;
class Lib_Manager_Comp;

// The librarian's own desktop window: black, no title bar, holding the tab host.
class Lib_Manager_Win : public juce::DocumentWindow
{
public:
    // Builds the window with its content (1000 x 620), centred on the screen, hidden.
    explicit Lib_Manager_Win (VoxletAudioProcessor* processor);
    ~Lib_Manager_Win() override;

    Lib_Manager_Comp& getContent() const noexcept  { return *content; }

    void paint (juce::Graphics&) override {}
    void resized() override {}

private:
    Lib_Manager_Comp* content;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};
