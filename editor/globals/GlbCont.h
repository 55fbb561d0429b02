#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "editor/globals/GlobalSettingTable.h"

class MidiCntrState;

// One control of the global-settings panel: shows its item's byte of the
// instrument's globals on every paint, and on every edit writes the byte and
// sends it to the instrument as the item's NRPN.
class GlbCont : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    enum CommitMode
    {
        commitPending = 1,
        commitFromMenu = 99
    };

    explicit GlbCont (MidiCntrState& device);

    // Item, bounds, maximum, style and text type from the table; the bounds
    // are applied and the style's picture taken.
    void setupForItem (int item);

    // The one road to the engine: mode 1 commits the pending value, mode 99
    // opens the value menu and commits what is chosen there.
    void commitValue (int mode);

    // Pending := v limited to 0..maximum; committed when it differs from the
    // stored byte.
    void setValue (int v);

    // The value menu: value texts for 0..maximum (unnamed ones left out), id
    // value + 1. The chosen id commits id - 1; 0 (dismissed) does nothing.
    juce::PopupMenu buildValueMenu() const;
    void valueMenuChosen (int id);
    void showValueMenu();

    int getItem() const noexcept          { return item; }
    int getStoredValue() const;
    int getStyle() const noexcept         { return (int) style; }
    bool isMenuPending() const noexcept   { return menuPending; }
    bool isDragging() const noexcept      { return dragging; }

    // The knob frame 0-60 for a stored byte.
    static int knobFrameFor (int byte, int maximum);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

private:
    void paintBox (juce::Graphics& g);
    void paintSwitch (juce::Graphics& g);
    void paintKnob (juce::Graphics& g);
    float dragStep() const noexcept;

    MidiCntrState& device;
    int item = 0;
    int pendingValue = 0;
    int minimum = 0, maximum = 0;
    GlobalTextType textType = GlobalTextType::ledSwitch;
    GlobalItemStyle style = GlobalItemStyle::box;
    juce::Rectangle<float> itemBounds;
    int width = 0, height = 0;
    bool dragging = false, menuPending = false;
    int dragStartValue = 0;
    int pressX = 0, pressY = 0;
    juce::Image picture;
    float scale = 1.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (GlbCont)
};
