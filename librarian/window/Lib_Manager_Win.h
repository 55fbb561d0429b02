#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;
class Lib_Manager_Comp;

// The librarian's own window: borderless, black, without a title bar, on the
// desktop. Its content is the tab host, which it owns.
class Lib_Manager_Win : public juce::DocumentWindow
{
public:
    // A window holding a new tab host on the processor, 1000 x 620, centred
    // on the screen, hidden.
    explicit Lib_Manager_Win (VoxletAudioProcessor* processor);
    ~Lib_Manager_Win() override;

    Lib_Manager_Comp& getContent() const noexcept { return *content; }

    juce::BorderSize<int> getBorderThickness() override { return {}; }
    void paint (juce::Graphics&) override {}
    void resized() override;
    // A close asked for by the platform hides the window, as the close strip does.
    void closeButtonPressed() override;
    // Notes the computer keys hold end when the window loses the keyboard.
    void focusOfChildComponentChanged (FocusChangeType cause) override;

    static constexpr int contentWidth = 1000, contentHeight = 620;

private:
    Lib_Manager_Comp* content = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};
