#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/buttons/StBut.h"
#include "controls/common/ControlListenerList.h"
#include "controls/labels/SimpleLabel.h"
#include "librarian/filter/CatListener.h"

// The category filter of the library page: a caption button per category with
// a count label beneath it, and ALL. The owner writes the count labels' texts.
// Buttons and labels 20-26 exist but stay hidden.
class CatContainer : public juce::Component,
                     public juce::ChangeListener
{
public:
    static constexpr int numButtons = 28;
    static constexpr int allIndex = 27;
    static constexpr int numShownCategories = 20;
    static constexpr int buttonWidth = 100, buttonHeight = 18;

    CatContainer();
    ~CatContainer() override;

    void addListener (CatListener* listener);

    // Four columns 110 apart; rows 46 apart, each label 18 below its button.
    void layoutButtons();

    // The caption of button index: "--f--", the category's name in capitals, or "ALL".
    static juce::String captionFor (int index);

    StBut& button (int index)        { return *buttons[index]; }
    SimpleLabel& countLabel (int index) { return *countLabels[index]; }

    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    const juce::Colour background { 0xFF373535 };

private:
    ControlListenerList<CatListener> listeners;
    juce::OwnedArray<SimpleLabel> countLabels;
    juce::OwnedArray<StBut> buttons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CatContainer)
};
