#include "editor/transfer/WriteSnd.h"
#include "controls/buttons/StsBut.h"
#include "controls/grid/StsGrid.h"
#include "editor/editbar/LCD_Comp.h"

WriteSnd::WriteSnd (VoxletAudioProcessor* o, int, int, const juce::String& programName, int)
    : owner (o),
      grid (std::make_unique<StsGrid> (o)),
      writeButton (std::make_unique<StsBut> ("WRITE", 999, StsBut::pictureStyle)),
      cancelButton (std::make_unique<StsBut> ("CANCEL", 999, StsBut::pictureStyle)),
      programDisplay (std::make_unique<LCD_Comp> (o, false)),
      name (programName)
{
    addAndMakeVisible (*grid);
    addAndMakeVisible (*writeButton);
    addAndMakeVisible (*cancelButton);
    addAndMakeVisible (*programDisplay);
}

WriteSnd::~WriteSnd() = default;

void WriteSnd::layoutWriteDialog (int width, int height)
{
    setBounds (0, 24, width, height);
}

void WriteSnd::padProgramName (const juce::String& text)
{
    name = text.substring (0, 16).paddedRight (' ', 16);
}
