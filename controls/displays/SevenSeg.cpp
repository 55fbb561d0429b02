/*
 * Draws the current program's location as three digit pictures cut from a strip and laid over a
 * background. All positions are multiplied by the panel scale, and the digits are taken from the
 * processor's current group and program at each paint.
 */
#include "controls/displays/SevenSeg.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/images/Pictures.h"
#include "engine/processor/VoxletAudioProcessor.h"

namespace
{
    int scaled (float scale, int v) { return (int) (scale * (float) v); }
}

SevenSeg::SevenSeg (VoxletAudioProcessor* ownerProcessor)
    : owner (ownerProcessor),
      digitStrip (Pictures::get (PictureId::digitStrip)),
      background (Pictures::get (PictureId::locationBackground))
{
    setSize (40, 10);
}

void SevenSeg::setScale (float newScale)
{
    scale = newScale;
    // At scale 1.5 the display is placed at (1257, 363) and sized 120 x 60; scaled truncates
    // toward zero.
    setBounds (scaled (scale, 838), scaled (scale, 242), scaled (scale, 80), scaled (scale, 40));
}

std::array<int, 3> SevenSeg::shownDigits (int group, int program)
{
    group = juce::jlimit (0, 9, group);
    program = juce::jlimit (0, 39, program);
    // Groups 5-9 show as 1-5, the same as groups 0-4. Group 7 with program 21 gives 3, then 3 (21
    // / 8 + 1), then 6 (21 % 8 + 1).
    const int groupInFive = group < 5 ? group : group - 5;
    return { groupInFive + 1, program / 8 + 1, program % 8 + 1 };
}

std::array<int, 3> SevenSeg::currentDigits() const
{
    // Without a processor the display shows 1 1 1.
    if (owner == nullptr)
        return shownDigits (0, 0);

    return shownDigits (owner->deviceModel.currentGroup.load(), owner->deviceModel.currentProgram.load());
}

void SevenSeg::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    PictureRegion::draw (g, background, { 0, 0, 144, 70 }, getLocalBounds());

    const auto digits = currentDigits();
    const int xs[] = { 2, 25, 48 };

    for (size_t i = 0; i < digits.size(); ++i)
        PictureRegion::draw (g, digitStrip, { 0, digitSourceY (digits[i]), 24, 33 },
                             { scaled (scale, xs[i]), scaled (scale, 4), scaled (scale, 24), scaled (scale, 33) });
}

void SevenSeg::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}
