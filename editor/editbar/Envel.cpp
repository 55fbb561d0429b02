#include "editor/editbar/Envel.h"
#include "controls/images/StsResor.h"

Envel::Envel (StsResor& imageSet)
    : images (imageSet)
{
    setBufferedToImage (true);
    setOpaque (true);
    computeEnvelopeShape();
}

Envel::~Envel()
{
    stopTimer();
}

void Envel::computeEnvelopeShape()
{
    corners = EnvelopeShape::cornersOf (getStages());
    curve = EnvelopeShape::curveOf (corners, scale);
}

int Envel::hitTestEnvelopeHandle (float x, float y) const
{
    return EnvelopeShape::hitTest (corners, scale, x, y);
}

void Envel::setStages (const EnvelopeStages& s)
{
    attack = s.attack;
    decay = s.decay;
    sustain = s.sustain;
    release = s.release;
    computeEnvelopeShape();
    repaint();
}

void Envel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    images.drawEnvelopeBackground (g, scale);
    g.setColour (juce::Colour (0x66cdcdcd));
    g.fillPath (curve);
    g.setColour (juce::Colour (0xffcccccc));
    g.strokePath (curve, juce::PathStrokeType (1.1f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void Envel::resized()
{
    computeEnvelopeShape();
}

void Envel::mouseMove (const juce::MouseEvent& e)
{
    const auto overHandle = hitTestEnvelopeHandle ((float) e.x, (float) e.y) != EnvelopeShape::noHandle;
    setMouseCursor (overHandle ? juce::MouseCursor::CrosshairCursor : juce::MouseCursor::NormalCursor);
}

void Envel::mouseDown (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown() || scale < minimumEditScale)
    {
        dragging = false;
        report (notEditable);
        return;
    }

    handle = hitTestEnvelopeHandle ((float) e.x, (float) e.y);

    if (handle == EnvelopeShape::noHandle)
        return;

    pressPosition = lastPosition = e.getPosition();
    atPress = getStages();
    dragging = true;
    report (dragStarted);
}

void Envel::mouseDrag (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown() || ! dragging)
        return;

    const auto p = e.getPosition();
    std::optional<float> dx, dy;

    if (p.x != lastPosition.x)
        dx = (float) (p.x - pressPosition.x);

    if (p.y != lastPosition.y)
        dy = (float) (pressPosition.y - p.y);

    lastPosition = p;

    const auto after = EnvelopeShape::dragged (getStages(), atPress, handle, dx, dy);

    if (after == getStages())
        return;

    setStages (after);
    report (stagesChanged);
}

void Envel::mouseUp (const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown())
        return;

    dragging = false;
    startTimer (finishDelayMs);
}

void Envel::timerCallback()
{
    stopTimer();
    report (dragFinished);
}

void Envel::report (int newCode)
{
    code = newCode;
    sendChangeMessage();
}
