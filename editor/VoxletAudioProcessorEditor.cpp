/*
 * Builds the editor's children in order (tooltip window, main component, resize corner bound to
 * cornerLimits), installs boundsConstrainer and opens at a size chosen from the saved editor width
 * and height and the display's user area. Each resize refits both limits to the window, lays out
 * the main component at the editor's full size and puts the corner in the bottom-right square.
 * When the main component changes its own width, the editor follows it and keeps its own height.
 */
#include "editor/VoxletAudioProcessorEditor.h"
#include "editor/main/MainComp.h"
#include "engine/files/PreferencesLayout.h"
#include "engine/processor/VoxletAudioProcessor.h"

VoxletAudioProcessorEditor::VoxletAudioProcessorEditor (VoxletAudioProcessor& p)
    : juce::AudioProcessorEditor (p), owner (p)
{
    tooltipWindow = std::make_unique<juce::TooltipWindow> (this);

    mainComp = std::make_unique<MainComp> (p);
    addAndMakeVisible (*mainComp);
    mainComp->addChangeListener (this);

    resizeCorner = std::make_unique<juce::ResizableCornerComponent> (this, &cornerLimits);
    addAndMakeVisible (*resizeCorner);

    setConstrainer (&boundsConstrainer);

    const auto& device = p.deviceModel;
    const auto size = EditorSizeRule::openingSize (device.getPreferenceInt (PreferencesLayout::editorWidth),
                                                   device.getPreferenceInt (PreferencesLayout::editorHeight),
                                                   device.displayUserArea[2], device.displayUserArea[3]);
    setSize (size.x, size.y);
}

VoxletAudioProcessorEditor::~VoxletAudioProcessorEditor()
{
    // The listener is removed before the main component is destroyed, so no change message can
    // reach the editor while it is being torn down.
    mainComp->removeChangeListener (this);
    mainComp.reset();
    resizeCorner.reset();
    tooltipWindow.reset();
    // boundsConstrainer is a member destroyed with the editor, so the editor is left pointing at
    // no constrainer.
    setConstrainer (nullptr);
}

void VoxletAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
}

// A size the editor was pushed to while opening is laid out but not saved.
void VoxletAudioProcessorEditor::resized()
{
    fitLimitsToWindow();
    const bool keep = openingSize.keepsNewSize (cornerLimits.isUserResizing());

    if (mainComp != nullptr)
    {
        // savesGeometry is lowered only for this one setSize and put back to true straight after,
        // so later size changes made from anywhere else are saved.
        mainComp->savesGeometry = keep;
        mainComp->setSize (getWidth(), getHeight());
        mainComp->savesGeometry = true;
    }

    if (resizeCorner != nullptr)
        resizeCorner->setBounds (getWidth() - cornerSize, getHeight() - cornerSize, cornerSize, cornerSize);
}

void VoxletAudioProcessorEditor::parentHierarchyChanged()
{
    fitLimitsToWindow();
}

void VoxletAudioProcessorEditor::fitLimitsToWindow()
{
    boundsConstrainer.followWindow();
    cornerLimits.followWindow();
}

void VoxletAudioProcessorEditor::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only a width change is taken up. The inequality test stops a message that follows the
    // editor's own resize from setting the same size again.
    if (source == mainComp.get() && mainComp->getWidth() != getWidth())
        setSize (mainComp->getWidth(), getHeight());
}
