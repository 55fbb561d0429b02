/*
 * Draws and drives one wheel: the value picks one of 35 frames from a film-strip image. Each
 * change the user makes goes through setValue with sending on, which updates the frame and
 * repaints. It also reports the value to the host as a parameter and, when the device model has
 * MIDI ports, to the instrument on the current MIDI channel. A drag moves the value from where the
 * press started, and the pitch wheel springs back to the centre on release.
 */
#include "controls/keyboard/WheelCnt.h"
#include "controls/images/Pictures.h"
#include "controls/parameters/Scaled.h"
#include "engine/device/MidiCntrState.h"
#include "engine/parameters/ParameterCode.h"

namespace
{
    constexpr int modulationController = 1;
    constexpr int frameSpacing = 54, frameWidth = 55, frameHeight = 200;
}

WheelCnt::WheelCnt (MidiCntrState* deviceModel, bool pitch, juce::Rectangle<float> baseRectangle, int initialValue)
    : device (deviceModel), isPitchWheel (pitch), base (baseRectangle), strip (Pictures::get (PictureId::wheelStrip))
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // With an initial value of 0 the early return in setValue skips the update, and the frame
    // stays at 0, which already matches.
    setValue (initialValue, false);
    setScale (1.0f);
}

void WheelCnt::setValue (int v, bool shouldSend)
{
    v = juce::jlimit ((int) minimum, (int) maximum, v);

    if ((float) v == value)
        return;

    value = (float) v;
    // The frame index scales 0-127 to 0-lastFrame with integer division: 64 gives 17, and 127
    // gives 34.
    frame = v * lastFrame / 127;

    if (shouldSend)
        send();

    repaint();
}

void WheelCnt::send()
{
    const auto v = (int) value;
    const auto channel = device->midiChannel.load();

    if (isPitchWheel)
    {
        // Pitch bend is sent as v × 128, so the centre 64 becomes 8192 and 127 becomes 16256.
        device->queueHostParameter (ParameterCode::pitchBend, v * 128);

        if (device->midiPorts != nullptr)
            device->midiPorts->sendPitchBend (channel, v * 128);

        return;
    }

    device->queueHostParameter (ParameterCode::firstController + modulationController, v);

    if (device->midiPorts != nullptr)
        device->midiPorts->sendControlChange (channel, modulationController, v);
}

void WheelCnt::setScale (float s)
{
    scale = s;
    setBounds (Scaled::rect (s, base.getX(), base.getY(), base.getWidth(), base.getHeight()));
}

void WheelCnt::mouseDown (const juce::MouseEvent& e)
{
    dragStartY = e.y;
    dragStartValue = (int) value;
}

void WheelCnt::mouseDrag (const juce::MouseEvent& e)
{
    // Upward movement raises the value by one per pixel: starting at 64 and dragging 10 pixels up
    // gives 74.
    const auto v = dragStartValue + dragStartY - e.y;

    if ((float) v != value)
        setValue (v, true);
}

void WheelCnt::mouseUp (const juce::MouseEvent&)
{
    if (isPitchWheel)
        setValue (centre, true);
}

void WheelCnt::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        setValue ((int) value + 1, true);
    else if (wheel.deltaY < 0.0f)
        setValue ((int) value - 1, true);
}

void WheelCnt::paint (juce::Graphics& g)
{
    if (! strip.isValid())
        return;

    g.setColour (juce::Colours::black);
    // Frame n is read from x = 54 × n as 55 by 200 source pixels, and drawn into 31 by 112 scaled
    // pixels.
    g.drawImage (strip, 0, 0, Scaled::px (scale, 31.0f), Scaled::px (scale, 112.0f),
                 frameSpacing * frame, 0, frameWidth, frameHeight);
}
