#include "editor/frontpanel/EditSurface.h"
#include "editor/frontpanel/SectionFrames.h"
#include "editor/frontpanel/art/PanelPicture.h"
#include "controls/displays/SevenSeg.h"
#include "controls/images/Pictures.h"
#include "controls/parameters/StsCont.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"

EditSurface::EditSurface (VoxletAudioProcessor* ownerToUse, float initialScale)
    : owner (ownerToUse),
      scale (initialScale),
      buttonPictureA (Pictures::get (PictureId::parameterButtonA)),
      buttonPictureB (Pictures::get (PictureId::parameterButtonB)),
      buttonPictureC (Pictures::get (PictureId::parameterButtonC))
{
    auto& table = owner->deviceModel.parameterTable;
    SectionFrames::build (table);

    for (int i = 0; i < 127; ++i)
    {
        const auto section = table.getSectionId (i);

        if (section < firstShownSection || section > lastControlSection)
            continue;

        auto* control = controls.add (new StsCont (owner));
        addAndMakeVisible (control);
        control->bindToParameter (i);
        control->addChangeListener (this);
    }

    locationDisplay = std::make_unique<SevenSeg> (owner);
    addAndMakeVisible (*locationDisplay);

    setOpaque (true);
    setSize (400, 400);
}

EditSurface::~EditSurface()
{
    for (auto* control : controls)
        control->removeChangeListener (this);
}

//==============================================================================
void EditSurface::renderAtScale (float s)
{
    scale = s;

    if (s != pictureScale)
        renderPanelPicture (s);

    for (auto* control : controls)
        control->setScale (s);

    locationDisplay->setScale (s);
    composeShownPicture();
}

void EditSurface::renderPanelPicture (float s)
{
    panelPicture = PanelArt::renderPanelPicture (s, { buttonPictureA, buttonPictureB, buttonPictureC }, framedSwitchPositions());
    pictureScale = s;
}

std::vector<juce::Point<int>> EditSurface::framedSwitchPositions() const
{
    std::vector<juce::Point<int>> positions;

    for (auto n : PanelArt::framedControlPositions)
    {
        if (n >= controls.size())
            continue;

        const auto base = controls.getUnchecked (n)->getBaseBounds();
        positions.push_back ({ (int) base.getX(), (int) base.getY() });
    }

    return positions;
}

void EditSurface::setShadeColour (juce::Colour colour)
{
    shadeColour = colour;
    composeShownPicture();
    repaint();
}

// Black, the panel picture 1:1, a grey outline, then the shading over all of it.
void EditSurface::composeShownPicture()
{
    const auto w = getWidth(), h = getHeight();

    if (w <= 0 || h <= 0)
        return;

    if (shownPicture.getWidth() != w || shownPicture.getHeight() != h)
        shownPicture = juce::Image (juce::Image::RGB, w, h, false);

    juce::Graphics g (shownPicture);
    g.fillAll (juce::Colours::black);
    g.drawImageAt (panelPicture, 0, 0);
    g.setColour (juce::Colour (0xff444444));
    g.drawRect (0, 0, w - 1, h - 1, 1);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0x1ac3c3c3), 40.0f, 232.0f, shadeColour, 1168.0f, 616.0f, false));
    g.fillAll();
}

void EditSurface::paint (juce::Graphics& g)
{
    if (shownPicture.getWidth() != getWidth() || shownPicture.getHeight() != getHeight())
        composeShownPicture();

    g.drawImageAt (shownPicture, 0, 0);
}

void EditSurface::resized()
{
    renderAtScale (scale);
}

//==============================================================================
bool EditSurface::isShownParameter (int index) const
{
    const auto section = owner->deviceModel.parameterTable.getSectionId (index);
    return section >= firstShownSection && section <= lastShownSection;
}

void EditSurface::updateParameterControl (int index, int value)
{
    if (! isShownParameter (index))
        return;

    for (auto* control : controls)
        if (control->getParameterIndex() == index)
            control->setValueAndText (value, formatParameterValue (owner->deviceModel.parameterTable.getDisplayKind (index), value));

    updateEnvelopeGraph (index, value);
}

void EditSurface::refreshAllControls()
{
    const auto& group = *owner->deviceModel.programGroup;

    for (int i = 0; i < 100; ++i)
        updateParameterControl (i, group.getEditBufferByte (i));

    locationDisplay->repaint();
}

void EditSurface::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (auto* control : controls)
    {
        if (control != source)
            continue;

        // The stored byte is the control's latest edit, also when several edits
        // were made before this message arrived.
        if (control->getRequestCode() != StsCont::rightClickRequest)
            updateEnvelopeGraph (control->getParameterIndex(), control->getStoredValue());

        return;
    }
}
