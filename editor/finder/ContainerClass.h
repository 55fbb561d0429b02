#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "editor/finder/FinderSearch.h"

class VoxletAudioProcessor;

// The program finder: a translucent overlay over the editor where Alt + letter
// keys narrow the 400 programs of the ten groups by the start of their names,
// the arrows move through the matches, and Return or Right selects one on the
// instrument. Its change message asks the owner to close it.
class ContainerClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    explicit ContainerClass (VoxletAudioProcessor* owner);
    ~ContainerClass() override;

    // Both fields visible and read-only, the caret placed, the keyboard focus
    // taken and the list built from the program groups.
    void startSearch();

    void runNameSearch (const juce::String& text);
    void moveSelection (int delta);
    void selectProgramNumber (int n);

    const FinderSearch& getSearch() const noexcept  { return search; }
    juce::TextEditor& getNumberField() noexcept      { return keynum; }
    juce::TextEditor& getSearchField() noexcept      { return searchField; }

    bool keyPressed (const juce::KeyPress& key) override;
    bool keyStateChanged (bool isKeyDown) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;

    static constexpr juce::uint32 backgroundColour = 0xcc000000;

    // Where the field label is drawn: one line ending at the number field, or
    // two smaller lines between the window's edge and the field when one
    // line would run off the window.
    juce::Rectangle<int> labelArea() const;
    bool labelOnTwoLines() const;

    // Where the highlighted match's category is drawn (the other rows' lie
    // above and below it), and the height of its letters.
    juce::Rectangle<int> categoryColumn() const;
    float categoryTextHeight() const;
    bool categoryBesideNames() const;
    static constexpr int categoryGap = 6;    // between a name and its category

private:
    void prepareFields();
    void buildProgramList();
    void showSearchState();
    void selectHighlighted();
    void paintMatchRows (juce::Graphics& g);
    void paintHelp (juce::Graphics& g);
    int categoryOfProgram (int index) const;

    VoxletAudioProcessor* owner;
    FinderSearch search;
    juce::TextEditor keynum { "keynum" };
    juce::TextEditor searchField { "search" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContainerClass)
};
