/*
 * Builds one control per table item, lays them out in the form that the panel's width picks, and
 * draws them over a cached background picture holding the panel, its frame, the captions and the
 * close box. Instrument changes arrive through the device's state listener on any thread. Each one
 * becomes an asynchronous update that repaints on the message thread, so the controls read fresh
 * globals. The background is dropped on every resize and rebuilt in paint whenever it is missing
 * or the physical pixel scale has changed.
 */
#include "editor/globals/Global_Container.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "editor/main/PanelFit.h"
#include "engine/device/MidiCntrState.h"

Global_Container::Global_Container (MidiCntrState& deviceModel)
    : device (deviceModel),
      closeBoxPicture (Pictures::get (PictureId::closeBox))
{
    // Each control is added hidden, set up for its item, and only then shown, so it never appears
    // before its bounds and style are set.
    for (int item = 0; item < GlobalSettingTable::numItems; ++item)
    {
        auto& control = controls[(size_t) item];
        control = std::make_unique<GlbCont> (device);
        addChildComponent (*control);
        control->setupForItem (item);
        control->setVisible (true);
    }

    // A width of 600 doubled is 1200, below 740 + 604 = 1344, so the panel starts in the narrow
    // form.
    setSize (600, 400);
    // The panel registers last, so no state change can arrive before every control exists.
    device.addStateListener (this);
}

// Once off the list (under the device's lock) no thread calls in any more.
Global_Container::~Global_Container()
{
    // The panel leaves the list first; cancelling afterwards drops any update triggered just
    // before, so handleAsyncUpdate never runs on a panel being destroyed.
    device.removeStateListener (this);
    cancelPendingUpdate();
}

void Global_Container::deviceStateChanged()
{
    // This may be called on any thread; triggerAsyncUpdate merges a burst of changes into one
    // repaint on the message thread.
    triggerAsyncUpdate();
}

void Global_Container::handleAsyncUpdate()
{
    repaint();
}

void Global_Container::addListener (Global_Listener* listener)
{
    listeners.add (listener);
}

void Global_Container::removeListener (Global_Listener* listener)
{
    listeners.remove (listener);
}

bool Global_Container::isInCloseBox (juce::Point<int> p) const noexcept
{
    // At width 600 this accepts x from 574 to 589, the span of the 15-pixel close picture drawn at
    // width - 25.
    return p.x > getWidth() - 27 && p.x < getWidth() - 10 && p.y >= 9 && p.y <= 24;
}

//==============================================================================
void Global_Container::resized()
{
    // The form is chosen first because both the control bounds below and the captions painted
    // later depend on it.
    form = GlobalPanelForms::formFor (getWidth());

    for (int item = 0; item < GlobalSettingTable::numItems; ++item)
        controls[(size_t) item]->setBounds (GlobalPanelForms::controlBounds (form, item));

    // Dropping the picture makes the next paint render it again at the new size and form.
    background = {};
}

// Rendered at the panel's own size once for each size and each scale the
// panel is drawn at, since the captions' height may depend on that.
void Global_Container::renderBackground (float drawnScale)
{
    backgroundDrawnScale = drawnScale;

    // A zero-sized panel cannot hold an Image; leaving the background invalid makes every later
    // paint try again.
    if (getWidth() <= 0 || getHeight() <= 0)
    {
        background = {};
        return;
    }

    // An RGB image has no transparency, so the area outside the rounded corners stays black.
    background = juce::Image (juce::Image::RGB, getWidth(), getHeight(), true);
    juce::Graphics g (background);
    g.fillAll (juce::Colours::black);

    const auto area = getLocalBounds().toFloat();
    g.setColour (juce::Colour (0xdd000000));
    g.fillRoundedRectangle (area, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    // The outline is inset by half its 3-pixel stroke so that it stays inside the picture.
    g.drawRoundedRectangle (area.reduced (1.5f), 10.0f, 3.0f);

    paintCaptions (g, drawnScale);

    if (closeBoxPicture.isValid())
        g.drawImage (closeBoxPicture, getWidth() - 25, 10, 15, 15,
                     0, 0, closeBoxPicture.getWidth(), closeBoxPicture.getHeight());
}

void Global_Container::paintCaptions (juce::Graphics& g, float drawnScale) const
{
    g.setColour (juce::Colours::white);
    // The height comes from PanelFit for the scale the panel is drawn at, which is why the picture
    // is rebuilt when that scale changes.
    g.setFont (Fonts::arial (PanelFit::legibleFontHeight (captionHeight, drawnScale)));

    for (int item = 0; item < GlobalSettingTable::numItems; ++item)
    {
        const auto at = GlobalPanelForms::captionPosition (form, item);
        // Each caption is fitted to a 200 x 18 box at its form's position, and shortened with an
        // ellipsis if it does not fit.
        g.drawText (globalItemName (item), at.x, at.y, GlobalSettingTable::labelWidth, GlobalSettingTable::labelHeight,
                    juce::Justification::centredLeft, true);
    }
}

void Global_Container::paint (juce::Graphics& g)
{
    // The physical pixel scale includes the display's scaling and any transform applied above the
    // panel.
    const auto drawnScale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (! background.isValid() || drawnScale != backgroundDrawnScale)
        renderBackground (drawnScale);

    if (background.isValid())
        g.drawImageAt (background, 0, 0);
}

void Global_Container::mouseDown (const juce::MouseEvent& e)
{
    // Presses elsewhere on the panel are ignored here; the controls handle their own presses.
    if (! isInCloseBox (e.getPosition()))
        return;

    listeners.call (*this, [] (Global_Listener& l) { l.globalContainerEvent (Global_Listener::closeBoxClicked, 0); });
}
