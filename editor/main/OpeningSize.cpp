#include "editor/main/OpeningSize.h"

OpeningSize::OpeningSize (juce::Component& e)
    : editor (e), openingSize (e.getWidth(), e.getHeight())
{
    startTimer (lookMilliseconds);
}

OpeningSize::~OpeningSize()
{
    cancelPendingUpdate();
}

bool OpeningSize::keepsNewSize (bool byUser)
{
    if (settled)
        return true;

    if (byUser)
    {
        settle();
        return true;
    }

    if (! editor.isShowing())
    {
        openingSize = { editor.getWidth(), editor.getHeight() };
        return true;
    }

    lastChange = juce::Time::getMillisecondCounter();
    ticksSinceChange = 0;

    if (isBelowOpeningSize() && asks < mostAsks)
        triggerAsyncUpdate();

    return false;
}

void OpeningSize::timerCallback()
{
    if (! editor.isShowing())
        return;

    const auto now = juce::Time::getMillisecondCounter();

    if (shownAt == 0)
    {
        shownAt = now;
        lastChange = now;
        ticksSinceChange = ticksShown = 0;
    }

    ++ticksSinceChange;
    ++ticksShown;

    // Counted in ticks as well as in time: after the message thread was held up,
    // the window system's events that waited are handled before this settles.
    const auto heldFor = [now] (juce::uint32 since, int ticks, int milliseconds)
    {
        return now - since >= (juce::uint32) milliseconds && ticks >= milliseconds / lookMilliseconds;
    };

    if (heldFor (lastChange, ticksSinceChange, quietMilliseconds) || heldFor (shownAt, ticksShown, longestMilliseconds))
        settle();
}

// The editor asks for its opening size again; the host's window follows it.
void OpeningSize::handleAsyncUpdate()
{
    if (settled || ! isBelowOpeningSize())
        return;

    ++asks;
    lastChange = juce::Time::getMillisecondCounter();
    ticksSinceChange = 0;
    editor.setSize (openingSize.x, openingSize.y);
}

void OpeningSize::settle()
{
    settled = true;
    stopTimer();
    cancelPendingUpdate();
}

bool OpeningSize::isBelowOpeningSize() const
{
    return editor.getWidth() < openingSize.x || editor.getHeight() < openingSize.y;
}
