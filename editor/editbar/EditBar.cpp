#include "editor/editbar/EditBar.h"
#include "controls/images/Pictures.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/parameters/ValueTexts.h"
#include "engine/processor/VoxletAudioProcessor.h"
#include "engine/programs/ProgramDisplayName.h"

namespace
{
    PictureId badgeFor (const MidiCntrState& device)
    {
        return device.getPreferenceInt (PreferencesLayout::panelModel) != 0 ? PictureId::modelBadge10
                                                                             : PictureId::modelBadge5;
    }
}

EditBar::EditBar (VoxletAudioProcessor* ownerProcessor)
    : owner (ownerProcessor),
      panelStrip (Pictures::get (PictureId::panelStrip)),
      display (ownerProcessor, true),
      modelBadge (Pictures::get (badgeFor (ownerProcessor->deviceModel))),
      envelopePanel (ownerProcessor)
{
    envelopesButton.setButtonBounds (100, 80, 86, 16, true);
    addAndMakeVisible (envelopesButton);

    display.setTopLeftPosition (16, 24);
    addAndMakeVisible (display);

    envelopePanel.setBounds (220, 4, 500, 100);
    addAndMakeVisible (envelopePanel);
    envelopePanel.setVisible (false);

    setSize (1024, barHeight);
}

EditBar::~EditBar() = default;

void EditBar::refreshDisplay()
{
    auto& device = owner->deviceModel;
    const auto buffer = device.programGroup->getEditBuffer();
    const auto category = ProgramDisplayName::categoryOf (buffer);

    display.setAll (device.currentGroup.load(), device.currentProgram.load(), category,
                    ProgramDisplayName::fromRecord (buffer), categoryName (category), {}, {});
}

juce::Rectangle<int> EditBar::modelBadgeBounds() const
{
    // The name is drawn at the picture's right end: the picture may reach over
    // what lies left of it, but never past the bar's right edge.
    const auto leftLimit = envelopePanel.isVisible() ? envelopePanel.getRight() : display.getRight() + 10;
    return { juce::jmin (juce::jmax (getWidth() - 320, leftLimit), getWidth() - 300), 20, 300, 60 };
}

void EditBar::paint (juce::Graphics& g)
{
    if (panelStrip.isValid())
        g.drawImage (panelStrip, getLocalBounds().toFloat());

    g.fillAll (juce::Colour (0x66010101));
    g.setColour (juce::Colour (0xff010101));
    g.fillRect (0, 0, getWidth(), 1);
    g.setColour (juce::Colour (0xff050505));
    g.fillRect (0, 1, getWidth(), 1);

    if (modelBadge.isValid())
        g.drawImage (modelBadge, modelBadgeBounds().toFloat());
}
