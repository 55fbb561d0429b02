/*
 * Draws the button from two pictures and turns mouse events into LibButListener calls that carry
 * the button and its command id.
 */
#include "librarian/window/LibBut.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"

LibBut::LibBut (const juce::String& captionText, int commandId, float height)
    : caption (captionText),
      id (commandId),
      fontHeight (height),
      body (Pictures::get (PictureId::libButtonBody)),
      cap (Pictures::get (PictureId::libButtonCap))
{
    setSize (60, 40);
}

void LibBut::paint (juce::Graphics& g)
{
    // v centres the 24-pixel strip vertically: at the default height of 40 it is 8.
    const auto v = (getHeight() - 24) / 2;

    g.setOpacity (1.0f);
    // The pictures are read at 200 by 48 and drawn at half size, 100 by 24; the cap's 10-pixel
    // width becomes the button's last 5 pixels, drawn over the body.
    g.drawImage (body, 0, v, 100, 24, 0, 0, 200, 48);
    g.drawImage (cap, getWidth() - 5, v, 5, 24, 0, 0, 10, 48);

    if (caption.isEmpty())
        return;

    g.setColour (juce::Colour (0xfff7f7f7));
    g.setFont (Fonts::arial (fontHeight));
    g.drawText (caption, getLocalBounds(), juce::Justification::centred, true);
}

bool LibBut::sendClick()
{
    // The result is false when a listener deleted the button, so mouseDown does nothing after it.
    return listeners.call (*this, [this] (LibButListener& l) { l.libButClicked (this, id); });
}

void LibBut::mouseDown (const juce::MouseEvent&)
{
    sendClick();
}

void LibBut::mouseEnter (const juce::MouseEvent&)
{
    listeners.call (*this, [this] (LibButListener& l) { l.libButMouseEnter (this, id); });
}

void LibBut::mouseExit (const juce::MouseEvent&)
{
    listeners.call (*this, [this] (LibButListener& l) { l.libButMouseExit (this, id); });
}
