#include "controls/buttons/ButtonFace.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/look/Fonts.h"

PictureId ButtonFace::pictureForHeight (int height)
{
    if (height <= 16) return PictureId::buttonFace16;
    if (height <= 18) return PictureId::buttonFace18;
    if (height <= 20) return PictureId::buttonFace20;
    return PictureId::buttonFace22;
}

namespace
{
    constexpr int pictureWidth = 100;

    void paintPicture (juce::Graphics& g, int w, int h, const ButtonFace::Look& look)
    {
        const int p = look.pictureHeight;
        const int dy = (int) ((float) (h - look.designHeight) * 0.5f);

        g.setColour (juce::Colours::black);

        if (w < pictureWidth)
        {
            PictureRegion::draw (g, look.picture, { 0, 0, w, p }, { 0, dy, w, h });
        }
        else
        {
            PictureRegion::draw (g, look.picture, { 2, 0, 10, p }, { 0, dy, w, h });
            PictureRegion::draw (g, look.picture, { 0, 0, 2, p }, { 0, dy, 2, h });
        }

        PictureRegion::draw (g, look.picture, { pictureWidth - 2, 0, 2, p }, { w - 2, dy, 2, h });
    }
}

void ButtonFace::paint (juce::Graphics& g, int w, int h, const Look& look)
{
    paintPicture (g, w, h, look);

    if (look.hover)
        g.fillAll (juce::Colour (0x11000000));

    if (look.pressed)
        g.fillAll (juce::Colour (0x22000000));

    g.setFont (Fonts::arial (look.fontSize));
    g.setColour (look.textColour);
    g.drawText (look.caption, 0, 0, w, h, juce::Justification::centred, false);
}
