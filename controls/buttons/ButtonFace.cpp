/*
 * Implements the shared face of the picture buttons. setDesignHeight picks one of four gradient
 * pictures by height and resets the caption colours and font size. The owning button's mouse
 * handlers change hover and pressed through setHover and endPress. paint lays the picture slices,
 * the hover and pressed shades and the caption over the button. A Face keeps no pointer to its
 * button, so each call that repaints is passed the component.
 */
#include "controls/buttons/ButtonFace.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/look/Fonts.h"

PictureId ButtonFace::pictureForHeight (int height)
{
    // Example: a height of 17 fails this test and the next one returns the 18-row picture; zero or
    // negative heights take the 16-row one.
    if (height <= 16) return PictureId::buttonFace16;
    if (height <= 18) return PictureId::buttonFace18;
    if (height <= 20) return PictureId::buttonFace20;
    return PictureId::buttonFace22;
}

bool ButtonFace::releasedInside (const juce::MouseEvent& e, const juce::Component& button)
{
    return e.x >= 0 && e.y >= 0 && e.x <= button.getWidth() && e.y <= button.getHeight();
}

void ButtonFace::Face::setHover (juce::Component& button, bool isOver)
{
    hover = isOver;
    button.repaint();
}

bool ButtonFace::Face::endPress (const juce::MouseEvent& e, juce::Component& button)
{
    if (! pressed)
        return false;

    // The press is cleared before the inside test, so a release outside still ends it, but returns
    // false without a repaint.
    pressed = false;

    if (! releasedInside (e, button))
        return false;

    button.repaint();
    return true;
}

void ButtonFace::Face::setDesignHeight (int height)
{
    designHeight = height;
    pictureId = pictureForHeight (height);
    picture = Pictures::get (pictureId);
    // Each call resets the caption colours and font size, overwriting any values set earlier.
    normalTextColour = juce::Colour (0xFF000000);
    pressedTextColour = juce::Colour (0xFFFFFFFF);
    fontSize = 12.0f;
}

namespace
{
    constexpr int pictureWidth = 100;

    void paintPicture (juce::Graphics& g, int w, int h, int p, int dy, const juce::Image& picture)
    {
        g.setColour (juce::Colours::black);

        // When the button is narrower than the 100-pixel picture, its left w columns are drawn at
        // their own width and stretched from p rows to the button height.
        if (w < pictureWidth)
        {
            PictureRegion::draw (g, picture, { 0, 0, w, p }, { 0, dy, w, h });
        }
        else
        {
            // When the button is wider, columns 2 to 11 are stretched across the whole width, then
            // columns 0 and 1 are drawn over the left edge.
            PictureRegion::draw (g, picture, { 2, 0, 10, p }, { 0, dy, w, h });
            PictureRegion::draw (g, picture, { 0, 0, 2, p }, { 0, dy, 2, h });
        }

        // In both cases the last two picture columns are drawn over the right edge.
        PictureRegion::draw (g, picture, { pictureWidth - 2, 0, 2, p }, { w - 2, dy, 2, h });
    }
}

void ButtonFace::Face::paint (juce::Graphics& g, int w, int h, int pictureHeight) const
{
    // This centres the design height vertically. Example: a 24-high button with design height 18
    // gives dy = 3, and a shorter button gives a negative dy, which moves the picture up.
    const int dy = (int) ((float) (h - designHeight) * 0.5f);
    paintPicture (g, w, h, pictureHeight, dy, picture);

    if (hover)
        g.fillAll (juce::Colour (0x11000000));

    // Dark enough that the white caption of a pressed button reads (4.5:1 at least).
    if (pressed)
        g.fillAll (juce::Colour (0x9a000000));

    g.setFont (Fonts::arial (fontSize));
    g.setColour (pressed ? pressedTextColour : normalTextColour);
    g.drawText (caption, 0, 0, w, h, juce::Justification::centred, false);
}
