/*
 * Draws the bar above the front panel: a stretched, darkened picture, the program display, the
 * envelopes button, an envelope panel that starts hidden, and the model badge at the right. The
 * badge picture is chosen once from the panel-model preference. Its first inked column is measured
 * at construction, so the badge's empty left part may overlap its neighbour. refreshDisplay copies
 * group, program, category and name from the edit buffer into the display. modelBadgeBounds
 * places, and if needed shrinks, the badge on each paint.
 */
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

    // The badge's name is drawn at its right end: the columns left of it are empty.
    int firstInkedColumn (const juce::Image& image)
    {
        if (! image.isValid())
            return 0;

        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);

        // The scan runs column by column, so the first x holding any non-transparent pixel is
        // returned; a fully transparent image gives its width.
        for (int x = 0; x < pixels.width; ++x)
            for (int y = 0; y < pixels.height; ++y)
                if (pixels.getPixelColour (x, y).getAlpha() != 0)
                    return x;

        return pixels.width;
    }

    constexpr int envelopePanelX = 220, envelopePanelY = 4;
    constexpr int badgeTop = 20, badgeRightMargin = 20;
    constexpr float smallestBadgeScale = 0.5f;
}

EditBar::EditBar (VoxletAudioProcessor* ownerProcessor)
    : owner (ownerProcessor),
      panelStrip (Pictures::get (PictureId::panelStrip)),
      display (ownerProcessor, true),
      modelBadge (Pictures::get (badgeFor (ownerProcessor->deviceModel))),
      badgeInkLeft (firstInkedColumn (modelBadge)),
      envelopePanel (ownerProcessor)
{
    envelopesButton.setButtonBounds (100, 80, 86, 16, true);
    addAndMakeVisible (envelopesButton);

    display.setTopLeftPosition (16, 24);
    addAndMakeVisible (display);

    // The panel starts at its full design width; resized later narrows it to the room the bar has.
    envelopePanel.setBounds (envelopePanelX, envelopePanelY, EnvPanel::designWidth, barHeight);
    addAndMakeVisible (envelopePanel);
    envelopePanel.setVisible (false);

    setSize (1024, barHeight);
}

EditBar::~EditBar() = default;

void EditBar::refreshDisplay()
{
    auto& device = owner->deviceModel;
    // The edit buffer is read once and used for both the category and the name.
    const auto buffer = device.programGroup->getEditBuffer();
    const auto category = ProgramDisplayName::categoryOf (buffer);

    display.setAll (device.currentGroup.load(), device.currentProgram.load(), category,
                    ProgramDisplayName::fromRecord (buffer), categoryName (category), {}, {});
}

// The envelope panel takes the room right of the display, up to its own width.
void EditBar::resized()
{
    // With a bar 600 wide the panel gets up to 600 - 220 = 380 px; a bar narrower than 220 gives a
    // negative room, limited to 0.
    const auto width = juce::jlimit (0, EnvPanel::designWidth, getWidth() - envelopePanelX);
    envelopePanel.setBounds (envelopePanelX, envelopePanelY, width, barHeight);
}

juce::Rectangle<int> EditBar::modelBadgeBounds() const
{
    // The badge must stay right of the envelope panel when it shows, otherwise 10 px right of the
    // display.
    const auto leftLimit = envelopePanel.isVisible() ? envelopePanel.getRight() : display.getRight() + 10;
    // The right edge is normally 20 px in from the bar's end, moved right when needed to leave a
    // full badge width past the limit, but never past the bar.
    const auto right = juce::jmin (juce::jmax (getWidth() - badgeRightMargin, leftLimit + badgeWidth), getWidth());

    // The full-size badge is kept when its inked part starts at or right of the limit; its empty
    // left columns may overlap.
    if (right - badgeWidth + badgeInkLeft >= leftLimit)
        return { right - badgeWidth, badgeTop, badgeWidth, badgeHeight };

    // Otherwise the inked part is shrunk to the room left: for example, a 200-px badge inked from
    // column 50 with 120 px of room gets scale 120 / 150 = 0.8.
    const auto scale = (float) (right - leftLimit) / (float) (badgeWidth - badgeInkLeft);

    // Below half size the badge is dropped, and paint skips an empty rectangle.
    if (scale < smallestBadgeScale)
        return {};

    const auto width = (int) ((float) badgeWidth * scale), height = (int) ((float) badgeHeight * scale);
    // The smaller badge stays right-aligned and centred on the full-size badge's middle height.
    return { right - width, badgeTop + (badgeHeight - height) / 2, width, height };
}

juce::Rectangle<int> EditBar::modelBadgeInkBounds() const
{
    const auto badge = modelBadgeBounds();
    // The ink offset is scaled by the same ratio and rounded up, so no empty column stays inside;
    // jmin keeps the trim within the badge.
    const auto inkLeft = (int) std::ceil ((float) badgeInkLeft * (float) badge.getWidth() / (float) badgeWidth);
    return badge.withTrimmedLeft (juce::jmin (inkLeft, badge.getWidth()));
}

void EditBar::paint (juce::Graphics& g)
{
    if (panelStrip.isValid())
        g.drawImage (panelStrip, getLocalBounds().toFloat());

    // The wash and the two near-black lines along the top are drawn over the stretched picture,
    // and the badge is drawn over them.
    g.fillAll (juce::Colour (0x66010101));
    g.setColour (juce::Colour (0xff010101));
    g.fillRect (0, 0, getWidth(), 1);
    g.setColour (juce::Colour (0xff050505));
    g.fillRect (0, 1, getWidth(), 1);

    const auto badge = modelBadgeBounds();

    if (modelBadge.isValid() && ! badge.isEmpty())
        g.drawImage (modelBadge, badge.toFloat());
}
