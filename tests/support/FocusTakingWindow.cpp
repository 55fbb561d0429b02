#include "FocusTakingWindow.h"
#include "MessageLoop.h"

FocusTakingWindow::FocusTakingWindow()
{
    window.setName ("Another window");
    window.setWantsKeyboardFocus (true);
    window.setSize (300, 200);
    window.addToDesktop (juce::ComponentPeer::windowHasTitleBar);
}

bool FocusTakingWindow::takeKeyboard (int timeoutMilliseconds)
{
    window.setVisible (true);
    window.toFront (true);

    constexpr juce::uint32 wakeInterval = 20;
    auto lastWake = juce::Time::getMillisecondCounter();

    return MessageLoop::runUntil ([&]
    {
        if (window.hasKeyboardFocus (false))
            return true;

        if (juce::Time::getMillisecondCounter() - lastWake >= wakeInterval)
        {
            lastWake = juce::Time::getMillisecondCounter();
            wakeEventReading();
        }

        return false;
    }, timeoutMilliseconds);
}

// The framework reads the window system's events when its connection has data
// waiting. A question it asks (whether a window has the focus, say) can read
// the focus events that came meanwhile into its queue, where they wait for the
// next data. Setting the title brings the server's notice of the change, and
// the whole queue is read with it.
void FocusTakingWindow::wakeEventReading()
{
    if (auto* peer = window.getPeer())
        peer->setTitle (window.getName());
}
