#include "librarian/window/WinMovCan.h"
#include "controls/images/Pictures.h"

WinMovCan::WinMovCan()
    : captionButtons (Pictures::get (PictureId::captionButtons))
{
    setSize (17, 30);
}

void WinMovCan::sendCode (int code)
{
    listeners.call (*this, [this, code] (winToolListener& l) { l.winToolCommand (this, code); });
}

void WinMovCan::paint (juce::Graphics& g)
{
    // Only the close glyph of the caption-buttons picture.
    g.setOpacity (1.0f);
    g.drawImage (captionButtons, 0, 0, 17, 15, 36, 0, 17, 15);
}

void WinMovCan::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
}

void WinMovCan::mouseUp (const juce::MouseEvent&)
{
    if (! std::exchange (pressed, false))
        return;

    sendCode (winToolListener::hideWindow);
}
