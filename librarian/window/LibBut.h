#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "controls/common/ControlListenerList.h"
#include "librarian/window/LibButListener.h"

// The librarian's push button: a picture body with a right cap and a caption.
// It fires on the press; the pointer entering and leaving is reported too, so
// the page can show the button's hint text.
class LibBut : public juce::Component
{
public:
    LibBut (const juce::String& caption, int id, float fontHeight);

    void addListener (LibButListener* listener)     { listeners.add (listener); }
    void removeListener (LibButListener* listener)  { listeners.remove (listener); }

    // Calls libButClicked on every listener, last added first, as a press does.
    // False when a listener deleted the button.
    bool sendClick();

    int getId() const noexcept                      { return id; }
    const juce::String& getCaption() const noexcept { return caption; }
    void setCaption (const juce::String& text)      { caption = text; repaint(); }
    float getFontHeight() const noexcept            { return fontHeight; }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    // Shown in the page's hint line while the pointer is over the button.
    juce::String hintText;

    static constexpr float defaultFontHeight = 12.0f;

private:
    juce::String caption;
    int id;
    float fontHeight;
    juce::Image body, cap;
    ControlListenerList<LibButListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibBut)
};
