/*
 * Maps each picture id to the painter that draws it. It passes the variant that a shared painter
 * needs: a height for button faces, a kind number for check lamps, parameter buttons and knob
 * scales, and flags for keys, rate sliders, zoom grips, scroll gradients, model badges and the
 * about pictures. Ids are not listed in painter order, so several painters appear in more than one
 * place in the switch. The caller checks the size each painter returns against the table.
 */
#include "Painters.h"

juce::Image Painters::paint (PictureId id)
{
    switch (id)
    {
        case PictureId::buttonFace16:       return buttonFace (16);
        case PictureId::buttonFace18:       return buttonFace (18);
        case PictureId::buttonFace20:       return buttonFace (20);
        case PictureId::buttonFace22:       return buttonFace (22);
        case PictureId::switchLed:          return switchLed();
        // Kind 0 paints the lit lamp, 1 the unlit one and 2 the pressed one, as the header lists.
        case PictureId::checkOn:            return checkLamp (0);
        case PictureId::checkOff:           return checkLamp (1);
        case PictureId::checkPressed:       return checkLamp (2);
        case PictureId::gridRow:            return gridRow();
        case PictureId::gridThumb:          return gridThumb();
        case PictureId::digitStrip:         return digitStrip();
        case PictureId::locationBackground: return locationBackground();
        case PictureId::rateSlider:         return rateSlider (false);
        case PictureId::rateSliderLit:      return rateSlider (true);
        case PictureId::zoomGrip:           return zoomGrip (false);
        case PictureId::zoomGripSmall:      return zoomGrip (true);
        // parameterButtonA is kind 0; its B and C siblings, kinds 1 and 2, come further down the
        // list.
        case PictureId::parameterButtonA:   return parameterButton (0);
        case PictureId::parameterLeds:      return parameterLeds();
        case PictureId::knobStrip:          return knobStrip();
        case PictureId::knobScale0:         return knobScale (0);
        case PictureId::knobScale1:         return knobScale (1);
        case PictureId::knobScale2:         return knobScale (2);
        case PictureId::envelopeBackground: return envelopeBackground();
        // The first flag picks a black key and the second the held state, giving four key pictures
        // from one painter.
        case PictureId::whiteKey:           return key (false, false);
        case PictureId::whiteKeyDown:       return key (false, true);
        case PictureId::blackKey:           return key (true, false);
        case PictureId::blackKeyDown:       return key (true, true);
        case PictureId::wheelWell:          return wheelWell();
        case PictureId::panelStrip:         return panelStrip();
        case PictureId::velocityBox:        return velocityBox();
        case PictureId::wheelStrip:         return wheelStrip();
        case PictureId::octaveMap:          return octaveMap();
        case PictureId::horScroll:          return scrollGradient (true);
        case PictureId::verScroll:          return scrollGradient (false);
        case PictureId::parameterButtonB:   return parameterButton (1);
        case PictureId::parameterButtonC:   return parameterButton (2);
        case PictureId::modelBadge5:        return modelBadge (false);
        case PictureId::modelBadge10:       return modelBadge (true);
        case PictureId::lcdBackground:      return lcdBackground();
        case PictureId::globalValueBox:     return globalValueBox();
        case PictureId::globalSwitch:       return globalSwitch();
        case PictureId::closeBox:           return closeBox();
        case PictureId::aboutDorizar5:      return aboutInstrument (false);
        case PictureId::aboutDorizar10:     return aboutInstrument (true);
        case PictureId::captionButtons:     return captionButtons();
        case PictureId::libButtonBody:      return libButtonBody();
        case PictureId::libButtonCap:       return libButtonCap();
        case PictureId::listThumb:          return listThumb();
        // numPictures only counts the ids and has no picture; it falls through to the empty image
        // below.
        case PictureId::numPictures:        break;
    }

    // Any id not handled above returns a null image, which paintChecked reports as painted 0 x 0
    // against the listed size.
    return {};
}
