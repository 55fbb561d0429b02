#include <gtest/gtest.h>

#include "HostedPlugin.h"
#include "tests/support/MessageLoop.h"
#include "tests/support/SettingsFolder.h"

namespace
{
    // The host's window around the plug-in's editor, on the display.
    struct HostWindow
    {
        explicit HostWindow (juce::AudioPluginInstance& p) : plugin (p)
        {
            editor = plugin.createEditorIfNeeded();

            if (editor == nullptr)
                return;

            // A plain desktop window holding the editor, as a host embeds it in a
            // window of its own.
            window.addAndMakeVisible (editor);
            window.setSize (editor->getWidth(), editor->getHeight());
            window.addToDesktop (juce::ComponentPeer::windowIsTemporary);
            window.setVisible (true);
        }

        ~HostWindow()
        {
            if (editor == nullptr)
                return;

            // calls the framework's embedding posted to itself run while it lives
            MessageLoop::dispatchWhatIsWaiting();
            window.removeChildComponent (editor);
            plugin.editorBeingDeleted (editor);
            delete editor;
        }

        bool sizeIs (int w, int h) const
        {
            return editor->getWidth() == w && editor->getHeight() == h;
        }

        juce::AudioPluginInstance& plugin;
        juce::AudioProcessorEditor* editor = nullptr;
        juce::Component window;
    };

    // Runs processBlock on its own thread, as a host's audio thread does, a
    // block every few milliseconds.
    struct AudioThread : public juce::Thread
    {
        explicit AudioThread (juce::AudioPluginInstance& p) : juce::Thread ("audio"), plugin (p) { startThread(); }
        ~AudioThread() override { stopThread (5000); }

        void run() override
        {
            juce::AudioBuffer<float> buffer (2, 512);

            while (! threadShouldExit())
            {
                buffer.clear();
                juce::MidiBuffer midi;
                midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, (int) (blocks % 128)), 0);
                plugin.processBlock (buffer, midi);
                ++blocks;
                wait (2);
            }
        }

        juce::AudioPluginInstance& plugin;
        std::atomic<int> blocks { 0 };
    };
}

// With fresh settings the editor opens at 1000 x 644 and the host can resize it
// only within 454 x 298 to 2426 x 644.
TEST (RealHostEditor, OpensAtItsSizeAndResizesWithinTheLimits)
{
    TestSettings::clear();
    HostedPlugin host;
    ASSERT_TRUE (host.prepare());

    HostWindow hostWindow (*host.instance);
    ASSERT_NE (hostWindow.editor, nullptr);
    ASSERT_TRUE (MessageLoop::runUntil ([&] { return hostWindow.sizeIs (1000, 644); }))
        << hostWindow.editor->getWidth() << " x " << hostWindow.editor->getHeight();

    // A smaller size in the editor's first moments on screen is asked back: the
    // host resizes it once it has settled, as a user does.
    MessageLoop::runFor (2000);

    struct Case { int w, h, expectedW, expectedH; };
    const Case cases[] = { { 454, 298, 454, 298 }, { 2426, 644, 2426, 644 }, { 200, 100, 454, 298 },
                           { 3000, 1000, 2426, 644 }, { 1200, 500, 1200, 500 } };

    for (const auto& c : cases)
    {
        hostWindow.editor->setSize (c.w, c.h);
        EXPECT_TRUE (MessageLoop::runUntil ([&] { return hostWindow.sizeIs (c.expectedW, c.expectedH); }, 2000))
            << c.w << " x " << c.h << " gave " << hostWindow.editor->getWidth() << " x " << hostWindow.editor->getHeight();
    }

    host.instance->releaseResources();
}

// Twenty openings and closings while the audio thread runs.
TEST (RealHostEditor, OpensAndClosesWhileAudioRuns)
{
    TestSettings::clear();
    HostedPlugin host;
    ASSERT_TRUE (host.prepare());

    {
        AudioThread audio (*host.instance);

        for (int i = 0; i < 20; ++i)
        {
            HostWindow hostWindow (*host.instance);
            ASSERT_NE (hostWindow.editor, nullptr);
            MessageLoop::runFor (10);
        }

        EXPECT_GT (audio.blocks.load(), 0);
    }

    host.instance->releaseResources();
}
