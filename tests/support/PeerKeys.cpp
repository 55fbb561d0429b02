/*
 * Drives a component's window as the platform would. Key and mouse events go through its
 * ComponentPeer handlers, and juce::ModifierKeys::currentModifiers is kept in step, with a
 * modifier-change event raised only when the keyboard flags actually change. Handling an event can
 * close the window and delete its peer. So after each handler call the peer is checked with
 * isValidPeer before it is used again, and press holds the component through a SafePointer.
 */
#include "PeerKeys.h"

#include <gtest/gtest.h>

namespace PeerKeys
{
namespace
{
    juce::ComponentPeer* peerOf (juce::Component& c)
    {
        auto* peer = c.getPeer();

        // This records a non-fatal failure; every caller returns early on the null result.
        if (peer == nullptr)
            ADD_FAILURE() << "the component is not in a window on the desktop";

        return peer;
    }

    void setModifierKeys (juce::ComponentPeer& peer, juce::ModifierKeys keys)
    {
        // Only keyboard flags are taken from the argument; the mouse buttons currently held are
        // kept.
        const auto flags = keys.getRawFlags() & juce::ModifierKeys::allKeyboardModifiers;
        auto& current = juce::ModifierKeys::currentModifiers;

        // With no change there is no event, so repeated keys with the same modifiers raise no
        // spurious modifier changes.
        if (current.withoutMouseButtons().getRawFlags() == flags)
            return;

        current = current.withOnlyMouseButtons().withFlags (flags);
        peer.handleModifierKeysChange();
    }
}

bool keyDown (juce::Component& inWindow, int keyCode, juce::ModifierKeys modifiers, juce::juce_wchar text)
{
    auto* peer = peerOf (inWindow);

    if (peer == nullptr)
        return false;

    setModifierKeys (*peer, modifiers);
    peer->handleKeyUpOrDown (true);

    if (! juce::ComponentPeer::isValidPeer (peer))
        return false;

    return peer->handleKeyPress (juce::KeyPress (keyCode, modifiers, text));
}

void keysUp (juce::Component& inWindow)
{
    auto* peer = inWindow.getPeer();

    // With no peer the window is gone, so the modifiers are dropped without any event.
    if (peer == nullptr)
        return forgetKeys();

    peer->handleKeyUpOrDown (false);

    if (juce::ComponentPeer::isValidPeer (peer))
        setModifierKeys (*peer, {});
}

void forgetKeys()
{
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::currentModifiers.withOnlyMouseButtons();
}

bool press (juce::Component& inWindow, int keyCode, juce::ModifierKeys modifiers, juce::juce_wchar text)
{
    // The key press may delete the component, so the key-up happens only if it still exists.
    const juce::Component::SafePointer<juce::Component> window (&inWindow);
    const auto used = keyDown (inWindow, keyCode, modifiers, text);

    if (window != nullptr)
        keysUp (*window);

    return used;
}

bool pressCtrl (juce::Component& inWindow, char letter)
{
    // Ctrl letters arrive as the upper-case key with no text.
    return press (inWindow, juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) letter), juce::ModifierKeys::ctrlModifier, 0);
}

bool shiftDown (juce::Component& inWindow, char letter)
{
    const auto upper = juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) letter);
    // Shift letters use the upper-case letter both as the key code and as the text.
    return keyDown (inWindow, (int) upper, juce::ModifierKeys::shiftModifier, upper);
}

void click (juce::Component& target, juce::Point<int> position)
{
    auto* peer = peerOf (target);

    if (peer == nullptr)
        return;

    // Events are given in the coordinates of the peer's top-level component, so the point is
    // converted from the target's space.
    const auto inPeer = peer->getComponent().getLocalPoint (&target, position).toFloat();
    const auto keys = juce::ModifierKeys::currentModifiers.withoutMouseButtons();
    const auto time = juce::Time::currentTimeMillis();
    const auto source = juce::MouseInputSource::InputSourceType::mouse;

    peer->handleMouseEvent (source, inPeer, keys, juce::MouseInputSource::defaultPressure, 0.0f, time);
    // Move, press and release follow each other with timestamps one millisecond apart, so they
    // arrive in order. The press adds the left button to the modifiers.
    peer->handleMouseEvent (source, inPeer, keys.withFlags (juce::ModifierKeys::leftButtonModifier),
                            juce::MouseInputSource::defaultPressure, 0.0f, time + 1);

    // The press may have closed the window, so the release is sent only if the peer survives.
    if (juce::ComponentPeer::isValidPeer (peer))
        peer->handleMouseEvent (source, inPeer, keys, juce::MouseInputSource::defaultPressure, 0.0f, time + 2);
}

HostWindow::HostWindow (juce::Component& c) : content (&c)
{
    window.addAndMakeVisible (c);
    window.setSize (c.getWidth(), c.getHeight());
    // The window is sized to its content before it goes on the desktop, as a temporary window.
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.setVisible (true);
}

HostWindow::~HostWindow()
{
    // The content may have been deleted already, in which case the SafePointer is null and there
    // is nothing to detach.
    if (content != nullptr)
        window.removeChildComponent (content.getComponent());
}
}
