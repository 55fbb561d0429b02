#include "editor/about/AboutPanel.h"

AboutPanel::AboutPanel (const juce::String& versionText, int, int) : version (versionText) {}

void AboutPanel::placeInEditor (int w, int h)
{
    setBounds (0, 0, w, h);
}
