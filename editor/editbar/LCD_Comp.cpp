#include "editor/editbar/LCD_Comp.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "engine/processor/VoxletAudioProcessor.h"

LCD_Comp::LCD_Comp (VoxletAudioProcessor* ownerProcessor, bool isFinderMode)
    : owner (ownerProcessor), finderMode (isFinderMode), background (Pictures::get (PictureId::lcdBackground))
{
    setSize (width, height);
}

void LCD_Comp::setAll (int newGroup, int newProgram, int newCategory, const juce::String& newName,
                       const juce::String& newCategoryText, const juce::String& flag1, const juce::String& flag2)
{
    group = newGroup;
    program = newProgram;
    category = newCategory;
    name = newName;
    categoryText = newCategoryText;
    flagText1 = flag1;
    flagText2 = flag2;
    locationText = formatProgramLocation (group, program);
    repaint();
}

void LCD_Comp::setCategory (int newCategory, const juce::String& newCategoryText)
{
    category = newCategory;
    categoryText = newCategoryText;
    repaint();
}

juce::String LCD_Comp::formatProgramLocation (int group, int program)
{
    return LcdText::formatProgramLocation (group, program);
}

void LCD_Comp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);

    if (background.isValid())
        g.drawImage (background, 0, 0, width, height, 0, 0, 200, 64);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (Fonts::arial (14.0f));
    g.drawText (locationText, 12, 7, 104, 14, juce::Justification::centredLeft, true);
    g.setFont (Fonts::arial (16.0f));
    g.drawText (name, 12, 28, 170, 12, juce::Justification::centredLeft, true);
    g.setFont (Fonts::arial (12.0f));
    g.drawText (categoryText, 20, 7, 170, 13, juce::Justification::centredRight, true);
}

void LCD_Comp::mouseDown (const juce::MouseEvent& e)
{
    if (finderMode)
    {
        owner->deviceModel.postStateCode (StateCode::ProgramFinderRequested);
        return;
    }

    const auto newCode = LcdText::clickCode (e.x, e.y);

    if (newCode == LcdText::noCode)
        return;

    code = newCode;
    sendChangeMessage();
}
