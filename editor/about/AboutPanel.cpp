/*
 * Picks the about picture once from the model value and, for a positive close time, starts the
 * close timer. placeInEditor sizes the panel over the editor and works out the picture origin x0,
 * y0, which paint and both line rectangles use. A press, or the timer firing, sends a change
 * message.
 */
#include "editor/about/AboutPanel.h"
#include "controls/images/Pictures.h"
#include "controls/look/Fonts.h"
#include "editor/main/PanelFit.h"

AboutPanel::AboutPanel (const juce::String& versionText, int closeTimeMs, int modelValue)
    : version (versionText),
      picture (Pictures::get (modelValue != 0 ? PictureId::aboutDorizar10 : PictureId::aboutDorizar5))
{
    if (closeTimeMs > 0)
    {
        closeTimerRunning = true;
        startTimer (juce::jmax (1, closeTimeMs));
    }
}

AboutPanel::~AboutPanel()
{
    stopTimer();
}

// Centred across and a third down the notional box where the editor has room;
// an editor too small for the picture and its lines shows all of them smaller.
void AboutPanel::placeInEditor (int editorWidth, int editorHeight)
{
    const juce::Rectangle<int> area (0, 0, editorWidth, editorHeight);
    PanelFit::place (*this, area, PanelFit::scaleToFit (contentSize, area));

    // Clamps a place into 0 .. room - content. For example, a panel 800 wide gives (800 - 600) / 2
    // = 100 within 800 - 568 = 232, so x0 = 100; a panel 580 wide gives -10, clamped to 0.
    const auto within = [] (int place, int room, int content) { return juce::jmax (0, juce::jmin (place, room - content)); };
    x0 = within ((getWidth() - boxWidth) / 2, getWidth(), contentSize.x);
    y0 = within ((getHeight() - boxHeight) / 3, getHeight(), contentSize.y);
    repaint();
}

void AboutPanel::stopCloseTimer()
{
    closeTimerRunning = false;
    stopTimer();
}

juce::String AboutPanel::getVersionLine() const
{
    return "Version " + version + " - October 16, 2023";
}

void AboutPanel::paint (juce::Graphics& g)
{
    // The translucent black dims the editor behind the box before the picture and lines are drawn
    // over it.
    g.fillAll (juce::Colour (0xaa000000));

    if (picture.isValid())
        g.drawImageAt (picture, x0, y0);

    g.setColour (juce::Colours::white);
    g.setFont (Fonts::arial (14.0f));
    g.drawText (aboutLine, aboutLineBounds(), juce::Justification::centredLeft, true);
    g.setFont (Fonts::arial (15.0f));
    g.drawText (getVersionLine(), versionLineBounds(), juce::Justification::centredLeft, true);
}

void AboutPanel::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void AboutPanel::timerCallback()
{
    // The timer stops before the message goes out, so it fires only once and isCloseTimerRunning
    // already reads false while the owner handles the close.
    stopCloseTimer();
    sendChangeMessage();
}
