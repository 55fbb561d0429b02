#include "editor/editbar/EditBar.h"
#include "controls/buttons/StsBut.h"
#include "editor/editbar/EnvPanel.h"
#include "editor/editbar/LCD_Comp.h"

EditBar::EditBar (VoxletAudioProcessor* o)
    : owner (o),
      envelopesButton (std::make_unique<StsBut> ("ENVELOPES", 818, StsBut::framedStyle)),
      display (std::make_unique<LCD_Comp> (o, true)),
      envPanel (std::make_unique<EnvPanel> (o))
{
    envelopesButton->setButtonBounds (100, 80, 86, 16, true);
    addAndMakeVisible (*envelopesButton);
    addAndMakeVisible (*display);
    addChildComponent (*envPanel);
    setSize (1024, 100);
}

EditBar::~EditBar() = default;

void EditBar::refreshDisplay() {}
