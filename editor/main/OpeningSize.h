#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps the size the editor opens at through its first moments on screen.
//
// A window manager can tell the host's window of the size it had before the
// editor was in it after the host has asked for the editor's size. The host
// then sizes the editor to that, raised to the editor's limits, and its window
// asks for that size after its first request, so that is where it ends. So
// while the editor is opening, a size it is pushed below its opening size is
// asked back, and no size it is pushed to is the user's. The opening ends once
// the editor has been on screen for a while without a size change, or when the
// user resizes it.
class OpeningSize : private juce::Timer,
                    private juce::AsyncUpdater
{
public:
    explicit OpeningSize (juce::Component& editor);
    ~OpeningSize() override;

    // Called with each new size of the editor: true when the size is one to
    // keep. Sizes given before the editor is on screen become its opening size;
    // a resize by the user ends the opening.
    bool keepsNewSize (bool byUser);

    bool hasSettled() const noexcept   { return settled; }

    static constexpr int lookMilliseconds = 50;
    static constexpr int quietMilliseconds = 1000;      // on screen, no size change (a loaded window manager answers late)
    static constexpr int longestMilliseconds = 5000;    // on screen, at most
    static constexpr int mostAsks = 8;

private:
    void timerCallback() override;
    void handleAsyncUpdate() override;
    void settle();
    bool isBelowOpeningSize() const;

    juce::Component& editor;
    juce::Point<int> openingSize;
    juce::uint32 shownAt = 0, lastChange = 0;
    int asks = 0, ticksSinceChange = 0, ticksShown = 0;
    bool settled = false;
};
