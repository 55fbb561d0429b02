/*
 * Declares the edit area, which owns its scroll bar, resize grip and surface and lends raw
 * pointers to them; it listens for changes and button clicks, broadcasts changes and runs a timer,
 * but the callbacks declared here do nothing.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/buttons/stsbutListener.h"

class VoxletAudioProcessor;
class EditSurface;
class CorButton;
class HorScrollClass;

// The edit area: the front-panel surface in a horizontally scrolling frame,
// with the zoom grip at its lower right.
class EditorPanel : public juce::Component,
                    public juce::ChangeListener,
                    public stsbutListener,
                    public juce::ChangeBroadcaster,
                    public juce::Timer
{
public:
    explicit EditorPanel (VoxletAudioProcessor* owner);
    // Defined in the .cpp, where the three owned types are complete for their unique_ptrs.
    ~EditorPanel() override;

    void updateScrollRange();
    void scrollToStep (int value);

    EditSurface* getSurface() const noexcept                 { return surface.get(); }
    CorButton* getResizeGrip() const noexcept                { return resizeGrip.get(); }
    HorScrollClass* getHorizontalScrollBar() const noexcept  { return horizontalScroll.get(); }

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void stsButClicked (StsBut*, int) override {}
    void timerCallback() override {}

private:
    // Not owned; passed on to the surface.
    VoxletAudioProcessor* owner;
    std::unique_ptr<HorScrollClass> horizontalScroll;
    std::unique_ptr<CorButton> resizeGrip;
    std::unique_ptr<EditSurface> surface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorPanel)
};
