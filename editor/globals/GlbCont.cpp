/*
 * Shows and edits one global setting of the device model, laid out from the global setting table
 * by setupForItem, which must run before painting or input. The item's style picks one of three
 * faces: a value box that opens a menu of named values, an LED switch that toggles between 0 and
 * 1, or a knob changed by dragging or the wheel. Changes pass through setValue or commitValue,
 * which clamp to the item's range, store the value only when it differs, and send the item's NRPN.
 */
#include "editor/globals/GlbCont.h"
#include "controls/buttons/PictureRegion.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "controls/menus/MenuShowing.h"
#include "editor/main/PanelFit.h"
#include "engine/device/MidiCntrState.h"

namespace
{
    // A press and a release that both fall in these top 18 pixels open the value menu.
    constexpr int boxTextHeight = 18;      // the box's menu zone and its text line
    constexpr int switchPressWidth = 25;
    constexpr int switchFrameWidth = 20, switchFrameHeight = 12;
    constexpr float fineDragStep = 1.5f, coarseDragStep = 6.0f;
    // For example, a maximum of 127 moves one value per 1.5 pixels dragged, while a maximum of 10
    // needs 6 pixels per value.
    constexpr int fineDragMaximum = 25;    // items with this many values or more take the fine step

    // Text of design height h, legible however small the panel is drawn.
    juce::Font legibleArial (juce::Graphics& g, float h)
    {
        return Fonts::arial (PanelFit::legibleFontHeight (h, g.getInternalContext().getPhysicalPixelScaleFactor()));
    }

    // An item's list may leave its top value unnamed (MIDI OUT SELECT names 0-2
    // of 0-3): the control stops at the last value with a name.
    int highestNamedValue (int item)
    {
        auto top = globalItemMax (item);

        // The loop stops at 0 even when value 0 itself is unnamed.
        while (top > 0 && globalValueText (item, top) == GlobalSettingTable::unnamedValue)
            --top;

        return top;
    }
}

GlbCont::GlbCont (MidiCntrState& deviceModel)
    : device (deviceModel)
{
}

void GlbCont::setupForItem (int newItem)
{
    item = newItem;
    itemBounds = { (float) globalItemX (item), (float) globalItemY (item),
                   (float) globalItemWidth (item), (float) globalItemHeight (item) };
    width = globalItemWidth (item);
    height = globalItemHeight (item);
    minimum = 0;
    maximum = highestNamedValue (item);
    style = (GlobalItemStyle) globalItemStyle (item);
    textType = (GlobalTextType) globalItemTextType (item);
    setBounds (itemBounds.toNearestInt());

    // The box and switch faces load their own pictures. A knob loads the shared icons only while
    // the knob strip is not yet valid, so knobs after the first reuse that load.
    if (style == GlobalItemStyle::box)
        picture = Pictures::get (PictureId::globalValueBox);
    else if (style == GlobalItemStyle::ledSwitch)
        picture = Pictures::get (PictureId::globalSwitch);
    else if (! device.sharedImages.knobStrip.isValid())
        device.sharedImages.loadIcons();
}

int GlbCont::getStoredValue() const
{
    return device.getGlobals()[(size_t) item];
}

//==============================================================================
void GlbCont::commitValue (int mode)
{
    if (mode == commitFromMenu)
    {
        showValueMenu();
        return;
    }

    // pendingValue is clamped again here because mouseDown and valueMenuChosen set it directly
    // without going through setValue.
    const int v = juce::jlimit (minimum, maximum, pendingValue);

    if (v != getStoredValue())
    {
        device.setGlobal (item, v);
        repaint();
    }

    // The NRPN is sent even when the value did not change, so picking the current value from the
    // menu still sends it to the device.
    device.sendNrpn (globalItemNrpn (item), getStoredValue());
}

void GlbCont::setValue (int v)
{
    pendingValue = juce::jlimit (minimum, maximum, v);

    // A drag or wheel step that lands on the stored value commits and sends nothing.
    if (pendingValue != getStoredValue())
        commitValue (commitPending);
}

juce::PopupMenu GlbCont::buildValueMenu() const
{
    juce::PopupMenu menu;

    for (int value = minimum; value <= maximum; ++value)
    {
        const auto text = globalValueText (item, value);

        if (text != GlobalSettingTable::unnamedValue)
            menu.addItem (value + 1, text);
    }

    return menu;
}

void GlbCont::valueMenuChosen (int id)
{
    // An id below 1 means the menu was dismissed without a choice, and the value stays.
    if (id < 1)
        return;

    pendingValue = id - 1;
    commitValue (commitPending);
}

void GlbCont::showValueMenu()
{
    MenuShowing::showAsync (buildValueMenu(), this, [this] (int id) { valueMenuChosen (id); });
}

//==============================================================================
int GlbCont::knobFrameFor (int byte, int itemMaximum)
{
    if (itemMaximum <= 0)
        return 0;

    // Maps the value onto knob frames 0 to 60. For example, value 64 of maximum 127 gives
    // round(30.24) = 30.
    return juce::jlimit (0, 60, juce::roundToInt (60.0 * byte / itemMaximum));
}

void GlbCont::paint (juce::Graphics& g)
{
    if (style == GlobalItemStyle::box)
        paintBox (g);
    else if (style == GlobalItemStyle::ledSwitch)
        paintSwitch (g);
    else
        paintKnob (g);
}

void GlbCont::paintBox (juce::Graphics& g)
{
    const auto pictureBounds = picture.getBounds();
    PictureRegion::draw (g, picture, pictureBounds, { 0, 0, 200, boxTextHeight });
    // The picture's rightmost 4 columns are drawn at the control's right edge as an end cap.
    PictureRegion::draw (g, picture, pictureBounds.withLeft (pictureBounds.getRight() - 4), { width - 4, 0, 4, boxTextHeight });

    g.setColour (juce::Colour (0xfff7d8d2));
    g.setFont (legibleArial (g, 12.0f));
    g.drawText (globalValueText (item, getStoredValue()), 0, 0, width, boxTextHeight, juce::Justification::centred, true);
}

void GlbCont::paintSwitch (juce::Graphics& g)
{
    const int byte = getStoredValue();

    // A stored value other than 0 or 1 leaves the switch undrawn.
    if (byte != 0 && byte != 1)
        return;

    // The picture holds 20-pixel frames side by side; the value picks the frame, which is drawn at
    // (4, 4).
    PictureRegion::draw (g, picture, { byte * switchFrameWidth, 0, switchFrameWidth, switchFrameHeight },
                         { 4, 4, switchFrameWidth, switchFrameHeight });
}

void GlbCont::paintKnob (juce::Graphics& g)
{
    const int byte = getStoredValue();
    device.sharedImages.drawKnob (g, width, knobFrameFor (byte, maximum), 0, scale);

    g.setColour (juce::Colour (0xffcccccc));
    g.setFont (legibleArial (g, 11.0f));
    g.drawText (globalValueText (item, byte), 0, 48, width, 18, juce::Justification::centred, true);
}

//==============================================================================
float GlbCont::dragStep() const noexcept
{
    return maximum >= fineDragMaximum ? fineDragStep : coarseDragStep;
}

void GlbCont::mouseDown (const juce::MouseEvent& e)
{
    // A right-button press ends any drag and changes nothing.
    if (e.mods.isRightButtonDown())
    {
        dragging = false;
        return;
    }

    if (style == GlobalItemStyle::box)
    {
        // Only records whether the press hit the menu zone; the menu opens in mouseUp.
        menuPending = e.y < boxTextHeight;
        return;
    }

    if (style == GlobalItemStyle::ledSwitch)
    {
        if (e.x < switchPressWidth)
        {
            pendingValue = getStoredValue() == 0 ? 1 : 0;
            commitValue (commitPending);
        }

        return;
    }

    dragging = true;
    // The drag is measured from the value stored at the press, so each drag event recomputes the
    // value instead of adding to it.
    dragStartValue = getStoredValue();
    pressX = e.x;
    pressY = e.y;
}

void GlbCont::mouseDrag (const juce::MouseEvent& e)
{
    if (! dragging || e.mods.isRightButtonDown())
        return;

    const float step = dragStep();
    // Moving right or up raises the value. For example, at step 6, moving 12 right and 6 down
    // gives 2 - 1 = 1; the cast truncates toward zero.
    const float moved = (float) (e.x - pressX) / step - (float) (e.y - pressY) / step;
    setValue (dragStartValue + (int) moved);
}

void GlbCont::mouseUp (const juce::MouseEvent& e)
{
    const bool openMenu = style == GlobalItemStyle::box && menuPending && e.y < boxTextHeight
                           && ! e.mods.isRightButtonDown();
    dragging = false;
    menuPending = false;

    if (openMenu)
        commitValue (commitFromMenu);
}

void GlbCont::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;

    // Each wheel event moves by exactly one value, whatever the size of its delta.
    setValue (getStoredValue() + (wheel.deltaY > 0.0f ? 1 : -1));
}
