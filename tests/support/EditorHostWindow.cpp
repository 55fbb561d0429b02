/*
 * A host window around a plug-in editor for tests: it puts the editor in, shows the window and
 * closes the editor. settledSize runs the message loop until a component has kept one size for a
 * quiet period, then returns that size.
 */
#include "EditorHostWindow.h"
#include "MessageLoop.h"

EditorHostWindow::EditorHostWindow (bool systemTitleBar)
    : juce::DocumentWindow ("Quendrel", juce::Colours::black,
                            juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton)
{
    setUsingNativeTitleBar (systemTitleBar);
    setSize (firstWidth, firstHeight);
    setTopLeftPosition (40, 40);
}

EditorHostWindow::~EditorHostWindow()
{
    closeEditor();
}

void EditorHostWindow::show (juce::AudioProcessorEditor* editor, bool windowFirst)
{
    if (windowFirst)
        setVisible (true);

    // The window owns the editor and resizes itself whenever the editor's size changes.
    setContentOwned (editor, true);
    // Resizable only when the editor is, and without a corner resizer.
    setResizable (editor->isResizable(), false);
    setVisible (true);
}

juce::AudioProcessorEditor* EditorHostWindow::getEditor() const
{
    return dynamic_cast<juce::AudioProcessorEditor*> (getContentComponent());
}

void EditorHostWindow::closeEditor()
{
    // The framework's embedding of a hosted editor posts calls to itself when the
    // editor's window changes; they must run before the embedding goes.
    MessageLoop::dispatchWhatIsWaiting();

    if (auto* editor = getEditor())
        editor->processor.editorBeingDeleted (editor);

    clearContentComponent();
}

juce::Point<int> settledSize (const juce::Component& c, int quietMilliseconds, int timeoutMilliseconds)
{
    const auto sizeNow = [&c] { return juce::Point<int> (c.getWidth(), c.getHeight()); };
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;
    auto size = sizeNow();
    auto since = juce::Time::getMillisecondCounter();

    while (juce::Time::getMillisecondCounter() < end)
    {
        MessageLoop::runFor (5);
        const auto now = juce::Time::getMillisecondCounter();

        // Any change of size restarts the quiet period. With 200 ms quiet, the loop breaks once
        // 200 ms pass without a change, or when the timeout ends.
        if (sizeNow() != size)
        {
            size = sizeNow();
            since = now;
        }
        else if (now - since >= (juce::uint32) quietMilliseconds)
        {
            break;
        }
    }

    return size;
}
