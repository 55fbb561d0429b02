#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The about box: a dimmed overlay over the whole editor with the picture of
// the instrument model in use, the version line and a line about the plug-in.
// Any press asks the owner (by a change message) to close it; so does the
// optional close timer.
class AboutPanel : public juce::Component,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    // A close time above 0 closes the box after that many milliseconds; the
    // model value picks the Dorizar-10 picture when it is not 0.
    AboutPanel (const juce::String& versionText, int closeTimeMs, int modelValue);
    ~AboutPanel() override;

    // Covers the editor; the picture sits centred across and a third down the
    // 600 x 460 box, moved in as far as needed to show it and both lines whole.
    // An editor smaller than that content shows the box smaller.
    void placeInEditor (int editorWidth, int editorHeight);

    // Stops the close timer when it runs.
    void stopCloseTimer();

    juce::Point<int> getPictureOrigin() const noexcept { return { x0, y0 }; }
    juce::String getVersionLine() const;
    bool isCloseTimerRunning() const noexcept           { return closeTimerRunning; }
    const juce::Image& getPicture() const noexcept     { return picture; }

    juce::Rectangle<int> versionLineBounds() const     { return { x0 + 244, y0 + 84, 252, 30 }; }
    juce::Rectangle<int> aboutLineBounds() const       { return { x0 + 156, y0 + 356, 412, 30 }; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void timerCallback() override;

    static constexpr int boxWidth = 600, boxHeight = 460;
    static constexpr juce::Point<int> contentSize { 568, 400 };   // the picture and the lines under and beside it
    static constexpr const char* aboutLine = "Editor and librarian for the Halvern Dorizar~5/10";

private:
    juce::String version;
    juce::Image picture;
    int x0 = 0, y0 = 0;
    bool closeTimerRunning = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
