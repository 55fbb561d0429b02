#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A DAW's window around a plug-in's editor, as JUCE's plug-in host shows one:
// a document window, first 400 x 300, that takes the editor as its content and
// follows the editor's size. With or without the system's own title bar.
class EditorHostWindow : public juce::DocumentWindow
{
public:
    explicit EditorHostWindow (bool systemTitleBar);
    ~EditorHostWindow() override;

    // Puts the editor in and shows the window; with `windowFirst` the window is
    // on screen before the editor goes in, as a host that shows its window at
    // once and fills it when the plug-in's view is ready.
    void show (juce::AudioProcessorEditor* editor, bool windowFirst);

    // Deletes the editor, telling its processor first.
    void closeEditor();

    juce::AudioProcessorEditor* getEditor() const;

    void closeButtonPressed() override {}

    static constexpr int firstWidth = 400, firstHeight = 300;
};

// Runs the message loop until the component has kept one size for
// `quietMilliseconds` (at most `timeoutMilliseconds`), and returns that size.
juce::Point<int> settledSize (const juce::Component& c, int quietMilliseconds, int timeoutMilliseconds = 10000);
