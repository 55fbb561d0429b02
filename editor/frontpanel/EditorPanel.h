#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class VoxletAudioProcessor;
class EditSurface;
class HorScrollClass;
class VerScrollClass;
class CorButton;

// The edit area under the toolbar: the front-panel surface at the saved edit
// scale, a horizontal scroll bar while the panel is narrower than the surface,
// and the zoom grip. Its layout runs 10 ms after the last resize.
class EditorPanel : public juce::Component,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster,
                    private juce::Timer
{
public:
    explicit EditorPanel (VoxletAudioProcessor* owner);
    ~EditorPanel() override;

    // Shows the scroll bar, with the range for the current width and edit
    // scale, or hides it; the surface follows the (re-clamped) value.
    void updateScrollRange();

    // Moves the surface to the scroll value (x = -trunc(s x value)), never
    // past the end; while no bar is needed the surface stays at x 0 and the
    // bar's value at 0.
    void scrollToStep (int value);

    // The scroll bar takes the value (announced) and the surface follows at
    // once; while no bar is needed the value stays 0.
    void setScrollValue (int value);

    // The section keys F1-F4 and the section menu's items 1-4.
    void scrollToSection (int item);

    // The layout the timer runs after a resize, now.
    void layoutSurface();

    EditSurface* getSurface() const noexcept            { return surface.get(); }
    CorButton* getResizeGrip() const noexcept                 { return grip.get(); }
    HorScrollClass* getHorizontalScrollBar() const noexcept   { return horizontalBar.get(); }
    VerScrollClass* getVerticalBar() const noexcept     { return verticalBar.get(); }
    int getScrollValue() const;
    bool isScrollBarShown() const;

    void resized() override;
    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    static constexpr int layoutDelayMs = 10;
    static constexpr int scrollStep = 1;

private:
    void timerCallback() override;
    float editScale() const;

    VoxletAudioProcessor* owner;
    std::unique_ptr<EditSurface> surface;
    std::unique_ptr<VerScrollClass> verticalBar;
    std::unique_ptr<CorButton> grip;
    std::unique_ptr<HorScrollClass> horizontalBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorPanel)
};
