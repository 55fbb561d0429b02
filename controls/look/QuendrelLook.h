#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

// The one look of the plug-in: the framework's V2 look with black popup menus,
// white text and a grey highlight, in "Arial".
class QuendrelLook : public juce::LookAndFeel_V2
{
public:
    QuendrelLook();

    juce::Font getPopupMenuFont() override;
};

// A new popup look, for a component that keeps one of its own.
std::unique_ptr<juce::LookAndFeel_V2> createPopupLookAndFeel();

// The look shared by every popup menu; it lives while any holder of this
// pointer does (a menu being shown holds one until it closes).
using SharedPopupLook = juce::SharedResourcePointer<QuendrelLook>;
