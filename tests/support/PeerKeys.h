#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keys and clicks as the platform delivers them: through the peer of the
// window that holds a component, with the modifier keys the event carries.
// A key goes down as a key-state change followed by the key press, and comes
// up as another key-state change; modifier keys change before and after it.
namespace PeerKeys
{
    // The key goes down (and stays down); returns whether anything used it.
    bool keyDown (juce::Component& inWindow, int keyCode, juce::ModifierKeys modifiers = {}, juce::juce_wchar text = 0);

    // The keys held go up, then the modifier keys.
    void keysUp (juce::Component& inWindow);

    // Forgets the modifier keys held, without any event (the window has gone).
    void forgetKeys();

    // Down and up again.
    bool press (juce::Component& inWindow, int keyCode, juce::ModifierKeys modifiers = {}, juce::juce_wchar text = 0);

    // Ctrl or Shift with a letter, the letter as the platform gives it.
    bool pressCtrl (juce::Component& inWindow, char letter);
    bool shiftDown (juce::Component& inWindow, char letter);

    // A left click at a point of `target`, through the peer of its window.
    void click (juce::Component& target, juce::Point<int> position);

    // A plain component on the desktop holding another, as a host's window
    // holds a plug-in's editor.
    struct HostWindow
    {
        explicit HostWindow (juce::Component& content);
        ~HostWindow();

        juce::Component window;
        juce::Component::SafePointer<juce::Component> content;
    };
}
