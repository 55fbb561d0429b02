#include "support/MessageLoop.h"
#include "support/WindowManagerCheck.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// A window put on screen and taken off again: needs the display the test
// command provides (scripts/with-display.sh).
TEST (DesktopWindow, AComponentGoesOnTheDesktopAndComesOffAgain)
{
    SKIP_WITHOUT_WINDOW_MANAGER();

    juce::Component window;
    window.setBounds (40, 40, 200, 120);
    window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window.setVisible (true);
    MessageLoop::runFor (50);

    ASSERT_TRUE (window.isOnDesktop());
    ASSERT_NE (window.getPeer(), nullptr);
    EXPECT_TRUE (window.isShowing());

    window.removeFromDesktop();
    MessageLoop::runFor (20);
    EXPECT_FALSE (window.isOnDesktop());
    EXPECT_EQ (window.getPeer(), nullptr);
}
