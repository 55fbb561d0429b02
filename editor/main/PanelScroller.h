#pragma once

#include "controls/scroll/HorScrollClass.h"
#include "controls/scroll/VerScrollClass.h"

// Scroll bars for a panel whose content may be larger than the panel: a bar
// shows along the right or the lower edge only where the content does not fit,
// and the bars and the mouse wheel move the content. The panel places each
// child at its place in the content less getOffset(), and hands wheel events
// it gets (also those its children pass up) to scrollByWheel.
class PanelScroller : private juce::ChangeListener,
                      private juce::MouseListener
{
public:
    // The bars become hidden children of `panel`; `contentMoved` is called
    // whenever the offset changes.
    PanelScroller (juce::Component& panel, std::function<void()> contentMoved);
    ~PanelScroller() override;

    // Shows the bars the content needs at the panel's present size and keeps
    // the offset within the new range. `contentFor` gives the content's size
    // for the part of the panel the bars leave visible.
    void fit (const std::function<juce::Point<int> (juce::Point<int> visible)>& contentFor);

    // Back to the content's top left corner.
    void scrollToStart();

    juce::Point<int> getOffset() const noexcept             { return offset; }
    juce::Point<int> getVisibleSize() const noexcept        { return visible; }
    juce::Point<int> getContentSize() const noexcept        { return content; }

    // Up and down with the wheel, sideways with a sideways wheel, with Shift,
    // or when only the lower bar shows. False when there was nothing to move.
    bool scrollByWheel (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel);

    VerScrollClass& getVerticalBar() noexcept               { return vertical; }
    HorScrollClass& getHorizontalBar() noexcept             { return horizontal; }

    static constexpr int stepPixels = 12;     // one step of a bar's value
    static constexpr int stepsPerNotch = 3;   // one notch of the wheel moves a row of buttons

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void placeBars();
    void followBars();
    juce::Point<int> offsetFromBars() const;
    static int overflowSteps (int overflow);

    juce::Component& panel;
    std::function<void()> contentMoved;
    VerScrollClass vertical;
    HorScrollClass horizontal { 0 };
    juce::Point<int> visible, content, offset;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PanelScroller)
};
