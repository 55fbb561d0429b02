#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/common/ControlListenerList.h"
#include "engine/device/StateCode.h"
#include "editor/globals/GlbCont.h"
#include "editor/globals/GlobalPanelForms.h"
#include "editor/globals/Global_Listener.h"

class MidiCntrState;

// The instrument's global-settings panel: the 18 controls of the global
// settings table on a rounded dark panel, and a close box that asks its
// Global_Listeners to close it. It keeps no state of its own: every control
// reads the globals block when it paints, and the panel paints again after
// anything arrives from the instrument, so a globals dump shows at once.
// Narrower than its full form, it takes the narrow form (GlobalPanelForms).
class Global_Container : public juce::Component,
                         private stateListener,
                         private juce::AsyncUpdater
{
public:
    explicit Global_Container (MidiCntrState& device);
    ~Global_Container() override;

    void addListener (Global_Listener* listener);      // once, under the list's lock
    void removeListener (Global_Listener* listener);

    GlbCont& getControl (int item)                     { return *controls[(size_t) item]; }
    int getNumListeners() const                        { return listeners.size(); }

    // The close box: x inside (width - 27, width - 10), y 9 to 24.
    bool isInCloseBox (juce::Point<int> p) const noexcept;

    GlobalPanelForms::Form getForm() const noexcept     { return form; }

    // The captions, legible for a panel drawn at `drawnScale`: part of the
    // background picture.
    void paintCaptions (juce::Graphics& g, float drawnScale) const;

    // The captions' and the boxes' values' height: the smallest text but the
    // knobs' values, which are raised where they would not read.
    static constexpr float captionHeight = 12.0f;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;

private:
    void renderBackground (float drawnScale);
    void deviceStateChanged() override;     // any thread
    void handleAsyncUpdate() override;

    MidiCntrState& device;
    std::array<std::unique_ptr<GlbCont>, GlobalSettingTable::numItems> controls;
    juce::Image closeBoxPicture;
    juce::Image background;
    float backgroundDrawnScale = 0.0f;
    GlobalPanelForms::Form form = GlobalPanelForms::Form::full;
    ControlListenerList<Global_Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Global_Container)
};
