/*
 * Builds the editor's top strip: the menu button at the left, one framed command button per
 * toolbar entry every buttonPitch pixels from buttonRowStart, and the channel label just past that
 * row. resized scales every child down by width / rowWidth when the bar is narrower than the row.
 * paint stretches the panel picture over the bar, darkens it, and draws two dark lines along the
 * bottom edge.
 */
#include "editor/toolbar/AppBar.h"
#include "controls/images/Pictures.h"
#include "editor/toolbar/EditorCommand.h"

AppBar::AppBar (int height, VoxletAudioProcessor* p)
    : processor (p), barHeight (height), background (Pictures::get (PictureId::panelStrip))
{
    addAndMakeVisible (menuButton);
    menuButton.setTooltip ("Preset Manager  ( F5 )");
    menuButton.setBounds (4, 0, 36, 36);

    for (size_t i = 0; i < EditorCommand::toolbarButtons.size(); ++i)
    {
        const auto& entry = EditorCommand::toolbarButtons[i];
        // Each button reports its entry's id, which is how listeners tell the commands apart.
        auto* button = commandButtons.add (new StsBut (entry.text, entry.id, StsBut::framedStyle));
        addChildComponent (button);

        if (entry.tooltip != nullptr)
            button->setTooltip (entry.tooltip);

        // Button i starts at x = 40 + 54 * i, so the ninth button (i = 8) starts at 472.
        button->setButtonBounds (buttonRowStart + buttonPitch * (int) i, 3, 50, 16, true);
        button->setVisible (true);
    }

    channelLabel.setTextAndFont ({}, "Arial", 12.0f);
    channelLabel.setBoxColours (juce::Colour (0xff000000), juce::Colour (0xff9f9f9f));
    channelLabel.setOpaque (true);
    channelLabel.setTooltip ("MIDI Channel");
    // The label begins 18 pixels past the row's end, at x 544, so it ends 4 pixels before
    // rowWidth.
    channelLabel.setBounds (buttonRowEnd + 18, 2, 70, 16);
    addAndMakeVisible (channelLabel);

    setSize (1024, barHeight);
}

// A bar narrower than the row draws the whole row smaller, from the bar's left edge.
void AppBar::resized()
{
    // For example, a 450-pixel bar against a rowWidth of 618 gives a scale of about 0.73. A bar
    // that is wider keeps scale 1 and the identity transform.
    const auto scale = juce::jmin (1.0f, (float) getWidth() / (float) rowWidth);
    const auto transform = scale < 1.0f ? juce::AffineTransform::scale (scale) : juce::AffineTransform();

    for (auto* child : getChildren())
        child->setTransform (transform);
}

void AppBar::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();

    if (background.isValid())
        g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());

    // This translucent dark wash is drawn even when no picture was loaded.
    g.fillAll (juce::Colour (0x66010101));
    g.setColour (juce::Colour (0xff050505));
    g.drawLine (0.0f, (float) (h - 1), (float) w, (float) (h - 1));
    g.setColour (juce::Colour (0xff010101));
    g.drawLine (0.0f, (float) h, (float) w, (float) h);
}
