/*
 * Sets popup menus to white text on black, with a grey highlight and Arial at 15 pixels;
 * createPopupLookAndFeel hands the caller a new instance that it owns.
 */
#include "controls/look/QuendrelLook.h"
#include "controls/look/Fonts.h"

QuendrelLook::QuendrelLook()
{
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff000000));
    setColour (juce::PopupMenu::textColourId, juce::Colour (0xffffffff));
    setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xffffffff));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff808080));
    setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xffffffff));
}

juce::Font QuendrelLook::getPopupMenuFont()
{
    return Fonts::arial (15.0f);
}

std::unique_ptr<juce::LookAndFeel_V2> createPopupLookAndFeel()
{
    return std::make_unique<QuendrelLook>();
}
