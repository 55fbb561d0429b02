/*
 * Keeps a 0-1000 value shown as a lit bar with "<value> ms" text. A press on either end zone
 * starts a 100 ms timer that steps the value by one until release. A drag across the middle sets
 * the value from the pointer x. Every user change goes through setValueAndNotify so listeners hear
 * of it, while setValue stays silent.
 */
#include "controls/displays/RateSlider.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"

RateSlider::RateSlider()
    : picture (Pictures::get (PictureId::rateSlider)),
      litPicture (Pictures::get (PictureId::rateSliderLit))
{
    setSize (200, 18);
}

RateSlider::~RateSlider()
{
    stopTimer();
}

void RateSlider::setValue (int v)
{
    // Negative values become 0 and values above maximum become maximum, so 1200 gives 1000.
    value = v < 0 ? 0.0f : juce::jmin (maximum, (float) v);
    repaint();
}

void RateSlider::setValueAndNotify (int v)
{
    setValue (v);
    sendChangeMessage();
}

juce::String RateSlider::valueText() const
{
    return juce::String ((int) value) + " ms";
}

// For example, a value of 500 gives 164 x 500 / 1000 = 82 lit pixels.
int RateSlider::barWidth() const noexcept
{
    if (maximum <= 0.0f)
        return 0;

    // pixels per unit x value, computed without the rounding of 164 / 1000
    return juce::jlimit (0, barLength, (int) ((double) barLength * value / maximum));
}

int RateSlider::valueAtX (int x) const noexcept
{
    if (pixelsPerUnit <= 0.0f)
        return 0;

    // This is the inverse of barWidth: x 100 gives (100 - 18) x 1000 / 164 = 500. Points outside
    // the bar give values beyond the range, which setValue clamps.
    return (int) ((double) (x - barLeft) * maximum / barLength);
}

void RateSlider::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::white);
    g.setColour (juce::Colours::black);
    PictureRegion::draw (g, picture, { 0, 0, 200, 18 }, { 0, 0, 200, 18 });

    if (minusHeld)
        PictureRegion::draw (g, litPicture, { 0, 0, 18, 18 }, { 0, 0, 18, 18 });

    if (plusHeld)
        PictureRegion::draw (g, litPicture, { 182, 0, 18, 18 }, { 182, 0, 18, 18 });

    const int a = barWidth();
    g.setColour (juce::Colour (0xFF000000));
    // Blackens the unlit rest of the bar; at value 500 that starts at x 100 and runs 82 pixels.
    g.fillRect (barLeft + a, 1, barLength - a, 16);

    g.setColour (juce::Colour (0xFFFFF2FF));
    g.setFont (Fonts::arial (13.0f));
    g.drawText (valueText(), juce::Rectangle<float> (28.0f, 0.0f, 140.0f, 18.0f),
                juce::Justification::centred, true);
}

void RateSlider::mouseDown (const juce::MouseEvent& e)
{
    minusHeld = plusHeld = dragging = false;

    if (e.x <= 17)
    {
        minusHeld = true;
        step = -1;
        startTimer (stepIntervalMs);
    }
    else if (e.x >= 183)
    {
        plusHeld = true;
        step = 1;
        startTimer (stepIntervalMs);
    }
    else
    {
        dragging = true;
        pressX = e.x;
    }

    repaint();
}

void RateSlider::mouseDrag (const juce::MouseEvent& e)
{
    if (dragging)
        setValueAndNotify (valueAtX (e.x));
}

void RateSlider::mouseUp (const juce::MouseEvent&)
{
    minusHeld = plusHeld = false;
    stopTimer();
    repaint();
}

void RateSlider::timerCallback()
{
    // At either end the clamp in setValue holds the value, but a change message is still sent on
    // each tick.
    setValueAndNotify ((int) (value + (float) step));
}
