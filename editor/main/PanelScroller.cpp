/*
 * Turns how far the content overflows the panel into bar ranges of stepPixels each, and the bars'
 * values back into a pixel offset the panel reads. fit is the entry point: it settles which bars
 * show, sets their maxima, places them and recomputes the offset. After that, a bar's change
 * broadcast or a wheel step goes through followBars, which calls contentMoved only when the offset
 * really changed.
 */
#include "editor/main/PanelScroller.h"

PanelScroller::PanelScroller (juce::Component& ownerPanel, std::function<void()> moved)
    : panel (ownerPanel), contentMoved (std::move (moved))
{
    vertical.setMaximum (0.0f);
    vertical.addChangeListener (this);
    horizontal.addChangeListener (this);
    // Listening to the bars' mouse events lets the wheel over a bar reach mouseWheelMove.
    vertical.addMouseListener (this, false);
    horizontal.addMouseListener (this, false);
}

PanelScroller::~PanelScroller()
{
    vertical.removeChangeListener (this);
    horizontal.removeChangeListener (this);
    vertical.removeMouseListener (this);
    horizontal.removeMouseListener (this);
}

int PanelScroller::overflowSteps (int overflow)
{
    // Rounded up, so a partial step still reaches the end: an overflow of 25 gives (25 + 11) / 12
    // = 3 steps, and 0 or less gives 0.
    return overflow <= 0 ? 0 : (overflow + stepPixels - 1) / stepPixels;
}

// A bar that shows takes room from the content across it, which may make the
// other bar needed too: settled in at most three rounds.
void PanelScroller::fit (const std::function<juce::Point<int> (juce::Point<int>)>& contentFor)
{
    const juce::Point<int> whole (panel.getWidth(), panel.getHeight());
    bool showVertical = false, showHorizontal = false;

    for (int round = 0; round < 3; ++round)
    {
        // Each bar that shows takes its breadth off the room across it.
        visible = { whole.x - (showVertical ? ScrollTrack::breadth : 0), whole.y - (showHorizontal ? ScrollTrack::breadth : 0) };
        content = contentFor (visible);
        const bool needsVertical = content.y > visible.y, needsHorizontal = content.x > visible.x;

        // The loop stops once the bars that show are exactly the bars the content needs.
        if (needsVertical == showVertical && needsHorizontal == showHorizontal)
            break;

        // Within one fit a bar is only ever switched on, never off, so the rounds cannot flip back
        // and forth.
        showVertical = showVertical || needsVertical;
        showHorizontal = showHorizontal || needsHorizontal;
    }

    vertical.setMaximum ((float) overflowSteps (content.y - visible.y));
    horizontal.setMaximum (overflowSteps (content.x - visible.x));
    vertical.setVisible (showVertical);
    horizontal.setVisible (showHorizontal);
    placeBars();

    // The offset is updated here without calling contentMoved.
    offset = offsetFromBars();
}

// In front of the content, added once the panel has its own children.
void PanelScroller::placeBars()
{
    for (auto* bar : { (juce::Component*) &vertical, (juce::Component*) &horizontal })
    {
        // A bar is added only when it is not already the panel's child.
        if (bar->getParentComponent() != &panel)
            panel.addChildComponent (bar);

        // Brought to the front without taking focus, so children the panel added later do not
        // cover the bars.
        bar->toFront (false);
    }

    // The vertical bar runs down the right of the visible part, the horizontal one along its
    // bottom; where they would meet, the corner is left to the panel.
    vertical.setBounds (visible.x, 0, ScrollTrack::breadth, visible.y);
    horizontal.setBounds (0, visible.y, visible.x, ScrollTrack::breadth);
}

void PanelScroller::scrollToStart()
{
    vertical.setValue (0);
    horizontal.setValue (0);
    // followBars runs here directly, so the offset is current on return, whatever the bars
    // broadcast.
    followBars();
}

bool PanelScroller::scrollByWheel (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A sideways delta takes precedence over an up-down one.
    const bool sideways = wheel.deltaX != 0.0f;
    const auto delta = sideways ? wheel.deltaX : wheel.deltaY;

    if (delta == 0.0f)
        return false;

    // A positive delta (wheel up or left) moves toward the start, 3 steps back.
    const auto steps = (delta > 0.0f ? -1 : 1) * stepsPerNotch;
    const bool horizontally = horizontal.isVisible()
                               && (sideways || e.mods.isShiftDown() || ! vertical.isVisible());

    // Example: a plain wheel with only the lower bar showing scrolls sideways; a sideways wheel
    // without a lower bar returns false.
    if (! horizontally && (sideways || ! vertical.isVisible()))
        return false;

    const auto before = offset;

    if (horizontally)
        horizontal.step (steps);
    else
        vertical.step (steps);

    followBars();
    // False when the step left the offset where it was, for example at an end of the range.
    return offset != before;
}

// The bars keep the wheel to themselves; over them it moves the content too.
void PanelScroller::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    scrollByWheel (e, wheel);
}

void PanelScroller::changeListenerCallback (juce::ChangeBroadcaster*)
{
    followBars();
}

// The last step of a bar may be short: it stops at the content's end.
juce::Point<int> PanelScroller::offsetFromBars() const
{
    // Example: content 1000 high in 390 visible overflows 610, which is 51 steps; at step 51 the
    // offset would be 612, so it is held at 610.
    return { juce::jmin (horizontal.getValue() * stepPixels, juce::jmax (0, content.x - visible.x)),
             juce::jmin (vertical.getValue() * stepPixels, juce::jmax (0, content.y - visible.y)) };
}

void PanelScroller::followBars()
{
    const auto now = offsetFromBars();

    // Unchanged offsets make no call, so setting a bar to its present value does not move the
    // content.
    if (now == offset)
        return;

    offset = now;

    if (contentMoved != nullptr)
        contentMoved();
}
