#include <gtest/gtest.h>

#include "HostedPlugin.h"
#include "tests/support/EditorHostWindow.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/SettingsFolder.h"
#include "tests/support/XOutsideClient.h"

// The editor opens in a DAW's window at the same size every time: 1000 x 644
// in a fresh settings folder, the size it was left at when it opens again.
// The window manager may tell the host's window of the size it had before the
// editor was in it after the host has asked for the editor's size; every
// opening here gets such a late configure, at a random moment of its first
// tens of milliseconds.
namespace
{
// The host window has the system's title bar or the framework's; it is shown
// before the editor goes in, or after.
struct HostCase
{
    bool systemTitleBar, windowFirst;
};

std::string sizeText (juce::Point<int> size)
{
    return std::to_string (size.x) + " x " + std::to_string (size.y);
}

class HostedOpenings : public ::testing::TestWithParam<HostCase>
{
protected:
    void TearDown() override
    {
        endSession();
    }

    // A new session of the plug-in, as a DAW loads a project again.
    bool startSession()
    {
        endSession();
        host = std::make_unique<HostedPlugin>();
        return host->prepare();
    }

    // Opens the plug-in's editor in a new host window and returns the size it
    // settles at.
    juce::Point<int> open()
    {
        close();
        window = std::make_unique<EditorHostWindow> (GetParam().systemTitleBar);
        auto* editor = host->instance->createEditorIfNeeded();

        if (editor == nullptr)
            return {};

        window->show (editor, GetParam().windowFirst);
        MessageLoop::runFor (random.nextInt (40));

        if (auto* peer = window->getPeer())
            XOutsideClient::resize (*peer, EditorHostWindow::firstWidth, EditorHostWindow::firstHeight);

        return settledSize (*editor, 600);
    }

    // The user drags the window's frame until the editor has this size.
    juce::Point<int> dragFrameTo (juce::Point<int> size)
    {
        auto* editor = window->getEditor();
        const auto frame = juce::Point<int> (window->getWidth() - editor->getWidth(), window->getHeight() - editor->getHeight());

        if (auto* peer = window->getPeer())
            XOutsideClient::resizeUntil (*peer, size.x + frame.x, size.y + frame.y,
                                         [&] { return editor->getWidth() == size.x && editor->getHeight() == size.y; });

        return settledSize (*editor, 300);
    }

    void endSession()
    {
        close();

        if (host != nullptr && host->instance != nullptr)
            host->instance->releaseResources();

        host.reset();
    }

    void close()
    {
        window.reset();
        MessageLoop::runFor (10);
    }

    juce::Random random;
    std::unique_ptr<HostedPlugin> host;
    std::unique_ptr<EditorHostWindow> window;
};
}

TEST_P (HostedOpenings, OpensAtItsSizeAndReopensAtTheSizeItWasLeftAt)
{
    TestSettings::clear();
    const juce::Point<int> leftAt (1200, 500);
    ASSERT_TRUE (startSession());

    const auto first = open();
    EXPECT_EQ (sizeText (first), "1000 x 644");

    // Settled on screen: what the user does now is kept.
    MessageLoop::runFor (2000);
    const auto dragged = dragFrameTo (leftAt);
    ASSERT_EQ (sizeText (dragged), sizeText (leftAt)) << "dragged";

    const auto reopened = open();
    EXPECT_EQ (sizeText (reopened), sizeText (leftAt)) << "reopened";

    ASSERT_TRUE (startSession());
    const auto restored = open();
    EXPECT_EQ (sizeText (restored), sizeText (leftAt)) << "opened in the next session";
}

INSTANTIATE_TEST_SUITE_P (RealHostEditor, HostedOpenings,
                          ::testing::Values (HostCase { false, false }, HostCase { false, true },
                                             HostCase { true, false }, HostCase { true, true }),
                          [] (const ::testing::TestParamInfo<HostCase>& c)
                          {
                              return std::string (c.param.systemTitleBar ? "SystemTitleBar" : "FrameworkTitleBar")
                                   + (c.param.windowFirst ? "WindowFirst" : "EditorFirst");
                          });
