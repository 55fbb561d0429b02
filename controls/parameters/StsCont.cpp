/*
 * Draws and edits one panel parameter held as a byte of the program group's edit buffer.
 * bindToParameter must run first: it reads the control's size, position, kind and display format
 * from the parameter table, and setScale then rescales that base rectangle. The mouse handlers
 * compute a value and pass it to applyValue. applyValue clamps it, stores it, redraws through
 * setValueAndText and posts a state code; when notifying, it also reports to the processor and
 * sends NRPN. Knobs paint from the cached knobFrame and valueText, while buttons read the stored
 * byte at every paint.
 */
#include "controls/parameters/StsCont.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "controls/parameters/KnobMath.h"
#include "controls/parameters/Scaled.h"
#include "engine/device/StateCode.h"
#include "engine/parameters/ControlKind.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"

namespace
{
    // Knobs sit this many unscaled pixels below their table position.
    constexpr int knobDrop = 4;
    // Side of one cell in the LED picture: the column picks off or lit, the row picks the first or
    // second colour.
    constexpr int ledCell = 15;
    // Design height of a knob's value text before scaling.
    constexpr float valueTextHeight = 11.0f;
}

StsCont::StsCont (VoxletAudioProcessor* ownerToUse)
    : owner (ownerToUse)
{
}

StsCont::~StsCont() = default;

//==============================================================================
void StsCont::bindToParameter (int index)
{
    // Position is the section's frame origin plus the control's offset inside it, with
    // sectionFrames[0] for x and [1] for y.
    const auto& table = owner->deviceModel.parameterTable;
    parameterIndex = index;
    unscaledWidth = table.controlWidth[index];
    unscaledHeight = table.controlHeight[index];
    controlKind = table.controlKind[index];

    const auto section = table.getSectionId (index);
    baseX = (float) (table.sectionFrames[0][section] + table.controlX[index]);
    baseY = (float) (table.sectionFrames[1][section] + table.controlY[index] + (controlKind == ControlKind::knob ? knobDrop : 0));
    baseWidth = (float) unscaledWidth;
    baseHeight = (float) unscaledHeight;

    displayKind = (juce::int8) table.getDisplayKind (index);
    // A new binding shows frame 0 until a value is set.
    knobFrame = 0;
    // These are unscaled bounds; setScale replaces them.
    setBounds ((int) baseX, (int) baseY, (int) baseWidth, (int) baseHeight);

    // Only button kinds load pictures; knobs draw from the shared images.
    if (isButtonKind())
    {
        buttonPicture = Pictures::get (PictureId::parameterButtonA);
        ledPicture = Pictures::get (PictureId::parameterLeds);
    }
}

void StsCont::setScale (float s)
{
    scale = s;
    // Each edge is truncated on its own: at scale 0.5 a base x of 101 and width of 51 give x 50
    // and width 25.
    setBounds (Scaled::rect (s, baseX, baseY, baseWidth, baseHeight));
}

bool StsCont::isButtonKind() const
{
    switch (controlKind)
    {
        case ControlKind::narrowSwitchLeft:
        case ControlKind::switchButton:
        case ControlKind::narrowSwitchRight:
        case ControlKind::revSwitch:
        case ControlKind::threeWaySwitch:
            return true;
        default:
            return false;
    }
}

//==============================================================================
int StsCont::minimum() const
{
    return (juce::int8) owner->deviceModel.parameterTable.getMinimum (parameterIndex);
}

float StsCont::maximum() const
{
    return owner->deviceModel.parameterTable.getMaximum (parameterIndex);
}

int StsCont::getStoredValue() const
{
    return owner->deviceModel.programGroup->getEditBufferByte (parameterIndex);
}

int StsCont::clampValue (int value) const
{
    // The test uses the float maximum before truncating it, so with 127.5 a value of 127 passes
    // and 128 is capped to 127; below the range the minimum wins.
    const auto top = maximum();

    if ((float) value > top)
        return (int) top;

    return juce::jmax (value, minimum());
}

int StsCont::knobFrameIndex (int value) const
{
    return KnobMath::frameFor (value, minimum(), maximum());
}

//==============================================================================
void StsCont::setValueAndText (int value, const juce::String& text)
{
    // Buttons draw from the stored byte instead, so only knobs cache a frame.
    if (controlKind == ControlKind::knob)
        knobFrame = knobFrameIndex (clampValue (value));

    valueText = text;
    repaint();
}

void StsCont::applyValue (int value, bool notify)
{
    const auto clamped = clampValue (value);
    auto& model = owner->deviceModel;

    // Storing, redrawing and posting happen only on a real change; the shown text comes from the
    // parameter's display kind.
    if (clamped != getStoredValue())
    {
        model.programGroup->setEditBufferByte (parameterIndex, clamped);
        setValueAndText (clamped, formatParameterValue (displayKind, clamped));
        model.postStateCode (StateCode::parameterChanged (parameterIndex, clamped));   // the other views follow
    }

    if (! notify)
        return;

    // With notify, the processor and NRPN still get the value when it matches the stored byte,
    // e.g. a wheel turn at the end of the range resends the end value.
    owner->deviceValueChanged (parameterIndex, clamped);
    model.sendParameterNrpn (parameterIndex, clamped, 0, model.sampleRate.load());

    // Only edits of parameters 43-50 broadcast, on the same broadcast that a right-press request
    // uses.
    if (parameterIndex >= firstEnvelopeParameter && parameterIndex <= lastEnvelopeParameter)
        sendChangeMessage();
}

//==============================================================================
void StsCont::mouseDown (const juce::MouseEvent& e)
{
    // A right press, or any press while the panel is smaller than the edit scale, only raises
    // request 100 and cancels a drag; nothing is edited.
    if (e.mods.isRightButtonDown() || scale < owner->deviceModel.minimumEditScale)
    {
        dragging = false;
        requestCode = rightClickRequest;
        sendChangeMessage();
        return;
    }

    // A left press answers the request: the surface follows this control's edits again.
    requestCode = 0;
    // The press point is the origin of every later drag offset.
    mouseDownX = e.x;
    mouseDownY = e.y;

    if (controlKind == ControlKind::knob)
    {
        dragging = true;
        // Drags measure from the byte stored at the press, so moving back to the press point
        // restores the start value.
        dragStartValue = getStoredValue();
        return;
    }

    // Buttons act on press, not on release.
    if (isButtonKind())
        pressButton();
}

int StsCont::nextButtonValue() const
{
    const auto stored = getStoredValue();

    // Two-state kinds toggle: 0 goes to 1 and any other byte goes to 0.
    if (controlKind != ControlKind::threeWaySwitch)
        return stored == 0 ? 1 : 0;

    switch (stored)
    {
        case 0:  return 1;
        case 1:  return 2;
        case 2:  return 0;
        // The three-way switch cycles 0, 1, 2, 0; a byte outside 0-2 gives the last chosen value
        // instead.
        default: return lastChosenValue;
    }
}

void StsCont::pressButton()
{
    // Only the single-LED button shows the pressed shade, and mouseUp clears it.
    if (controlKind == ControlKind::switchButton)
        pressed = true;

    // Kept before applyValue clamps it.
    lastChosenValue = nextButtonValue();
    applyValue (lastChosenValue, true);
}

void StsCont::mouseDrag (const juce::MouseEvent& e)
{
    // The scale is checked on every move, so shrinking the panel during a drag stops editing.
    if (! dragging || controlKind != ControlKind::knob || scale < owner->deviceModel.minimumEditScale)
        return;

    // E.g. maximum 127 gives a step of 1.5: from 64, moving 30 px right and 15 px up (dy -15)
    // gives 64 + 20 + 10 = 94, then clamped. A maximum below 15 needs 15 px per step.
    const auto value = clampValue (KnobMath::dragValue (dragStartValue, e.x - mouseDownX, e.y - mouseDownY, maximum()));
    lastChosenValue = value;

    // A pointer that moves without changing the value sends no repeated NRPN.
    if (value != getStoredValue())
        applyValue (value, true);
}

void StsCont::mouseUp (const juce::MouseEvent& e)
{
    // Buttons only release their shade here, because their value was set at the press.
    if (isButtonKind())
    {
        pressed = false;
        repaint();
        return;
    }

    // The right press has already cleared the drag.
    if (e.mods.isRightButtonDown())
        return;

    dragging = false;
    pressed = false;
}

void StsCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;

    // One step per wheel event, whatever its size: up raises, down lowers.
    lastChosenValue = clampValue (getStoredValue() + (wheel.deltaY > 0.0f ? 1 : -1));
    applyValue (lastChosenValue, true);
}

//==============================================================================
void StsCont::paint (juce::Graphics& g)
{
    // Other control kinds paint nothing.
    if (controlKind == ControlKind::knob)
        paintKnob (g);
    else if (isButtonKind())
        paintButton (g);
}

void StsCont::paintKnob (juce::Graphics& g)
{
    owner->deviceModel.sharedImages.drawKnob (g, unscaledWidth, knobFrame, knobIconKind, scale);
    g.setColour (juce::Colour (0xdd202124));
    // The dark backing goes first so the text draws over it.
    g.fillRoundedRectangle (valueBacking (valueText, scale, unscaledWidth, getHeight()), 1.5f);
    g.setColour (juce::Colour (0xffcccccc));
    g.setFont (valueFont (scale));
    // Text may be squeezed to 70% width to fit on one line.
    g.drawFittedText (valueText, valueArea (scale, unscaledWidth, getHeight()), juce::Justification::centred, 1, 0.7f);
}

juce::Font StsCont::valueFont (float s)
{
    // E.g. at scale 0.5 the design height 11 gives 5.5, below 7, so the text stays 7 px high; at
    // 1.5 it is 16.5.
    return Fonts::arial (Scaled::legibleTextHeight (valueTextHeight, s));
}

// Where 11 x s does not read, the box grows upwards to the text's height.
juce::Rectangle<int> StsCont::valueArea (float s, int unscaledWidth, int height)
{
    const juce::Rectangle<int> box (0, Scaled::px (s, 46.0f), Scaled::px (s, (float) unscaledWidth), Scaled::px (s, 18.0f));
    const auto grownHeight = juce::jmax (box.getHeight(), (int) std::ceil (valueFont (s).getHeight()));
    // E.g. scale 0.3, an 18 px high knob and a 7 px font: the box top is 13 with height 5; it
    // grows to 7 and its top moves to min(13, 18 - 7) = 11, so it ends inside the knob.
    return box.withTop (juce::jmin (box.getY(), height - grownHeight)).withHeight (grownHeight);
}

// The text sits on a backing in the panel's colour, so it never runs into the
// scale numbers beside it; a long text is narrowed to the box.
juce::Rectangle<float> StsCont::valueBacking (const juce::String& text, float s, int unscaledWidth, int height)
{
    const auto font = valueFont (s);
    const auto area = valueArea (s, unscaledWidth, height);
    // The side margin follows the font: a 7 px font gives ceil(2.45) + 1 = 4 px on each side.
    const auto margin = std::ceil (font.getHeight() * 0.35f) + 1.0f;
    // Neither size exceeds the area, so a long text's backing is cut to the box while the text
    // itself is squeezed.
    const auto textWidth = juce::jmin ((float) area.getWidth(), font.getStringWidthFloat (text) + 2.0f * margin);
    const auto textHeight = juce::jmin ((float) area.getHeight(), std::ceil (font.getHeight()) + 2.0f);
    // Centred in the area, like the text.
    return area.toFloat().withSizeKeepingCentre (textWidth, textHeight);
}

void StsCont::paintButton (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);

    if (buttonPicture.isValid())
    {
        // The picture holds two half-width faces side by side: the halves and the
        // single-LED button take one whole face, so no seam runs under its LED.
        const auto sourceX = controlKind == ControlKind::narrowSwitchRight ? 26 : 0;
        const auto oneFace = controlKind == ControlKind::narrowSwitchLeft || controlKind == ControlKind::narrowSwitchRight
                          || controlKind == ControlKind::switchButton;
        const auto sourceWidth = oneFace ? 26 : 52;
        // The chosen face, 70 px of source height, is stretched over the whole control at any
        // scale.
        g.drawImage (buttonPicture, 0, 0, getWidth(), getHeight(), sourceX, 0, sourceWidth, 70);
    }

    // A translucent shade marks the held single-LED button.
    if (pressed)
        g.fillAll (juce::Colour (0x22000000));

    // The LEDs read the stored byte afresh, so a value changed elsewhere shows at the next paint.
    paintLeds (g, getStoredValue());
}

void StsCont::paintLeds (juce::Graphics& g, int value)
{
    // Unscaled LED x positions: left, right, and centred for the single-LED button.
    constexpr float first = 3.0f, second = 15.0f, single = 10.0f;
    constexpr int off = 0, lit = ledCell, colour1 = 0, colour2 = ledCell;

    switch (controlKind)
    {
        case ControlKind::narrowSwitchLeft:
            // Bytes other than 0 and 1 leave the LED undrawn.
            if (value == 0 || value == 1)
                drawLed (g, first, value == 1 ? lit : off, colour1);
            break;

        case ControlKind::narrowSwitchRight:
            if (value == 0 || value == 1)
                drawLed (g, first, value == 1 ? lit : off, colour2);
            break;

        case ControlKind::switchButton:
            if (value == 0 || value == 1)
                drawLed (g, single, value == 1 ? lit : off, colour1);
            break;

        case ControlKind::revSwitch:
            // The first LED is lit for every value but 1, so bytes outside 0-1 still light it.
            drawLed (g, first, value != 1 ? lit : off, colour1);
            drawLed (g, second, value == 1 ? lit : off, colour2);
            break;

        case ControlKind::threeWaySwitch:
            // 0 lights neither LED, 1 the first and 2 the second.
            if (value < 0 || value > 2)
                break;
            drawLed (g, first, value == 1 ? lit : off, colour1);
            drawLed (g, second, value == 2 ? lit : off, colour2);
            break;

        default:
            break;
    }
}

void StsCont::drawLed (juce::Graphics& g, float x, int cellX, int cellY)
{
    if (! ledPicture.isValid())
        return;

    // E.g. at scale 2 the LED is 15 px square and 7 px down; at scale 1 it is 7 px at y 3.
    const auto size = Scaled::px ((double) scale, 7.5);
    g.drawImage (ledPicture, Scaled::px (scale, x), Scaled::px ((double) scale, 3.5), size, size, cellX, cellY, ledCell, ledCell);
}
