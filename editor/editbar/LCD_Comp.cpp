/*
 * Holds the program display's state. setAll and setCategory store the shown values and repaint.
 * setAll ignores its two flag texts and sets the location to the group and program joined by a
 * colon, such as "2:15".
 */
#include "editor/editbar/LCD_Comp.h"

LCD_Comp::LCD_Comp (VoxletAudioProcessor* o, bool finder) : owner (o), finderMode (finder)
{
    setSize (200, 48);
}

void LCD_Comp::setAll (int g, int p, int c, const juce::String& name,
                       const juce::String& catText, const juce::String&, const juce::String&)
{
    group = g; program = p; category = c; nameText = name; categoryText = catText;
    locationText = formatProgramLocation (g, p);
    repaint();
}

void LCD_Comp::setCategory (int c, const juce::String& catText)
{
    category = c; categoryText = catText;
    repaint();
}

juce::String LCD_Comp::formatProgramLocation (int g, int p)
{
    return juce::String (g) + ":" + juce::String (p);
}
