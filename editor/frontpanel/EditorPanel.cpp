#include "editor/frontpanel/EditorPanel.h"
#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/PanelScroll.h"
#include "editor/frontpanel/SectionFrames.h"
#include "controls/displays/CorButton.h"
#include "controls/scroll/HorScrollClass.h"
#include "controls/scroll/VerScrollClass.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"

EditorPanel::EditorPanel (VoxletAudioProcessor* ownerToUse)
    : owner (ownerToUse)
{
    owner->deviceModel.parameterTable.buildControlLayout();

    horizontalBar = std::make_unique<HorScrollClass> (PanelScroll::canvasWidth);
    horizontalBar->addChangeListener (this);
    addChildComponent (*horizontalBar);

    verticalBar = std::make_unique<VerScrollClass>();
    verticalBar->addChangeListener (this);

    grip = std::make_unique<CorButton>();
    grip->addChangeListener (this);
    addAndMakeVisible (*grip);

    setBufferedToImage (true);
    setOpaque (true);

    surface = std::make_unique<EditSurface> (owner, editScale());
    surface->setShadeColour (juce::Colour (0xaa030403));
    addAndMakeVisible (*surface);
}

EditorPanel::~EditorPanel()
{
    horizontalBar->removeChangeListener (this);
    verticalBar->removeChangeListener (this);
    grip->removeChangeListener (this);
}

float EditorPanel::editScale() const
{
    return owner->deviceModel.getEditScale();
}

int EditorPanel::getScrollValue() const
{
    return horizontalBar->getValue();
}

bool EditorPanel::isScrollBarShown() const
{
    return horizontalBar->isVisible();
}

//==============================================================================
void EditorPanel::updateScrollRange()
{
    const auto s = editScale();

    if (! PanelScroll::needsBar (getWidth(), s))
    {
        horizontalBar->setVisible (false);
        scrollToStep (0);
        return;
    }

    horizontalBar->setMaximum (PanelScroll::maximumValue (getWidth(), s));
    horizontalBar->repaint();
    horizontalBar->setBounds (0, getHeight() - PanelScroll::barHeight, getWidth() - PanelScroll::barRightGap, PanelScroll::barHeight);
    horizontalBar->toFront (false);
    horizontalBar->setVisible (true);
    scrollToStep (horizontalBar->getValue());
}

void EditorPanel::scrollToStep (int value)
{
    const auto s = editScale();
    surface->setScale (s);

    if (! PanelScroll::needsBar (getWidth(), s))
        horizontalBar->setValue (0);

    surface->setTopLeftPosition (PanelScroll::surfaceX (value * scrollStep, getWidth(), s), 0);
}

void EditorPanel::setScrollValue (int value)
{
    horizontalBar->setValue (PanelScroll::needsBar (getWidth(), editScale()) ? value : 0);
    scrollToStep (horizontalBar->getValue());
}

void EditorPanel::scrollToSection (int item)
{
    setScrollValue (SectionFrames::scrollValueOfItem (owner->deviceModel.parameterTable, item));
}

//==============================================================================
void EditorPanel::resized()
{
    startTimer (layoutDelayMs);

    if (getWidth() < 100)
        return;

    owner->deviceModel.setPreferenceInt (PreferencesLayout::editPanelWidth, getWidth());
    owner->deviceModel.setPreferenceInt (PreferencesLayout::editPanelHeight, getHeight());
}

void EditorPanel::timerCallback()
{
    stopTimer();
    layoutSurface();
}

void EditorPanel::layoutSurface()
{
    const auto s = editScale();
    grip->toFront (false);
    grip->setBounds (getWidth() - PanelScroll::gripWidth, getHeight() - PanelScroll::barHeight, PanelScroll::gripWidth, PanelScroll::barHeight);
    grip->setVisible (true);

    const auto w = PanelScroll::surfaceWidth (s), h = PanelScroll::surfaceHeight (getHeight(), s);
    surface->setScale (s);

    if (surface->getWidth() == w && surface->getHeight() == h)
        surface->renderAtScale (s);
    else
        surface->setSize (w, h);

    updateScrollRange();
    grip->setBaseSize (getWidth(), getHeight());
}

void EditorPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141414));
}

void EditorPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == horizontalBar.get())
        scrollToStep (horizontalBar->getValue());
}
