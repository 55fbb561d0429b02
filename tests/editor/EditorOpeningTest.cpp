#include <gtest/gtest.h>

#include "editor/VoxletAudioProcessorEditor.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "tests/controls/ControlMouse.h"
#include "tests/support/EditorHostWindow.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/SettingsFolder.h"
#include "tests/support/XOutsideClient.h"

// The editor's size in its first moments on screen: a size a host or the
// window manager pushes it to then is asked back and not kept; once it has
// settled, a size the user makes is kept and comes back at the next opening.
namespace
{
std::string openingSizeText (juce::Point<int> size)
{
    return std::to_string (size.x) + " x " + std::to_string (size.y);
}

std::string openingSizeText (const juce::Component& c)
{
    return openingSizeText ({ c.getWidth(), c.getHeight() });
}

juce::ResizableCornerComponent* resizeCornerOf (juce::Component& editor)
{
    for (auto* child : editor.getChildren())
        if (auto* corner = dynamic_cast<juce::ResizableCornerComponent*> (child))
            return corner;

    return nullptr;
}

class EditorOpening : public ::testing::Test
{
protected:
    void SetUp() override
    {
        freshSession();
    }

    // A new processor on a fresh settings folder.
    void freshSession()
    {
        endSession();
        TestSettings::clear();
        startSession();
    }

    void TearDown() override
    {
        endSession();
    }

    // A new processor, reading the preferences the last one wrote.
    void startSession()
    {
        endSession();
        processor = std::make_unique<VoxletAudioProcessor>();
    }

    void endSession()
    {
        close();
        processor.reset();
    }

    VoxletAudioProcessorEditor& openIn (bool systemTitleBar, bool windowFirst = true)
    {
        close();
        window = std::make_unique<EditorHostWindow> (systemTitleBar);
        window->show (processor->createEditorIfNeeded(), windowFirst);
        return editor();
    }

    void close()
    {
        window.reset();
        MessageLoop::runFor (0);
    }

    // Opens the editor and has the window manager tell its window of its first
    // size at a random moment of the opening; returns the size it settles at.
    std::string openWithLateConfigure (bool systemTitleBar, bool windowFirst)
    {
        auto& opened = openIn (systemTitleBar, windowFirst);
        MessageLoop::runFor (random.nextInt (40));
        XOutsideClient::resize (*window->getPeer(), EditorHostWindow::firstWidth, EditorHostWindow::firstHeight);
        return openingSizeText (settledSize (opened, 600));
    }

    VoxletAudioProcessorEditor& editor()   { return *dynamic_cast<VoxletAudioProcessorEditor*> (window->getEditor()); }

    std::string savedSize() const
    {
        const auto& device = processor->deviceModel;
        return openingSizeText ({ device.getPreferenceInt (PreferencesLayout::editorWidth),
                                  device.getPreferenceInt (PreferencesLayout::editorHeight) });
    }

    juce::Random random;
    std::unique_ptr<VoxletAudioProcessor> processor;
    std::unique_ptr<EditorHostWindow> window;
};
}

// A host sizes the editor as its window first was, raised to the editor's
// limits, or as the window less a title bar: the editor asks for its size again
// and keeps nothing of it.
TEST_F (EditorOpening, SizePushedWhileOpeningIsAskedBackAndNotKept)
{
    struct Case { bool systemTitleBar; int w, h; };
    const Case cases[] = { { false, 454, 298 }, { true, 454, 300 }, { true, 1000, 619 },
                           { false, 900, 644 }, { false, 1000, 500 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (openingSizeText ({ c.w, c.h }) + (c.systemTitleBar ? ", system title bar" : ""));
        freshSession();

        auto& opened = openIn (c.systemTitleBar);
        opened.setSize (c.w, c.h);
        EXPECT_EQ (openingSizeText (settledSize (opened, 300)), "1000 x 644");
        EXPECT_EQ (openingSizeText (*window->getContentComponent()), "1000 x 644");
        EXPECT_EQ (savedSize(), "0 x 0");
    }
}

// Once the editor has settled on screen, the same sizes are the user's.
TEST_F (EditorOpening, SizeAfterSettlingIsKept)
{
    struct Case { bool systemTitleBar; int w, h; };
    const Case cases[] = { { false, 454, 298 }, { true, 1000, 619 } };

    for (const auto& c : cases)
    {
        freshSession();
        auto& opened = openIn (c.systemTitleBar);
        ASSERT_TRUE (MessageLoop::runUntil ([&] { return opened.hasSettled(); }, 10000));
        opened.setSize (c.w, c.h);
        EXPECT_EQ (openingSizeText (settledSize (opened, 300)), openingSizeText ({ c.w, c.h }));
        EXPECT_EQ (savedSize(), openingSizeText ({ c.w, c.h }));
    }
}

// A size bigger than the opening size is not asked back, nor kept.
TEST_F (EditorOpening, LargerSizeWhileOpeningIsNotKept)
{
    auto& opened = openIn (false);
    opened.setSize (1300, 644);
    EXPECT_EQ (openingSizeText (settledSize (opened, 300)), "1300 x 644");
    EXPECT_EQ (savedSize(), "0 x 0");
}

// The user's drag of the resize corner counts at once.
TEST_F (EditorOpening, ResizeCornerWhileOpeningIsTheUsers)
{
    auto& opened = openIn (false);
    auto* corner = resizeCornerOf (opened);
    ASSERT_NE (corner, nullptr);
    ControlMouse::drag (*corner, { 8, 8 }, { { -100, -44 }, { -192, -136 } });
    EXPECT_EQ (openingSizeText (settledSize (opened, 300)), "800 x 500");
    EXPECT_EQ (savedSize(), "800 x 500");
}

// Opened in a DAW's window with a late configure from the window manager, the
// editor opens at 1000 x 644 and keeps nothing of the late size.
TEST_F (EditorOpening, LateConfigureInEveryKindOfHostWindow)
{
    struct Case { bool systemTitleBar, windowFirst; };
    const Case cases[] = { { false, false }, { false, true }, { true, false }, { true, true } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::string (c.systemTitleBar ? "system title bar" : "framework's title bar")
                      + (c.windowFirst ? ", window first" : ", editor first"));
        freshSession();
        EXPECT_EQ (openWithLateConfigure (c.systemTitleBar, c.windowFirst), "1000 x 644");
        EXPECT_EQ (savedSize(), "0 x 0");
    }
}

// Left at another size, the editor opens there again, late configure or not,
// in the same session and the next.
TEST_F (EditorOpening, ReopensAtTheSizeItWasLeftAt)
{
    const juce::Point<int> leftAt (1200, 500);
    openWithLateConfigure (true, true);
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return editor().hasSettled(); }, 10000));

    XOutsideClient::resizeUntil (*window->getPeer(), leftAt.x, leftAt.y,
                                 [&] { return editor().getWidth() == leftAt.x && editor().getHeight() == leftAt.y; });
    ASSERT_EQ (openingSizeText (settledSize (editor(), 300)), openingSizeText (leftAt));

    EXPECT_EQ (openWithLateConfigure (true, true), openingSizeText (leftAt)) << "reopened";
    startSession();
    EXPECT_EQ (openWithLateConfigure (true, true), openingSizeText (leftAt)) << "next session";
}

// The editor on the desktop itself, with the system's title bar, as a host may
// show it: it opens at its size, and neither the size limits its window gives
// the window manager nor its resize corner take the frame off its own limits.
TEST_F (EditorOpening, OnTheDesktopWithTheSystemTitleBarItKeepsItsLimits)
{
    const auto closeEditor = [this] (juce::AudioProcessorEditor* e) { processor->editorBeingDeleted (e); delete e; };
    std::unique_ptr<juce::AudioProcessorEditor, decltype (closeEditor)> onDesktop (processor->createEditorIfNeeded(), closeEditor);
    onDesktop->setTopLeftPosition (40, 40);
    onDesktop->addToDesktop (juce::ComponentPeer::windowHasTitleBar | juce::ComponentPeer::windowIsResizable
                             | juce::ComponentPeer::windowHasCloseButton | juce::ComponentPeer::windowAppearsOnTaskbar);
    onDesktop->setVisible (true);
    auto& peer = *onDesktop->getPeer();

    EXPECT_EQ (openingSizeText (settledSize (*onDesktop, 600)), "1000 x 644");
    EXPECT_EQ (savedSize(), "0 x 0");
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return dynamic_cast<VoxletAudioProcessorEditor&> (*onDesktop).hasSettled(); }, 10000));

    // Each configure from the window manager has the window give its limits anew.
    for (const int x : { 60, 80 })
    {
        const auto before = peer.getBounds().getPosition();
        ASSERT_TRUE (XOutsideClient::moveUntil (peer, x, 60, [&] { return peer.getBounds().getPosition() != before
                                                                     && peer.getFrameSizeIfPresent(); }));
        MessageLoop::runFor (2 * EditorLimits::lookMilliseconds);
    }

    const auto limits = XOutsideClient::sizeLimits (peer);
    EXPECT_EQ (openingSizeText (limits.minimum), "454 x 298");
    EXPECT_EQ (openingSizeText (limits.maximum), "2426 x 644");

    auto* corner = resizeCornerOf (*onDesktop);
    ASSERT_NE (corner, nullptr);
    ControlMouse::drag (*corner, { 8, 8 }, { { 3000, 3000 } });
    EXPECT_EQ (openingSizeText (*onDesktop), "2426 x 644");
    ControlMouse::drag (*corner, { 8, 8 }, { { -3000, -3000 } });
    EXPECT_EQ (openingSizeText (*onDesktop), "454 x 298");
}
