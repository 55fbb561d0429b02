/*
 * Implements the zoom grip. A press on the label part left of x = 39 is only recorded, while a
 * press on the grip starts a drag from the base size. Each drag step turns the pointer's offset
 * into a new size, taller by dy and narrower by dx. report stores the state, sends a change
 * message and calls the listeners. Every drag starts from the values last given to setBaseSize.
 */
#include "controls/displays/CorButton.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"

CorButton::CorButton()
    : picture (Pictures::get (PictureId::zoomGrip)),
      smallPicture (Pictures::get (PictureId::zoomGripSmall))
{
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}

void CorButton::setBaseSize (int width, int height)
{
    baseWidth = width;
    baseHeight = height;
}

void CorButton::setZoomPercent (int percent)
{
    zoomPercent = percent;
    repaint();
}

void CorButton::addListener (CorButtonListener* listener)
{
    listeners.add (listener);
}

void CorButton::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);

    // Below 15 pixels wide, only the small 14 x 14 grip is drawn, with no percent.
    if (getWidth() < 15)
    {
        PictureRegion::draw (g, smallPicture, { 0, 0, 14, 14 }, { 0, 0, 14, 14 });
        return;
    }

    PictureRegion::draw (g, picture, { 0, 0, 50, 14 }, { 0, 0, 50, 14 });
    g.setFont (Fonts::arial (12.0f));
    // The percent text fills the left 36 pixels, over the label part.
    g.drawText (juce::String (zoomPercent) + "%", juce::Rectangle<float> (0.0f, 0.0f, 36.0f, 14.0f),
                juce::Justification::centred, true);
}

void CorButton::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (e.x < gripStartX ? juce::MouseCursor::NormalCursor
                                     : juce::MouseCursor::UpDownResizeCursor);
}

void CorButton::report (int state)
{
    dragState = state;
    sendChangeMessage();
    const int w = newWidth, h = newHeight;
    listeners.call (*this, [this, state, w, h] (CorButtonListener& l) { l.corButtonDragged (this, state, w, h); });
}

void CorButton::mouseDown (const juce::MouseEvent& e)
{
    // After a label press, later drag and release events are ignored and nothing is reported.
    if (e.x < gripStartX)
    {
        mode = labelPressed;
        return;
    }

    mode = gripPressed;
    pressX = e.x;
    pressY = e.y;
    dx = dy = 0;
    // The new and last sizes both start at the base, so a drag that leaves the height unchanged
    // reports nothing.
    newWidth = lastWidth = baseWidth;
    newHeight = lastHeight = baseHeight;
    report (dragStarted);
}

void CorButton::mouseDrag (const juce::MouseEvent& e)
{
    if (mode != gripPressed)
        return;

    dx = e.x - pressX;
    dy = e.y - pressY;
    dragState = dragMoved;
    // Example: base 400 x 300, press at (45, 5), drag to (40, 25): dx = -5 and dy = 20, giving a
    // new size of 405 x 320.
    newHeight = baseHeight + dy;
    newWidth = baseWidth - dx;

    // Only a change of height resizes the edit area; other moves are not reported.
    if (newHeight == lastHeight)
        return;

    // lastWidth is stored, but only lastHeight decides whether a step is reported.
    lastWidth = newWidth;
    lastHeight = newHeight;
    report (dragMoved);
}

void CorButton::mouseUp (const juce::MouseEvent&)
{
    if (mode != gripPressed)
        return;

    // The release reports the size from the last drag step, even when that step's height change
    // was not reported.
    newWidth = baseWidth - dx;
    newHeight = baseHeight + dy;
    report (dragEnded);
}
