#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The editor's size limits, 454 x 298 to 2426 x 644, as whatever applies them
// sees them. The framework applies a window's limits to the whole window,
// the system's frame included when the window has the system's title bar, and
// so does a resize corner of a component that is a window of its own. These
// limits grow by that frame, so the editor within still reaches its own; they
// follow the editor's window while it lasts. A drag of a resize corner bound to
// these limits is the user's resize.
class EditorLimits : public juce::ComponentBoundsConstrainer,
                     private juce::Timer
{
public:
    enum class AppliedBy
    {
        window,       // the window that holds the editor, or a host through the editor
        ownCorner     // the editor's own resize corner
    };

    EditorLimits (const juce::Component& editor, AppliedBy appliedBy);

    // Takes the frame of the editor's window as it is now.
    void followWindow();

    bool isUserResizing() const noexcept   { return userResizing; }

    void resizeStart() override            { userResizing = true; }
    void resizeEnd() override              { userResizing = false; }

    static constexpr int lookMilliseconds = 100;

private:
    void timerCallback() override          { followWindow(); }
    juce::BorderSize<int> frameApplied() const;
    void allowForFrame (juce::BorderSize<int> frame);

    const juce::Component& editor;
    const AppliedBy appliedBy;
    juce::BorderSize<int> allowedFrame { -1 };
    bool userResizing = false;
};
